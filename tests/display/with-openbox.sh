# Runs a command on the current X display under a real window manager (openbox), which frames and
# places the command's windows; returns the command's exit status.
# Usage: with-openbox.sh command [arguments...]
set -uo pipefail
. "$(dirname "$0")/x11.sh"

wm_pid=""
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null' EXIT
start_openbox
"$@"
