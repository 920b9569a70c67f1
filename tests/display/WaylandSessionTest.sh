#!/usr/bin/env bash
# On a Wayland desktop the game goes to the X display (XWayland) first, where it can centre its
# windows: here with a Wayland display named that no server holds, the game still shows its splash
# window centred and then its main window on the X display, without trying Wayland first. An
# explicit QT_QPA_PLATFORM is obeyed as it stands.
# Usage: WaylandSessionTest.sh PATH_TO_QUORVEX (on an X display of 1024x768)
set -uo pipefail
. "$(dirname "$0")/x11.sh"
isolate_guard "$0" "$@"

game=$1
work=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && { kill -9 "$game_pid"; wait "$game_pid"; } 2>/dev/null; rm -rf "$work"' EXIT

# A Wayland session as a Plasma desktop has it, where Qt on its own would pick Wayland.
wayland_session=(env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-quorvex-test
  XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE)

"${wayland_session[@]}" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 200 window_of_size "$game_pid" "$splash_size" >/dev/null ||
  fail "no splash window on the X display: $(cat "$work/game.log")"
splash=$(window_of_size "$game_pid" "$splash_size")
eval "$(xdotool getwindowgeometry --shell "$splash")"
[ "$X" -eq $(((1024 - 391) / 2)) ] && [ "$Y" -eq $(((768 - 247) / 2)) ] ||
  fail "the splash window is at $X,$Y, not centred"
wait_for 200 window_of_size "$game_pid" "$main_window_size" >/dev/null ||
  fail "no main window on the X display: $(cat "$work/game.log")"
screenshot wayland-session
# Qt reports each platform it tried and could not start.
if grep -qi wayland "$work/game.log"; then
  fail "the game tried Wayland first: $(cat "$work/game.log")"
fi
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""

# Asked for Wayland outright, with no Wayland server: Qt gives up on the start (an abort, whose
# report by the shell is silenced, and no core file).
{
  (
    cd "$work" || exit 1
    ulimit -c 0
    exec env QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-quorvex-test \
      timeout 20 "$game" >"$work/explicit.log" 2>&1
  )
} 2>/dev/null
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
  fail "asked for Wayland with no server, the game ended with status $status: $(cat "$work/explicit.log")"
grep -qi wayland "$work/explicit.log" || fail "the game did not try Wayland: $(cat "$work/explicit.log")"
echo "PASS"
