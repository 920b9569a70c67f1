#!/usr/bin/env bash
# Alt+F4 under a real window manager (openbox) is the close box: it asks "Do you really want to Exit
# the Game?"; No keeps the game on, Yes leaves through the closing window with status 0.
# Usage: WindowManagerCloseTest.sh PATH_TO_QUORVEX (on an X display with no window manager)
set -uo pipefail
. "$(dirname "$0")/x11.sh"
. "$(dirname "$0")/../reliability/play.sh"

game=$1
game_pid="" wm_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null' EXIT

start_openbox

"$game" &
game_pid=$!
wait_for 300 window_of_size "$game_pid" "$main_window_size" >/dev/null || fail "no main window"
main=$(window_of_size "$game_pid" "$main_window_size")

# Under load the window manager may not manage the freshly mapped window yet, and then takes the
# keys for no window: Alt+F4 is pressed only once it has made the main window the active one.
activate_main() {
  xdotool windowactivate "$main" 2>/dev/null
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]
}

# Alt+F4 to the active window, as a user closes it; the window manager asks it to close.
close_by_keyboard() {
  wait_for 200 activate_main || fail "the window manager never made the main window active"
  xdotool key alt+F4
}

close_by_keyboard
wait_for 200 window_of_type "$game_pid" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null || fail "Alt+F4 asked nothing"
question=$(window_of_type "$game_pid" _NET_WM_WINDOW_TYPE_DIALOG)
[ "$(title_of "$question")" = "Quor-vex 4.0" ] || fail "a box with the caption '$(title_of "$question")'"
screenshot window-manager-close-question
press_key "$question" n
wait_for 200 not_shown "$game_pid" "$question" || fail "the question stays after No"
is_running "$game_pid" || fail "the program ended after No"
window_of_size "$game_pid" "$main_window_size" >/dev/null || fail "the main window went after No"

close_by_keyboard
wait_for 200 window_of_type "$game_pid" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null || fail "the second Alt+F4 asked nothing"
question=$(window_of_type "$game_pid" _NET_WM_WINDOW_TYPE_DIALOG)
press_key "$question" y
wait_for 200 window_of_size "$game_pid" "$closing_size" >/dev/null || fail "no closing window after Yes"
ends_well "$game_pid" "the program, after Yes,"
game_pid=""
echo "PASS"
