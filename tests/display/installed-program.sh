#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the installed layout, starts the installed
# command from another folder and checks that its main window shows with the pictures of the
# installed Images folder and with the program's icon.
# Usage: installed-program.sh CMAKE BUILD_DIR (on an X display)
set -uo pipefail
. "$(dirname "$0")/x11.sh"
# A copy already running for this user (a game someone plays) would make the installed one show its
# one-instance message instead.
isolate_guard "$0" "$@"

cmake=$1
build=$2
icon_sizes=(16 24 32 48 64 128 256)

work=$(mktemp -d)
prefix="$work/prefix"
shot="$work/screen.png"
game=""
trap '[ -n "$game" ] && { kill -9 "$game"; wait "$game"; } 2>/dev/null; rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

# The layout: the program with its Images folder beside it, a command on the PATH leading to it,
# the menu entry and the icon theme's sizes.
[ "$(readlink "$prefix/bin/quorvex")" = "../lib/quorvex/quorvex" ] || fail "bin/quorvex is not the relative link"
[ -x "$prefix/lib/quorvex/quorvex" ] || fail "lib/quorvex/quorvex is missing"
[ "$(readlink "$prefix/lib/quorvex/Images")" = "../../share/quorvex/Images" ] ||
  fail "lib/quorvex/Images is not the relative link to share/quorvex/Images"
[ -s "$prefix/lib/quorvex/Images/tick.gif" ] || fail "lib/quorvex/Images is missing its pictures"
entry="$prefix/share/applications/quorvex.desktop"
for line in "Name=Quor-vex 4.0" "Exec=quorvex" "Icon=quorvex" "Terminal=false" "Type=Application" \
  "Categories=Education;"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
for size in "${icon_sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvex.png"
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] || fail "no ${size} px icon"
done

cd /
PATH="$prefix/bin:$PATH" quorvex >"$work/game.log" 2>&1 &
game=$!

window=""
main_window_or_end() {
  is_ended "$game" || window=$(window_of_size "$game" "$main_window_size")
}
wait_for 600 main_window_or_end # the splash alone stays 2 s
is_running "$game" || fail "the game ended before its main window showed: $(cat "$work/game.log")"
[ -n "$window" ] || fail "no main window within 30 s: $(cat "$work/game.log")"
# Read whole: grep -q would stop at the first line and break xprop's pipe (pipefail).
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ $icon == *"Icon (64 x 64)"* ]] || fail "the main window has no 64 px icon"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y of the window on the screen

# count_pixels X Y WIDTH HEIGHT CONDITION: how many screenshot pixels of the rectangle meet the
# awk CONDITION on r, g and b.
count_pixels() {
  convert "$shot" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
    awk 'NR > 1 {
        sub(/^[^(]*\(/, ""); split($0, c, /[,)]/); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
        if (('"$5"')) hits++
      }
      END { print hits + 0 }'
}

# The window's rows under the outline's cut are its caption bar, slate; in its tree the first node
# shows the green tick of Images/tick.gif, where a missing picture shows a grey placeholder.
caption=0 tick=0 placeholder=0
shows_its_pictures() {
  import -window root "$shot"
  caption=$(count_pixels $((X + 250)) $((Y + 25)) 350 14 'b > r + 32 && r < 96')
  tick=$(count_pixels $((X + 10)) $((Y + 66)) 210 26 'g > r + 40 && g > b + 40')
  placeholder=$(count_pixels $((X + 10)) $((Y + 66)) 210 26 \
    'r >= 224 && r <= 232 && g >= 224 && g <= 232 && b >= 216 && b <= 224')
  [ "$caption" -ge 4000 ] && [ "$tick" -ge 10 ] && [ "$placeholder" -lt 40 ]
}
wait_for 30 shows_its_pictures # the freshly mapped window paints within a moment
screenshot installed-program
[ "$caption" -ge 4000 ] || fail "the caption bar is not slate ($caption of 4900 pixels)"
[ "$tick" -ge 10 ] || fail "the tree shows no tick picture ($tick green pixels)"
[ "$placeholder" -lt 40 ] || fail "the tree shows placeholders ($placeholder grey pixels)"
echo "PASS"
