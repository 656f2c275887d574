#!/bin/sh
# A save folder that cannot be made, or that another copy holds, ends the game at once with one line and exit code 1.
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

expect_refusal() {
    reason=$1
    shift
    said=$(SDL_VIDEODRIVER=offscreen timeout 60 "$@" 2>&1)
    code=$?
    echo "$said"
    [ "$code" = 1 ] && [ "$(echo "$said" | wc -l)" = 1 ] && echo "$said" | grep -q "$reason" || exit 1
}

touch "$folder/file"
expect_refusal "Cannot use the save folder" "$game" --data-dir "$folder/file/below"
expect_refusal "in use by another copy" flock "$folder/lock" "$game" --data-dir "$folder"
