#!/usr/bin/env bash
# The progress window of the real program over 200 answers of the last 30 days, kept by the game in
# the real records' file: opened from the root page with a click and Enter, photographed, and its
# "Practise these" pressed with the keys, which closes it and starts the weakest modules' run in the
# main window; that run's first answer is read back from the file under its own module.
# Usage: ProgressWindowTest.sh PATH_TO_QUORVEX PATH_TO_PROGRESS_HISTORY (on an X display, under a
# window manager; QT_SCALE_FACTOR 1 or 2)
set -uo pipefail
here=$(dirname "$0")
. "$here/x11.sh"
. "$here/../reliability/play.sh"
isolate_guard "$0" "$@"

game=$1
history=$2
home=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home
scale=${QT_SCALE_FACTOR:-1}
# Window coordinates of the layout's pixels at this scale.
at() { echo $(($1 * scale)) $(($2 * scale)); }

"$history" "$home/quorvex" | grep -qx "answers 200" || fail "the history was not written"
file=$home/quorvex/progress.sqlite
[ -f "$file" ] || fail "no records' file in $home/quorvex: $(ls "$home/quorvex")"
best_runs() { sqlite3 "$file" "SELECT count(*), total(runs) FROM best_runs"; }
best_before=$(best_runs)

"$game" &
game_pid=$!
width=${main_window_size%x*}
height=${main_window_size#*x}
size="$((width * scale))x$((height * scale))"
wait_for 300 window_of_size "$game_pid" "$size" >/dev/null || fail "no main window of $size"
main=$(window_of_size "$game_pid" "$size")

# The root node, then the page's "Progress…" link (at 329,474 in the window) clicked, which leaves
# the focus on it; Enter on it brings the same window to the front.
click_in "$main" $(at 200 79)
keys_to "$main" Home
sleep 0.3
click_in "$main" $(at 329 474)
wait_for 200 window_titled "$game_pid" "Quor-vex 4.0 Progress" >/dev/null || fail "no progress window"
progress=$(window_titled "$game_pid" "Quor-vex 4.0 Progress")
sleep 0.5
screenshot "progress-program-${scale}x"

# From Close, where the focus starts, Tab Tab reaches "Practise these"; Enter presses it.
keys_to "$progress" Tab Tab
sleep 0.2
screenshot "progress-program-practise-${scale}x"
keys_to "$progress" Return
wait_for 200 not_shown "$game_pid" "$progress" || fail "the progress window stays after Practise these"
sleep 0.5
screenshot "progress-program-run-${scale}x"

# Option A and Enter answer the run's first question; it is kept at once under its own module.
keys_to "$main" 1 Return
sleep 0.5
no_message "$game_pid" || answer_message "$game_pid" Return "the right answer named"
kept=$(sqlite3 "$file" "SELECT r.module, a.module FROM answers a JOIN runs r ON r.id = a.run_id
                        WHERE r.module = -1 AND a.mark <= 1")
[ -n "$kept" ] || fail "no answer of the practise run kept"
grep -q '^-1|-1$' <<<"$kept" && fail "a practise answer kept under no module: $kept"
[ "$(best_runs)" = "$best_before" ] || fail "the practise run changed the best runs: $(best_runs)"
echo "PASS"
