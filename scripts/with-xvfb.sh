#!/usr/bin/env bash
# Runs a command on a private virtual X display and returns the command's exit status.
# Usage: with-xvfb.sh [-s WIDTHxHEIGHTxDEPTH] command [arguments...]
# Xvfb gets the first free display number from :99 upwards, listens on no TCP port, and is
# ended when the command ends, however it ends.
set -uo pipefail

screen="1024x768x24"
if [ "${1:-}" = "-s" ]; then
  screen="$2"
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [-s WIDTHxHEIGHTxDEPTH] command [arguments...]" >&2
  exit 2
fi

xvfb_pid=""
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  fi
}
trap stop_xvfb EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A display is free when no server holds its lock file; Xvfb itself refuses a taken one, so a
# start that races another is retried on the next number.
answers() {
  if command -v xdpyinfo >/dev/null; then
    DISPLAY="$1" xdpyinfo >/dev/null 2>&1
  else
    DISPLAY="$1" xdotool getdisplaygeometry >/dev/null 2>&1
  fi
}

started=0
for number in $(seq 99 199); do
  [ -e "/tmp/.X${number}-lock" ] && continue
  # A session of its own keeps Ctrl-C from the server, which outlives the command it serves and is
  # ended by the trap above. (setsid runs it in place: a background job leads no process group.)
  setsid Xvfb ":${number}" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  # Ready when it answers; dead when the number was taken after all.
  for _ in $(seq 1 100); do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      break
    fi
    if answers ":${number}"; then
      started=1
      break
    fi
    sleep 0.05
  done
  if [ "$started" = 1 ]; then
    break
  fi
  stop_xvfb
done
if [ "$started" != 1 ]; then
  echo "$0: could not start Xvfb" >&2
  exit 1
fi

export DISPLAY=":${number}"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
status=$?
exit "$status"
