#!/usr/bin/env bash
# The countdown's wake-ups, as the player meets them: starts the game on the X display, starts a timed
# run of Addition and Subtraction by real clicks (xdotool), and counts each thread's wake-ups (voluntary
# context switches, /proc/PID/task/*/status) and processor time (schedstat) over SECONDS with no run
# and SECONDS in the run. Figures only, no pass or fail.
# Usage: with-xvfb.sh bash bench/countdown-wakeups.sh QUORVEX [SECONDS]
set -euo pipefail

program="$1"
seconds="${2:-30}"
data_home="$(mktemp -d)"
runtime_dir="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$data_home" "$runtime_dir"' EXIT
export XDG_DATA_HOME="$data_home" XDG_RUNTIME_DIR="$runtime_dir"

# The game lets one copy run; as root, this one runs in a network namespace of its own.
if [ "$(id -u)" = 0 ]; then
  unshare --net -- "$program" >/dev/null 2>&1 &
else
  "$program" >/dev/null 2>&1 &
fi
pid=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --name '^Quor-vex 4.0$' 2>/dev/null | tail -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no main window" >&2; exit 1; }
sleep 1

snapshot() {
  for task in /proc/"$pid"/task/*; do
    echo "$(basename "$task") $(tr ' ' '_' <"$task/comm") $(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status") $(awk '{print $1}' "$task/schedstat")"
  done | sort
}
count() {
  local before after
  before="$(snapshot)"
  sleep "$seconds"
  after="$(snapshot)"
  join <(echo "$before") <(echo "$after") | awk -v s="$seconds" '
    { w = ($6 - $3) / s; c = ($7 - $4) / 1e6; tw += w; tc += c
      printf "  %-16s %6.2f wake-ups a second %8.2f ms processor\n", $2, w, c }
    END { printf "  %-16s %6.2f wake-ups a second %8.2f ms processor in %d s\n", "all threads", tw, tc, s }'
}

# Window-relative places at 1x: the first module under Maths, then the module page's Start.
xdotool mousemove --window "$window" 137 115 click 1
sleep 1
echo "No run (the module page):"
count
xdotool mousemove --window "$window" 546 393 click 1
sleep 1.5
echo "A timed run:"
count
