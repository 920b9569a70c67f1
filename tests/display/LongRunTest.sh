#!/usr/bin/env bash
# A run of twenty made questions and the Test node's mixed test, played with the keys on a real display:
# the length chosen in the module page's list, each question answered, the results only after the
# twentieth; then the choice and the best run of twenty read back from the records.
# Usage: LongRunTest.sh PATH_TO_QUORVEX PATH_TO_STORE_WRITER (on an X display)
set -uo pipefail
here=$(dirname "$0")
. "$here/x11.sh"
. "$here/../reliability/play.sh"
isolate_guard "$0" "$@"

game=$1
writer=$2
home=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home

# Answers COUNT questions with option A and Enter; no box may come before the last one's results.
answer_all() {
  local main=$1 count=$2
  for i in $(seq "$count"); do
    keys_to "$main" 1 Return
    [ "$i" -eq "$count" ] || no_message "$game_pid" || fail "a box after question $i of $count"
  done
}

"$game" &
game_pid=$!
wait_for 300 window_of_size "$game_pid" "$main_window_size" >/dev/null || fail "no main window"
main=$(window_of_size "$game_pid" "$main_window_size")

# Multiplication, then 20 in the list under the start control (the list at 545,435 in the window).
focus_tree_root "$main"
keys_to "$main" Down Down Down
click_in "$main" 545 435
sleep 0.5
xdotool key --delay 80 Down Down Down Return
sleep 0.5
screenshot long-run-page
keys_to "$main" Return
answer_all "$main" 19
screenshot long-run-last-question
answer_all "$main" 1
screenshot long-run-results
answer_message "$game_pid" Return "results of the run of twenty"
keys_to "$main" Return

# The Test node, four rows above the last one; Enter starts the mixed test.
focus_tree_root "$main"
keys_to "$main" End Up Up Up Up Return
answer_all "$main" 20
screenshot mixed-test-results
answer_message "$game_pid" Return "results of the mixed test"
keys_to "$main" Return

click_in "$main" 712 572
answer_message "$game_pid" y "the leave question"
ends_well "$game_pid" "the program"
game_pid=""

kept=$("$writer" "$home/quorvex" 0 0)
grep -q '^best 1/1 .* runs 1 ' <<<"$kept" || fail "no best run of Multiplication kept: $kept"
[ "$(grep -c '^best' <<<"$kept")" -eq 1 ] || fail "the mixed test kept a best run of a module: $kept"
echo "PASS"
