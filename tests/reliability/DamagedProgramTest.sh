#!/usr/bin/env bash
# The real program, copied into a folder of its own beside a damaged Images folder, played by keyboard
# on a real display: a picture run and a text run to their results, both side windows opened, and
# leaving through Exit. It shows only the game's own boxes, never ends early, and ends with status 0.
# Usage: DamagedProgramTest.sh PATH_TO_QUORVEX missing|mixed|pipes|huge (on an X display)
#   missing: no Images folder; every picture must show as the placeholder.
#   mixed:   each file in turn left empty, cut to half, filled with bytes of another file, or replaced
#            by a folder of its name.
#   pipes:   the tree picture and the question pictures are links to a named pipe nobody writes to.
#   huge:    the question pictures and the link's cursor icon are 43-byte GIFs claiming 5000 x 5000
#            pixels; a cursor of that size is more than the X server takes in one request.
set -uo pipefail
here=$(dirname "$0")
. "$here/../display/x11.sh"
. "$here/play.sh"

game=$(readlink -f "$1")
damage=$2
folder=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; rm -rf "$folder"' EXIT

cp "$game" "$folder/quorvex"
if [ "$damage" = mixed ]; then
  mkdir "$folder/Images"
  index=0
  for picture in "$(dirname "$game")"/Images/*; do
    name=$folder/Images/$(basename "$picture")
    size=$(stat -c %s "$picture")
    case $((index % 4)) in
      0) : >"$name" ;;
      1) head -c $((size / 2)) "$picture" >"$name" ;;
      2) tail -c +4097 "$game" | head -c "$size" >"$name" ;;
      3) mkdir "$name" ;;
    esac
    index=$((index + 1))
  done
  [ "$index" -gt 40 ] || fail "only $index pictures beside the program"
elif [ "$damage" = pipes ]; then
  cp -r "$(dirname "$game")/Images" "$folder/Images"
  mkfifo "$folder/pipe"
  rm "$folder/Images/tick.gif" "$folder/Images/Qn1.jpg" "$folder/Images/Qn2.jpg"
  # Named in another case, they are found by the case-blind search.
  ln -s "$folder/pipe" "$folder/Images/TICK.GIF"
  ln -s "$folder/pipe" "$folder/Images/Qn1.jpg"
  ln -s "$folder/pipe" "$folder/Images/qn2.JPG"
elif [ "$damage" = huge ]; then
  cp -r "$(dirname "$game")/Images" "$folder/Images"
  for name in Qn1.jpg Qn2.jpg hyperlink.ico; do
    printf 'GIF89a\x88\x13\x88\x13\x80\x00\x00\xff\x00\x00\x00\x00\x00\x21\xf9\x04\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b' \
      >"$folder/Images/$name"
  done
fi

"$folder/quorvex" &
game_pid=$!
wait_for 300 window_of_size "$game_pid" "$main_window_size" >/dev/null || fail "no main window"
main=$(window_of_size "$game_pid" "$main_window_size")
read -r left top <<<"$(position_of "$main")"
shot=$folder/shot.png

# The welcome page; with no Images folder the tree's node picture (of "Maths", below the selected
# root) is the placeholder.
focus_tree_root "$main"
no_message "$game_pid" || fail "a box on the welcome page"
if [ "$damage" = missing ] || [ "$damage" = pipes ]; then
  grab "$shot"
  [ "$(share_of "$shot" $((left + 50)) $((top + 89)) 20 16 placeholder)" -ge 20 ] ||
    fail "the tree's node picture is not the placeholder"
fi

# Visual Reasoning, a run of the bank's pictures: two answers, the results box, then back to the module
# page. The groups are open, so Maths is closed on the way, and Data Interpretation and Visual Series
# are passed.
keys_to "$main" Down Left Down Down Down Down Return
no_message "$game_pid" || fail "a box when the picture run started"
if [ "$damage" != mixed ]; then
  grab "$shot"
  [ "$(share_of "$shot" $((left + 245)) $((top + 150)) 540 300 placeholder)" -ge 80 ] ||
    fail "the question picture is not the placeholder"
fi
keys_to "$main" 1 Return 2 Return
answer_message "$game_pid" Return "results of the picture run"
# The pointer over the end frame's "Click here" sets the link's cursor.
for x in 600 620 640 620 300; do
  xdotool mousemove --window "$main" "$x" 348
done
keys_to "$main" Return
is_running "$game_pid" || fail "the program ended after the picture run"

# The first Maths module, a text run.
focus_tree_root "$main"
keys_to "$main" Down Right Down Return
keys_to "$main" 1 Return 2 Return
answer_message "$game_pid" Return "results of the text run"
keys_to "$main" Return
no_message "$game_pid" || fail "a box after the text run"

# The poster (Maths' last node) and the flash cards (Verbal's last node).
focus_tree_root "$main"
keys_to "$main" Down
repeat_key "$main" Down 11
keys_to "$main" Return
wait_for 200 window_titled "$game_pid" "Print Poster" >/dev/null || fail "no poster window"
focus_tree_root "$main"
keys_to "$main" Down
repeat_key "$main" Down 19 # Maths' eleven, Data Interpretation, Reasoning and its five, Verbal (open)
repeat_key "$main" Down 10
keys_to "$main" Return
wait_for 200 window_titled "$game_pid" "Flash Cards" >/dev/null || fail "no flash-card window"
window_titled "$game_pid" "Print Poster" >/dev/null || fail "the poster window closed"
no_message "$game_pid" || fail "a box with the side windows open"
screenshot "damaged-images-$damage"

# Leaving: Exit, Yes, the closing window, and the end of the process.
click_in "$main" 712 572
answer_message "$game_pid" y "the leave question"
ends_well "$game_pid" "the program"
game_pid=""
echo "PASS"
