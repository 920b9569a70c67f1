#!/usr/bin/env bash
# --help and --version are answered on the terminal: with no display at all, without a window, and
# while another copy of the game runs, whose instance guard they leave alone.
# Usage: TerminalOptionsTest.sh PATH_TO_QUORVEX VERSION (on an X display)
set -uo pipefail
. "$(dirname "$0")/x11.sh"
isolate_guard "$0" "$@"

game=$1
version=$2
work=$(mktemp -d)
first=""
trap '[ -n "$first" ] && { kill -9 "$first"; wait "$first"; } 2>/dev/null; rm -rf "$work"' EXIT

usage_line="Usage: quorvex [OPTION]..."
version_line="quorvex (Quor-vex 4.0) $version"

# answers EXPECTED_FIRST_LINE ARGUMENTS...: the program, started with ARGUMENTS (through the
# command prefix `launcher`), prints EXPECTED_FIRST_LINE first on standard output, nothing on
# standard error, and ends with status 0. Ten seconds bound it: a program that opened a window or a
# message would still be waiting.
launcher=()
answers() {
  local expected=$1
  shift
  timeout 10 "${launcher[@]}" "$game" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq 0 ] || fail "quorvex $* ended with status $status: $(cat "$work/err")"
  [ "$(head -n 1 "$work/out")" = "$expected" ] || fail "quorvex $* printed: $(cat "$work/out")"
  [ ! -s "$work/err" ] || fail "quorvex $* wrote to standard error: $(cat "$work/err")"
}

cases=(
  "$usage_line|--help"
  "$usage_line|-h"
  "$version_line|--version"
  "$usage_line|--version --help"
  "$usage_line|-platform xcb --help"
)
# No display of any kind, and no platform asked for.
launcher=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for case in "${cases[@]}"; do
  IFS='|' read -r expected arguments <<<"$case"
  # shellcheck disable=SC2086 # the arguments are separate words
  answers "$expected" $arguments
done
launcher=()

# A failed write is an error, not a silent success.
"$game" --version >/dev/full 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "quorvex --version into a full device ended with status $status"
grep -q "write error" "$work/err" || fail "quorvex --version into a full device said: $(cat "$work/err")"

# While a copy runs, the options are still answered, with no one-instance message.
"$game" &
first=$!
wait_for 200 window_of_size "$first" "$splash_size" >/dev/null || fail "the first copy shows no splash window"
answers "$version_line" --version
answers "$usage_line" --help
is_running "$first" || fail "the first copy ended"
wait_for 200 window_of_size "$first" "$main_window_size" >/dev/null || fail "the first copy shows no main window"
echo "PASS"
