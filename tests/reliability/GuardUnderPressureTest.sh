#!/usr/bin/env bash
# The single-instance guard of the real program when the running copy cannot answer.
# Usage: GuardUnderPressureTest.sh PATH_TO_QUORVEX stopped|starved (on an X display)
#   stopped: the running copy is stopped (SIGSTOP); twenty copies started one after another each show
#            only the "already open" message, long after their questions have filled its queue.
#   starved: the running copy has no file descriptor to spare; another copy's question then waits in
#            its queue, and for two seconds the running copy must stay idle rather than spin.
set -uo pipefail
. "$(dirname "$0")/../display/x11.sh"
. "$(dirname "$0")/play.sh"

game=$1
mode=$2
runner="" copy=""
trap 'for p in $runner $copy; do kill -CONT "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done' EXIT

message_of() { window_of_type "$1" _NET_WM_WINDOW_TYPE_DIALOG; }

# Starts one more copy and checks that it shows only the message, and ends with status 0 on OK.
refused_copy() {
  "$game" &
  copy=$!
  wait_for 300 sh -c "[ -n \"\$(xdotool search --all --onlyvisible --pid $copy --name '.*' 2>/dev/null)\" ]" ||
    fail "copy $1 shows no window"
  local box
  box=$(wait_for 100 message_of "$copy") || fail "copy $1 passed the guard: $(visible_windows "$copy" | wc -l) windows"
  [ "$(visible_windows "$copy" | wc -l)" -eq 1 ] || fail "copy $1 shows more than its message"
  press_key "$box" Return
  ends_well "$copy" "copy $1, answered OK,"
  copy=""
}

# Clock ticks of CPU time (user and system) of process PID, and the nanoseconds its main thread has
# run or waited to run: a process that spins is runnable all the time, however busy the machine.
cpu_ticks() { awk '{ printf "%d\n", $14 + $15 }' "/proc/$1/stat"; }
runnable_ns() {
  local running waiting _
  read -r running waiting _ <"/proc/$1/schedstat"
  echo $((running + waiting))
}

# The lowest descriptor number that process PID has free.
lowest_free_fd() {
  local n=0
  while [ -e "/proc/$1/fd/$n" ]; do
    n=$((n + 1))
  done
  echo "$n"
}

"$game" &
runner=$!
wait_for 300 window_of_size "$runner" "$main_window_size" >/dev/null || fail "no main window"

if [ "$mode" = stopped ]; then
  kill -STOP "$runner"
  for n in $(seq 20); do
    refused_copy "$n"
  done
  kill -CONT "$runner"
  is_running "$runner" || fail "the running copy ended"
  # Woken again, it takes the questions that waited and still answers the next copy.
  refused_copy 21
else
  # Its descriptor limit lowered to the lowest number it has free: it can open nothing more.
  prlimit --pid "$runner" --nofile="$(lowest_free_fd "$runner")": || fail "cannot lower the descriptor limit"
  refused_copy 1
  ticks_before=$(cpu_ticks "$runner")
  runnable_before=$(runnable_ns "$runner")
  sleep 2
  ticks=$(($(cpu_ticks "$runner") - ticks_before))
  runnable_ms=$((($(runnable_ns "$runner") - runnable_before) / 1000000))
  echo "over two seconds: $ticks ticks of CPU time, runnable for $runnable_ms ms"
  is_running "$runner" || fail "the running copy ended"
  [ "$ticks" -le 40 ] || fail "the running copy used $ticks ticks of CPU time in two seconds"
  [ "$runnable_ms" -le 400 ] || fail "the running copy was runnable for $runnable_ms ms of two seconds"
fi
echo "PASS"
