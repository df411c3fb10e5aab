#!/usr/bin/env bash
# real_window.sh PROGRAM: plays the first move of the game in a real window, with the mouse.
# Run it under xvfb-run. Every step is repeated until the saved game shows that it has worked, so a
# slow machine only takes longer.
set -euo pipefail

saves=$(mktemp -d)
# One pixel is one content unit. No bus, so that the developer's keyring is left alone.
DBUS_SESSION_BUS_ADDRESS=disabled: ALSOFT_DRIVERS=null WAYLAND_DISPLAY= \
  "$1" --simulator --screen 320x568 --data "$saves" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$saves"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zubbly$')

point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2" && xdotool click 1 sleep 0.3; }

# repeat_until CONDITION ACTION
repeat_until() {
  for _ in $(seq 60); do
    "$1" && return
    "$2"
  done
  echo "Gave up waiting for: $1" >&2
  exit 1
}

# The island, the first node and the play button; each click misses on the other two screens.
enter_level() { click 160 255 && click 138 470 && click 160 375; }
heart_taken() {
  [[ $(sqlite3 -readonly "$saves/appInfo.db3" 'select hearts from heartInfo' 2>/dev/null) == 4 ]]
}

# Hiding the window suspends the game, which saves its count of munched aliens.
drag_path() {
  point 160 195 && xdotool mousedown 1 sleep 0.1
  point 160 330 && xdotool sleep 0.1 mouseup 1 sleep 0.5
  xdotool windowunmap --sync "$window" sleep 0.2 windowmap --sync "$window"
}
aliens_munched() {
  jq --exit-status '[.[].value] | max >= 3' "$saves/achievementsInfo.json" &>/dev/null
}

repeat_until heart_taken enter_level
repeat_until aliens_munched drag_path

# The picture follows the window's size both ways, and the game goes on.
for size in "400 700" "300 520"; do
  xdotool windowsize "$window" $size sleep 1
  kill -0 $game
done
kill -TERM $game
wait $game
