#!/usr/bin/env bash
# The program's whole life on a real display: the splash window, the main window, leaving through
# Exit and Yes, the closing window, and the end of the process with status 0.
# Usage: LeaveTest.sh PATH_TO_QUORVEX (on an X display)
set -uo pipefail
. "$(dirname "$0")/x11.sh"

game=$1
game_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null' EXIT

"$game" &
game_pid=$!
wait_for 200 window_of_size "$game_pid" "$splash_size" >/dev/null || fail "no splash window"
splash=$(window_of_size "$game_pid" "$splash_size")
# A tool window: no task-bar entry.
[ "$(type_of "$splash")" = _NET_WM_WINDOW_TYPE_UTILITY ] || fail "the splash window is of type $(type_of "$splash")"
screenshot splash-window

wait_for 200 window_of_size "$game_pid" "$main_window_size" >/dev/null || fail "no main window"
main=$(window_of_size "$game_pid" "$main_window_size")
wait_for 40 not_shown "$game_pid" "$splash" || fail "the splash window is still shown"

# The Exit hot spot, 664,560 in the window, 97 x 25.
xdotool mousemove --window "$main" 712 572 click 1
wait_for 200 window_of_type "$game_pid" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null || fail "no leave question"
question=$(window_of_type "$game_pid" _NET_WM_WINDOW_TYPE_DIALOG)
press_key "$question" y

wait_for 200 window_of_size "$game_pid" "$closing_size" >/dev/null || fail "no closing window"
closing=$(window_of_size "$game_pid" "$closing_size")
[ "$(type_of "$closing")" = _NET_WM_WINDOW_TYPE_SPLASH ] || fail "the closing window is of type $(type_of "$closing")"
not_shown "$game_pid" "$main" || fail "the main window is still shown"
screenshot closing-window

# It ends two seconds after the closing window loaded; ten is the bound, not the expectation.
wait_for 200 is_ended "$game_pid" || fail "the process did not end"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the process ended with status $status"
echo "PASS"
