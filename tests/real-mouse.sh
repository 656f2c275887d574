#!/usr/bin/env bash
# Clicks a button of the engine's test scene with a real mouse in a real window. Run it under xvfb-run.
set -euo pipefail
playtest=$1

SDL_VIDEODRIVER=x11 "$playtest" - <<'SCRIPT' &
load Gallery
live
expect visible Window
SCRIPT
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name "Orefall playtest")
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 68 / 1280))
# The window takes events only once its first frames, which compile the shaders, are drawn.
sleep 5
xdotool click 1
sleep 10
kill -TERM $game
wait $game
