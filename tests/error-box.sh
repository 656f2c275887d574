#!/usr/bin/env bash
# A start that cannot go on says why in a box on the desktop too, and exits only once the box is closed; an unattended
# run shows none. A second copy of the game on one save says it in the player's language. Run it under xvfb-run. A
# second argument names a PNG file to draw the screen into while the first box shows.
set -euo pipefail
game=$1
picture=${2:-}
folder=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; rm -rf "$folder"' EXIT

# expect_box TITLE REASON PICTURE ARGUMENTS...: the game started with the arguments shows a box of that title, waits
# for it, and once it is closed exits with 1, having printed one line with the reason.
expect_box() {
    local title=$1 reason=$2 shot=$3 box= code=0
    shift 3
    env -u CI SDL_VIDEODRIVER=x11 "$game" "$@" 2>"$folder/said" 9>&- &
    pid=$!
    for _ in $(seq 300); do
        [ -z "$box" ] && kill -0 $pid 2>/dev/null || break
        sleep 0.1
        box=$(xwininfo -root -tree | grep -F "\"$title\"" | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -1) || true
    done
    [ -n "$box" ] || { echo "no box titled \"$title\" came"; xwininfo -root -tree | grep '"' || true; exit 1; }
    sleep 1
    kill -0 $pid || { echo "the game did not wait for the box to be closed"; exit 1; }
    [ -z "$shot" ] || xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot"

    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
    timeout 30 tail --pid=$pid -f /dev/null || { echo "the box did not close"; exit 1; }
    wait $pid || code=$?
    pid=
    cat "$folder/said"
    [ "$code" = 1 ] && [ "$(wc -l <"$folder/said")" = 1 ] && grep -qF "$reason" "$folder/said"
}

touch "$folder/file"
reason="Cannot use the save folder $folder/file/below"
expect_box "Orefall cannot start" "$reason" "$picture" --data-dir "$folder/file/below"

code=0
said=$(CI=true SDL_VIDEODRIVER=x11 timeout 60 "$game" --data-dir "$folder/file/below" 2>&1) || code=$?
echo "$said"
[ "$code" = 1 ] && echo "$said" | grep -qF "$reason"

# The options of this save hold Russian (7), and another copy holds its folder.
mkdir "$folder/save"
python3 -c 'import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
store.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)")
store.execute("INSERT INTO preferences VALUES (?, ?)", ("Language", 7))
store.commit()' "$folder/save/save.db"
exec 9>"$folder/save/lock"
flock -n 9
expect_box "Не удаётся запустить Orefall" "in use by another copy" "" --data-dir "$folder/save"
