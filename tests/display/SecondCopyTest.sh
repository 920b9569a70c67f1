#!/usr/bin/env bash
# A second copy shows only the single-instance message and ends when it is dismissed, while the
# first copy goes on; after the first copy is killed outright, a new copy starts normally.
# Usage: SecondCopyTest.sh PATH_TO_QUORVEX (on an X display)
set -uo pipefail
. "$(dirname "$0")/x11.sh"

game=$1
first="" second="" third=""
trap 'for p in $first $second $third; do kill -9 "$p" 2>/dev/null; done' EXIT

"$game" &
first=$!
# The guard is taken before the splash window shows.
wait_for 200 window_of_size "$first" "$splash_size" >/dev/null || fail "the first copy shows no splash window"

"$game" &
second=$!
wait_for 200 window_of_type "$second" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null || fail "the second copy shows no message"
box=$(window_of_type "$second" _NET_WM_WINDOW_TYPE_DIALOG)
[ "$(title_of "$box")" = "Quor-vex 4.0" ] || fail "the message's caption is '$(title_of "$box")'"
[ "$(visible_windows "$second" | wc -l)" -eq 1 ] || fail "the second copy shows more than its message"
screenshot second-copy-message

press_key "$box" Return
wait_for 200 is_ended "$second" || fail "the second copy did not end after OK"
wait "$second"
status=$?
second=""
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"

# The first copy goes on: its splash hands over to the main window as usual.
is_running "$first" || fail "the first copy ended"
wait_for 200 window_of_size "$first" "$main_window_size" >/dev/null || fail "the first copy shows no main window"

kill -9 "$first"
wait "$first" 2>/dev/null
first=""

"$game" &
third=$!
wait_for 200 window_of_size "$third" "$main_window_size" >/dev/null ||
  fail "a copy started after the first was killed shows no main window"
if window_of_type "$third" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null; then
  fail "a copy started after the first was killed shows a message"
fi
echo "PASS"
