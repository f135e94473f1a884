#!/bin/sh
# Selects in an entry view on a real X display (Xvfb) with the mouse and
# with the keypad (one-touch browsing), copies with Ctrl+C and reads the
# desktop clipboard from another program (Tk), the way a reader pastes.
# Skips (77) when xvfb-run, xdotool or Python's Tk is missing.
#   desktop_select_test.sh RENDER_ENTRY WS_DRIVE SCRATCH
set -u
render=$1 drive=$2 scratch=$3
if [ -z "${WS_INSIDE_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || { echo "skipped: needs xvfb-run and xdotool"; exit 77; }
  python3 -c "import tkinter" 2>/dev/null || { echo "skipped: needs python3-tk"; exit 77; }
  rm -rf "$scratch" && mkdir -p "$scratch/run" && chmod 700 "$scratch/run" || exit 1
  WS_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 640x800x24" "$0" "$@"
fi

export WORDSEEK_DISPLAY=sdl WORDSEEK_ZOOM=2 WORDSEEK_RUNTIME_DIR="$scratch/run" \
  WORDSEEK_CONFIG_DIR="$scratch/config" WORDSEEK_DATA_DIR="$scratch/data" WORDSEEK_TIME_SCALE=1
printf '~Fhello desktop world\n~!\n' >"$scratch/entry.txt"
"$render" --markup "$scratch/entry.txt" --height 100 --show --out "$scratch/entry.png" >"$scratch/render.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

fail() { echo "FAIL: $*"; "$drive" RenderEntryFrame describe; cat "$scratch/render.log"; exit 1; }
clipboard() {
  python3 -c 'import tkinter
r = tkinter.Tk()
r.withdraw()
print(r.clipboard_get())' 2>/dev/null
}
# Waits (at most thirty seconds) until the clipboard holds something other
# than $1: the view takes the keys in turn, so Ctrl+C may not be handled yet.
# Sets `copied`.
wait_for_copy() {
  deadline=$(($(date +%s) + 30))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    copied=$(clipboard) && [ "$copied" != "$1" ] && return 0
    sleep 0.1
  done
  fail "nothing new was copied (the clipboard holds '$copied')"
}
# Waits (at most thirty seconds: a loaded machine may take many to start
# the program) until the window tree shows the text.
wait_for() {
  deadline=$(($(date +%s) + 30))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    "$drive" RenderEntryFrame describe 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || echo "the program has ended"
  fail "never showed: $1"
}

# The view publishes what it shows.
wait_for 'DictView1 "hello desktop world | "'
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || fail "no desktop window"
xdotool windowfocus --sync "$window" || fail "cannot focus"

# A drag over the whole line selects it (points are phone pixels, zoom 2).
xdotool mousemove --window "$window" 4 16 mousedown 1
for x in 100 200 300 400 470; do xdotool mousemove --window "$window" $x 18; sleep 0.05; done
xdotool mouseup 1
xdotool key ctrl+c
wait_for_copy ""
[ "$copied" = "hello desktop world" ] || fail "the drag copied '$copied'"

# One-touch: Enter presses where the pointer is, the arrows move it by 5
# pixels, Enter again releases; the pointer is seen moving on the desktop.
xdotool mousemove --window "$window" 4 16
sleep 0.2
xdotool key Return Right Right Right Right Return ctrl+c
wait_for_copy "hello desktop world"
# The view moved the pointer before it took Ctrl+C.
moved=$(xdotool getmouselocation --shell | sed -n 's/^X=//p')
case "$copied" in
  hel*) ;;
  *) fail "the keypad copied '$copied'" ;;
esac
origin=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^X=//p')
[ "$((moved - origin))" -ge 40 ] || fail "the pointer did not move on the desktop ($moved, window at $origin)"

kill "$pid"
echo "ok"
