#!/bin/sh
# Drives the demo on a real X display (Xvfb) with real key events from
# xdotool, the way a person at the desktop would, and reads the window tree
# back through ws_drive. Skips (77) when xvfb-run or xdotool is missing.
#   desktop_keys_test.sh DEMO WS_DRIVE SCRATCH
set -u
demo=$1 drive=$2 scratch=$3
if [ -z "${WS_INSIDE_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || { echo "skipped: needs xvfb-run and xdotool"; exit 77; }
  rm -rf "$scratch" && mkdir -p "$scratch/run" && chmod 700 "$scratch/run" || exit 1
  WS_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 640x800x24" "$0" "$@"
fi

export WORDSEEK_DISPLAY=sdl WORDSEEK_RUNTIME_DIR="$scratch/run" WORDSEEK_CONFIG_DIR="$scratch/config" \
  WORDSEEK_DATA_DIR="$scratch/data" WORDSEEK_TIME_SCALE=1
"$demo" >"$scratch/demo.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

fail() { echo "FAIL: $*"; "$drive" PlatformDemo describe; cat "$scratch/demo.log"; exit 1; }
# Waits (at most thirty seconds: a loaded machine may take many to start
# the program) until the window tree shows the text.
wait_for() {
  deadline=$(($(date +%s) + 30))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    "$drive" PlatformDemo describe 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || echo "the program has ended"
  fail "never showed: $1"
}

wait_for "display sdl"
window=$(xdotool search --sync --name "^Demo") || fail "no desktop window"
xdotool windowfocus --sync "$window" || fail "cannot focus"

# Typed text reaches the text box; Enter adds it as a row.
xdotool type --delay 20 "key#*"
wait_for 'EDIT "key#*"'
xdotool key Return
wait_for 'row 0 "key#*"'

# Back (Escape) erases in the text box.
xdotool type --delay 20 "ab"
wait_for 'EDIT "ab"'
xdotool key Escape
wait_for 'EDIT "a"'

# F2 opens the menu; a typed '#' is the pound key, so it picks no item.
xdotool key F2
wait_for 'PopupMenu "" visible focus'
xdotool type "#"
xdotool key Escape
wait_for 'EDIT "a" visible focus'
kill -0 "$pid" 2>/dev/null || fail "a '#' in the menu ended the program"

# F1 adds the row; Down moves the selection in the list.
xdotool key F1
wait_for 'row 1 "a"'
xdotool key Down
wait_for 'row 0 "key#*" selected'

# The menu's third item ends the program.
xdotool key F2
wait_for 'PopupMenu "" visible focus'
xdotool key 3
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 "$pid" 2>/dev/null && fail "did not end"
wait "$pid"
echo "ok"
