# Shell helpers of the reliability tests that play the real program on the X display with the keyboard
# and read its pixels from screenshots. Sourced after tests/display/x11.sh, not run.

# The main window's left and top on the screen, as "X Y".
position_of() { xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'; }

# Saves the whole screen as FILE.
grab() { import -window root "$1"; }

# The share (0 to 100) of the pixels of the W x H area at X,Y of screenshot FILE for which the awk
# condition COND on r, g, b (0 to 255) holds.
share_of() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 cond=$6 sample=100%
  # A large area is judged by one pixel in sixteen, which is plenty and much faster.
  [ $((w * h)) -le 20000 ] || sample=25%
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -sample "$sample" -depth 8 txt:- |
    awk -F '[(),]+' -v cond="$cond" '
      NR > 1 {
        r = $3; g = $4; b = $5; n++
        if ((cond == "slate" && b - r > 25 && r < 110 && g < 110) ||
            (cond == "green" && g - r > 40 && g - b > 40) ||
            (cond == "placeholder" && r >= 170 && r - b <= 12 && r - b >= 4)) hits++
      }
      END { print (n ? int(100 * hits / n) : 0) }'
}

# Clicks at X,Y of window ID (window coordinates).
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Types KEYS (xdotool key names) into window ID after giving it the focus, with a pause after each.
keys_to() {
  local window=$1
  shift
  xdotool windowfocus "$window" 2>/dev/null
  wait_for 40 sh -c "xdotool getwindowfocus | grep -qx '$window'" || true
  xdotool key --delay 40 "$@"
}

# Gives the tree the focus with a click on its first visible row, then makes the root node "Modules"
# current with Home, which shows the welcome page.
focus_tree_root() {
  click_in "$1" 200 79
  keys_to "$1" Home
}

# Answers the message box of process PID with KEY; fails when none shows.
answer_message() {
  wait_for 200 window_of_type "$1" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null || fail "no message box: $3"
  local box
  box=$(window_of_type "$1" _NET_WM_WINDOW_TYPE_DIALOG)
  [ "$(title_of "$box")" = "Quor-vex 4.0" ] || fail "a box with the caption '$(title_of "$box")'"
  press_key "$box" "$2"
  wait_for 200 not_shown "$1" "$box" || fail "the box stays after $2: $3"
}

no_message() { ! window_of_type "$1" _NET_WM_WINDOW_TYPE_DIALOG >/dev/null; }

# Prints the id of a mapped window of PID captioned TITLE; fails when there is none.
window_titled() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | grep -m 1 .; }

# Waits (bounded) for process PID, a child of this shell, to end; fails unless it ends with status 0.
ends_well() {
  wait_for 200 is_ended "$1" || fail "$2 did not end"
  wait "$1"
  local status=$?
  [ "$status" -eq 0 ] || fail "$2 ended with status $status"
}

# Presses KEY COUNT times into window ID.
repeat_key() {
  local keys=()
  for _ in $(seq "$3"); do
    keys+=("$2")
  done
  keys_to "$1" "${keys[@]}"
}

# Whether the W x H area at X,Y of screenshot FILE shows the top-left W x H of picture PICTURE (a few
# stray pixels and small colour differences of the decoders allowed). Writes beside FILE.
shows_picture() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 picture=$6 differing
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage "$file.shown.png"
  convert "$picture" -crop "${w}x${h}+0+0" +repage "$file.expected.png"
  differing=$(compare -metric AE -fuzz 8% "$file.shown.png" "$file.expected.png" null: 2>&1)
  [ "${differing%.*}" -lt $((w * h / 50)) ] 2>/dev/null
}
