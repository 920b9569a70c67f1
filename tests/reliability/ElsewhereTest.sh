#!/usr/bin/env bash
# Started from another working folder (/) through a symbolic link to the program, the game finds the
# Images folder beside the program itself: the tree's node picture is the drawn tick and a picture
# question shows its chart, not the placeholder. Its main window is centred on the screen,
# with the skin's slate caption bar.
# Usage: ElsewhereTest.sh PATH_TO_QUORVEX (on an X display)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../display/x11.sh"
. "$here/play.sh"

game=$(readlink -f "$1")
folder=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; rm -rf "$folder"' EXIT

ln -s "$game" "$folder/quorvex"
[ ! -e "$folder/Images" ] || fail "an Images folder beside the link"
cd / || fail "no /"
"$folder/quorvex" &
game_pid=$!
wait_for 300 window_of_size "$game_pid" "$main_window_size" >/dev/null || fail "no main window"
main=$(window_of_size "$game_pid" "$main_window_size")

read -r width height <<<"$(xdotool getdisplaygeometry)"
read -r left top <<<"$(position_of "$main")"
centred() { [ $(($1 - ($2 - $3) / 2)) -ge -1 ] && [ $(($1 - ($2 - $3) / 2)) -le 1 ]; }
if ! centred "$left" "$width" "${main_window_size%x*}" || ! centred "$top" "$height" "${main_window_size#*x}"; then
  fail "the main window lies at $left,$top on a ${width}x$height screen"
fi

shot=$folder/shot.png
focus_tree_root "$main"
grab "$shot"
[ "$(share_of "$shot" $((left + 300)) $((top + 24)) 400 16 slate)" -ge 90 ] || fail "the caption bar is not slate"
# The picture of the node below the root ("Maths"; the selected root shows the big tick).
[ "$(share_of "$shot" $((left + 50)) $((top + 89)) 20 16 green)" -ge 3 ] || fail "the tree's node picture is no tick"
[ "$(share_of "$shot" $((left + 50)) $((top + 89)) 20 16 placeholder)" -lt 5 ] ||
  fail "the tree's node picture is the placeholder"

# Visual Reasoning asks the bank's pictures: the groups are open, so Maths is closed on the way, and
# Data Interpretation and Visual Series are passed.
keys_to "$main" Down Left Down Down Down Down Return
# The picture stands one pixel inside its border, at 241,145 in the window. A busy machine may paint
# it a moment after the keys, so the screen is looked at until it shows or the wait runs out.
images=$(dirname "$game")/Images
question_picture_shown() {
  grab "$shot"
  shows_picture "$shot" $((left + 241)) $((top + 145)) 300 150 "$images/Qn1.jpg" ||
    shows_picture "$shot" $((left + 241)) $((top + 145)) 300 150 "$images/Qn2.jpg"
}
wait_for 40 question_picture_shown || fail "the question picture is not the one of its file"
screenshot started-elsewhere
no_message "$game_pid" || fail "a box"
echo "PASS"
