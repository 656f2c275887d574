#!/usr/bin/env bash
# On a mining visit begun at 720 x 1080, gives a real window 768 x 1024, looks at the overview there, whose camera
# slides the planet's bars out and in, and gives the window 720 x 1080 again: then the title's dark band, and the bottom
# bar's bright buttons over its dark row of slots, must stand where 720 x 1080 puts them. Run it under xvfb-run, with a
# screen that holds 720 x 1080.
set -euo pipefail
playtest=$1
journeys=$(cd "$(dirname "$0")/journeys" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$playtest" --data-dir "$folder" - <<SCRIPT &
progress 3
language De
include $journeys/common/start.inc
resize 720x1080
planet Mining 1
until no loading
wait 2
live
SCRIPT
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

window=$(timeout 300 xdotool search --sync --onlyvisible --name "Orefall playtest")

# Reads the window into drawn, band, buttons and slots: how bright, in percent, the whole window is, and the places of
# the title's band, of the bottom bar's buttons and of its slots are at 720 x 1080; at 768 x 1024 only the band's, which
# is smaller there.
look() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" \
        > "$folder/seen.ppm"
    brightness() {
        pnmcut -left "$1" -top "$2" -width "$3" -height "$4" "$folder/seen.ppm" | ppmtopgm \
            | pamsumm -mean -brief -normalize | awk '{printf "%d", $1 * 100}'
    }
    drawn=$(brightness 0 0 "$WIDTH" "$HEIGHT")
    if [ "$HEIGHT" = 1024 ]; then
        band=$(brightness 445 80 90 30)
        buttons=0 slots=100
    else
        band=$(brightness 440 96 120 44)
        buttons=$(brightness 20 830 560 60)
        slots=$(brightness 20 970 680 70)
    fi
}
# Waits up to a minute, looking twice a second, for a test to hold.
await() {
    for _ in $(seq 120); do
        look
        if eval "$1"; then
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# The window takes events only once its first frames, which compile the shaders, are drawn: on a loaded machine, and
# under the sanitizers, that takes a while.
await '[ "$drawn" -ge 20 ]' || { echo "the window stayed dark" >&2; exit 1; }
sleep 2
xdotool windowsize "$window" 768 1024
sleep 3
xdotool mousemove --window "$window" 621 850 click 1 # the overview
await '[ "$HEIGHT" = 1024 ] && [ "$band" -gt 45 ]' || { echo "the overview did not take the bars away" >&2; exit 1; }
sleep 2
xdotool mousemove --window "$window" 551 850 click 1 # its close
sleep 2
xdotool windowsize "$window" 720 1080
placed='[ "$band" -le 45 ] && [ "$buttons" -ge 40 ] && [ "$slots" -le 25 ]'
if ! await "[ \"\$HEIGHT\" = 1080 ] && $placed"; then
    cp "$folder/seen.ppm" real-resize.ppm
    echo "the bars do not stand where ${WIDTH}x$HEIGHT puts them: the band's place is $band % bright, the buttons'" \
        "$buttons %, the slots' $slots %; see real-resize.ppm" >&2
    exit 1
fi
# And they stay there.
sleep 1
look
if ! eval "$placed"; then
    echo "the bars left their places: the band's place is $band % bright, the buttons' $buttons %, the slots'" \
        "$slots %" >&2
    exit 1
fi
echo "at ${WIDTH}x$HEIGHT the band's place is $band % bright, the buttons' $buttons %, the slots' $slots %"
kill -TERM $game
wait $game || true
