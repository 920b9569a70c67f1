#!/usr/bin/env bash
# Ten copies started at once: exactly one goes on to its main window; every other one shows only the
# single-instance message and ends with status 0 when it is answered. Then, with that copy killed
# outright, ten more at once: again exactly one runs.
# Usage: TenCopiesTest.sh PATH_TO_QUORVEX (on an X display)
set -uo pipefail
. "$(dirname "$0")/../display/x11.sh"
. "$(dirname "$0")/play.sh"

game=$1
copies=10
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done' EXIT

message_of() { window_of_type "$1" _NET_WM_WINDOW_TYPE_DIALOG; }
# A copy has settled when it shows its message, or its splash or main window.
settled() {
  message_of "$1" >/dev/null || window_of_size "$1" "$splash_size" >/dev/null ||
    window_of_size "$1" "$main_window_size" >/dev/null
}

# Starts ten copies at once and leaves the one that runs in $runner, with its main window shown and
# every other copy ended.
crowd() {
  pids=()
  for _ in $(seq "$copies"); do
    "$game" &
    pids+=("$!")
  done
  for pid in "${pids[@]}"; do
    wait_for 600 settled "$pid" || fail "copy $pid shows no window"
  done

  runner=""
  local refused=() pid box
  for pid in "${pids[@]}"; do
    if message_of "$pid" >/dev/null; then
      refused+=("$pid")
    elif [ -z "$runner" ]; then
      runner=$pid
    else
      fail "copies $runner and $pid both run"
    fi
  done
  [ -n "$runner" ] || fail "every copy was refused"
  screenshot "ten-copies-$1"

  for pid in "${refused[@]}"; do
    box=$(message_of "$pid")
    [ "$(title_of "$box")" = "Quor-vex 4.0" ] || fail "copy $pid's message has the caption '$(title_of "$box")'"
    [ "$(visible_windows "$pid" | wc -l)" -eq 1 ] || fail "copy $pid shows more than its message"
    press_key "$box" Return
    ends_well "$pid" "copy $pid, answered OK,"
  done

  # The one copy left goes on from its splash window to its main window, and is the only one left.
  wait_for 200 window_of_size "$runner" "$main_window_size" >/dev/null || fail "the running copy shows no main window"
  for pid in "${pids[@]}"; do
    if [ "$pid" != "$runner" ] && is_running "$pid"; then
      fail "copy $pid still runs"
    fi
  done
  is_running "$runner" || fail "the running copy ended"
}

crowd first
# Killed outright, the copy that ran leaves nothing behind that would refuse the next crowd's one.
kill -9 "$runner"
wait "$runner" 2>/dev/null
crowd "after-kill"
echo "PASS"
