#!/usr/bin/env bash
# Installs what is missing, builds the game into ./build (Release) and starts it.
# Without a display (no DISPLAY, no WAYLAND_DISPLAY) the game runs on a virtual X display instead:
# a screenshot of its main window is saved and its path printed, and the game keeps running until
# Ctrl-C, which ends the game and the virtual display together.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$root/build/bin/quorvex"
screenshot="$root/build/quorvex-main-window.png"
title='Quor-vex 4.0'
. "$root/layout/window-sizes.sh" # main_window_size

# Runs on the virtual display (see with-xvfb.sh): the game, the screenshot, then waiting.
run_on_virtual_display() {
  "$game" &
  local game_pid=$!
  trap 'kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; exit 130' INT TERM

  local window=""
  for _ in $(seq 1 600); do # up to a minute: the splash alone takes two seconds
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" && status=0 || status=$?
      echo "The game ended before its main window showed (exit status $status)." >&2
      exit 1
    fi
    for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name "^${title//./\\.}\$" 2>/dev/null); do
      if [ "$(xwininfo -id "$id" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')" = "$main_window_size" ]; then
        window=$id
      fi
    done
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "The main window did not show within a minute; the screenshot shows the screen as it is." >&2
  fi
  sleep 0.5 # lets the freshly mapped window paint itself
  import -window root "$screenshot"
  echo "Screenshot of the main window: $screenshot"
  echo "The game keeps running on the virtual display; press Ctrl-C to end it."
  wait "$game_pid"
}

if [ "${1:-}" = "--on-virtual-display" ]; then
  run_on_virtual_display
  exit
fi

cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target quorvex

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): starting the game on a virtual X display (Xvfb)."
  exec bash "$root/scripts/with-xvfb.sh" bash "$root/scripts/run.sh" --on-virtual-display
fi
exec "$game"
