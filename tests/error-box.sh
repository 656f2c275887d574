#!/usr/bin/env bash
# A start that cannot go on says why in a box on the desktop too, and exits only once the box is closed; an unattended
# run shows none. Run it under xvfb-run. A second argument names a PNG file to draw the screen into while the box shows.
set -euo pipefail
game=$1
picture=${2:-}
folder=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; rm -rf "$folder"' EXIT
touch "$folder/file"
reason="Cannot use the save folder $folder/file/below"

env -u CI SDL_VIDEODRIVER=x11 "$game" --data-dir "$folder/file/below" 2>"$folder/said" &
pid=$!
box=
for _ in $(seq 300); do
    [ -z "$box" ] && kill -0 $pid 2>/dev/null || break
    sleep 0.1
    box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Orefall cannot start".*/\1/p' | head -1)
done
[ -n "$box" ] || { echo "no box came"; exit 1; }
sleep 1
kill -0 $pid || { echo "the game did not wait for the box to be closed"; exit 1; }
[ -z "$picture" ] || xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$picture"

eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
code=0
timeout 30 tail --pid=$pid -f /dev/null || { echo "the box did not close"; exit 1; }
wait $pid || code=$?
pid=
cat "$folder/said"
[ "$code" = 1 ] && [ "$(wc -l <"$folder/said")" = 1 ] && grep -qF "$reason" "$folder/said"

code=0
said=$(CI=true SDL_VIDEODRIVER=x11 timeout 60 "$game" --data-dir "$folder/file/below" 2>&1) || code=$?
echo "$said"
[ "$code" = 1 ] && echo "$said" | grep -qF "$reason"
