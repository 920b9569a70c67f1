#!/usr/bin/env bash
# The real program over a data folder it cannot use as it is, on a real display: it starts, says once
# in a box of the main window what happened, plays a run to its results and ends well; then what it
# kept (or did not) is checked with the store's writer.
# Usage: KeptRecordsProgramTest.sh PATH_TO_QUORVEX PATH_TO_STORE_WRITER damaged|unwritable
#   damaged:    random bytes in place of the records' file: moved aside as it was, a new file kept.
#   unwritable: a file where the data folder should be: nothing is written, the run lasts the session.
set -uo pipefail
here=$(dirname "$0")
. "$here/../display/x11.sh"
. "$here/../reliability/play.sh"

game=$1
writer=$2
case=$3
home=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home

case $case in
  damaged)
    mkdir "$home/quorvex"
    head -c 3000 /dev/urandom >"$home/quorvex/progress.sqlite"
    cp "$home/quorvex/progress.sqlite" "$home/original"
    ;;
  unwritable) echo "in the way" >"$home/quorvex" ;;
esac

"$game" &
game_pid=$!
wait_for 300 window_of_size "$game_pid" "$main_window_size" >/dev/null || fail "no main window"
main=$(window_of_size "$game_pid" "$main_window_size")
wait_for 200 window_of_type "$game_pid" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null || fail "no notice"
screenshot "kept-records-$case"
answer_message "$game_pid" Return "the notice"
no_message "$game_pid" || fail "a second box after the notice"
[ "$(window_of_size "$game_pid" "$main_window_size")" = "$main" ] || fail "the main window is not shown after the notice"
xwininfo -id "$main" | grep -q 'Map State: IsViewable' || fail "the main window cannot take the keys after the notice"

# The first Maths module, a text run, to its results.
focus_tree_root "$main"
keys_to "$main" Down Down Return
keys_to "$main" 1 Return 2 Return
answer_message "$game_pid" Return "results of the run"
keys_to "$main" Return
no_message "$game_pid" || fail "a box after the run: the notice came again"

click_in "$main" 712 572
answer_message "$game_pid" y "the leave question"
ends_well "$game_pid" "the program"
game_pid=""

case $case in
  damaged)
    aside=$(find "$home/quorvex" -name 'progress-*.sqlite' | head -n 1)
    [ -n "$aside" ] || fail "the damaged file was not moved aside: $(ls "$home/quorvex")"
    cmp -s "$aside" "$home/original" || fail "the file moved aside is not the damaged file as it was"
    kept=$("$writer" "$home/quorvex" 0 0)
    grep -q '^notice' <<<"$kept" && fail "the new file is not sound: $kept"
    grep -q '^best 0/1 .* runs 1 ' <<<"$kept" || fail "the run was not kept: $kept"
    ;;
  unwritable)
    [ -f "$home/quorvex" ] && [ "$(cat "$home/quorvex")" = "in the way" ] || fail "the file in the way was changed"
    ;;
esac
echo "PASS"
