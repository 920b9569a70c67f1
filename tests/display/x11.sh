# Shell helpers of the display tests: finding a program's windows on the X display and waiting
# for things with bounded polls. Sourced, not run.

# main_window_size, splash_size and closing_size, as "WIDTHxHEIGHT".
. "$(dirname "${BASH_SOURCE[0]}")/../../layout/window-sizes.sh"

# Polls COMMAND every 0.05 s until it succeeds, at most TRIES times.
wait_for() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The ids of the mapped windows of process PID.
visible_windows() { xdotool search --all --onlyvisible --pid "$1" --name '.*' 2>/dev/null; }

size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }

# The first window type of a window, e.g. _NET_WM_WINDOW_TYPE_DIALOG.
type_of() { xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -n 's/.*= \([A-Z_]*\).*/\1/p'; }

title_of() { xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }

# Prints the id of the first mapped window of PID for which PROPERTY (a function of a window id) prints
# VALUE; fails when there is none.
window_where() {
  local id
  for id in $(visible_windows "$1"); do
    if [ "$("$2" "$id")" = "$3" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# The mapped window of PID whose size is WIDTHxHEIGHT, or of window type TYPE.
window_of_size() { window_where "$1" size_of "$2"; }
window_of_type() { window_where "$1" type_of "$2"; }

# Types a key into a window: gives it the input focus first, since no window manager does.
press_key() {
  xdotool windowfocus "$1" 2>/dev/null
  wait_for 40 sh -c "xdotool getwindowfocus | grep -qx '$1'" || true
  xdotool key "$2"
}

# Starts openbox on the display, its pid in wm_pid, and waits until it manages the display.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_openbox() {
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
  wm_pid=$!
  wait_for 200 wm_running || fail "openbox did not start"
}

is_running() { kill -0 "$1" 2>/dev/null; }
is_ended() { ! kill -0 "$1" 2>/dev/null; }

# Saves the whole screen as NAME.png in $SCREENSHOT_DIR, when the test was given one.
screenshot() {
  if [ -n "${SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$SCREENSHOT_DIR"
    import -window root "$SCREENSHOT_DIR/$1.png"
  fi
}

# Whether window ID of PID is not mapped (any more).
not_shown() { ! visible_windows "$1" | grep -qx "$2"; }

# Runs the calling test script again in a network namespace of its own where the system allows it
# (call as: isolate_guard "$0" "$@"). The instance guard's name lives in the network namespace, so
# the test's copies of the game meet no copy that someone else runs for this user, nor another
# test's; the X display is still reached through its socket file.
isolate_guard() {
  [ -n "${QUORVEX_GUARD_ISOLATED:-}" ] && return 0
  export QUORVEX_GUARD_ISOLATED=1
  if unshare --net true 2>/dev/null; then
    exec unshare --net bash "$@"
  elif unshare --map-root-user --net true 2>/dev/null; then
    exec unshare --map-root-user --net bash "$@"
  fi
}
