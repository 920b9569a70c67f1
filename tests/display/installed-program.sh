#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the installed layout, starts the installed
# command from another folder on the X display this runs on (see scripts/with-xvfb.sh) and checks
# that its main window shows with the pictures of the installed Images folder.
# Usage: installed-program.sh CMAKE BUILD_DIR
set -euo pipefail

cmake=$1
build=$2
title='Quor-vex 4.0'
main_window_size='798x593'
icon_sizes=(16 24 32 48 64 128 256)

work=$(mktemp -d)
prefix="$work/prefix"
shot="$work/screen.png"
game_pid=""
finish() {
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

# The layout: the program with its Images folder beside it, a command on the PATH leading to it,
# the menu entry and the icon theme's sizes.
[ "$(readlink "$prefix/bin/quorvex")" = "../lib/quorvex/quorvex" ] || fail "bin/quorvex is not the relative link"
[ -x "$prefix/lib/quorvex/quorvex" ] || fail "lib/quorvex/quorvex is missing"
[ -s "$prefix/lib/quorvex/Images/tick.gif" ] || fail "lib/quorvex/Images is missing its pictures"
entry="$prefix/share/applications/quorvex.desktop"
for line in "Name=$title" "Exec=quorvex" "Icon=quorvex" "Terminal=false" "Type=Application" "Categories=Education;"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
for size in "${icon_sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvex.png"
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] || fail "no ${size} px icon"
done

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

# A copy already running for this user (a game someone plays, another test) would make this one
# show its one-instance message instead: the instance guard's name lives in the network namespace,
# so the game gets one of its own where the system allows it.
isolate=()
if unshare --net true 2>/dev/null; then
  isolate=(unshare --net)
elif unshare --map-root-user --net true 2>/dev/null; then
  isolate=(unshare --map-root-user --net)
fi

cd /
PATH="$prefix/bin:$PATH" "${isolate[@]}" quorvex >"$work/game.log" 2>&1 &
game_pid=$!

# Sets WINDOW, and X and Y to where it is on the screen, once the game's main window shows; the
# splash window has the same title but another size.
find_main_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$game_pid" --name "^${title//./\\.}\$" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "${WIDTH}x${HEIGHT}" = "$main_window_size" ] && return 0
  done
  return 1
}

shown=0
for _ in $(seq 1 300); do # up to 30 s; the splash alone stays 2 s
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its main window showed: $(cat "$work/game.log")"
  find_main_window && shown=1 && break
  sleep 0.1
done
[ "$shown" = 1 ] || fail "no main window within 30 s: $(cat "$work/game.log")"
xprop -id "$WINDOW" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "the main window has no 64 px icon"

# The window's rows under the outline's cut are its caption bar, slate; in its tree the first node
# shows the green tick of Images/tick.gif, where a missing picture shows a grey placeholder.
caption=0 tick=0 placeholder=0
for _ in $(seq 1 30); do # the freshly mapped window paints within a moment
  import -window root "$shot"
  caption=$(count_pixels $((X + 250)) $((Y + 25)) 350 14 'b > r + 32 && r < 96')
  tick=$(count_pixels $((X + 10)) $((Y + 66)) 210 26 'g > r + 40 && g > b + 40')
  placeholder=$(count_pixels $((X + 10)) $((Y + 66)) 210 26 \
    'r >= 224 && r <= 232 && g >= 224 && g <= 232 && b >= 216 && b <= 224')
  [ "$caption" -ge 4000 ] && [ "$tick" -ge 10 ] && [ "$placeholder" -lt 40 ] && break
  sleep 0.1
done
[ "$caption" -ge 4000 ] || fail "the caption bar is not slate ($caption of 4900 pixels)"
[ "$tick" -ge 10 ] || fail "the tree shows no tick picture ($tick green pixels)"
[ "$placeholder" -lt 40 ] || fail "the tree shows placeholders ($placeholder grey pixels)"
echo "The installed program shows its main window with its pictures."
