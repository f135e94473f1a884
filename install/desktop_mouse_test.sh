#!/bin/sh
# Drives the launcher on a real X display (Xvfb) with the real pointer from
# xdotool: the frameless window has the picture's size, a click on the
# install button starts setup from the launcher's folder, a click on the
# close button ends it. Skips (77) when xvfb-run or xdotool is missing.
#   desktop_mouse_test.sh INSTALL SCRATCH
set -u
launcher=$1 scratch=$2
if [ -z "${WS_INSIDE_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || { echo "skipped: needs xvfb-run and xdotool"; exit 77; }
  rm -rf "$scratch" && mkdir -p "$scratch/run" "$scratch/medium" && chmod 700 "$scratch/run" || exit 1
  WS_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

medium="$scratch/medium"
cp "$launcher" "$medium/Install" || exit 1
printf '#!/bin/sh\necho started > "%s/setup.log"\n' "$medium" > "$medium/setup"
chmod 700 "$medium/setup"
export WORDSEEK_DISPLAY=sdl WORDSEEK_RUNTIME_DIR="$scratch/run" WORDSEEK_CONFIG_DIR="$scratch/config" \
  WORDSEEK_DATA_DIR="$scratch/data"
# Started from elsewhere: the launcher must find setup beside itself.
cd "$scratch" && "$medium/Install" >"$scratch/install.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; cat "$scratch/install.log"; exit 1; }

window=$(xdotool search --sync --onlyvisible --name "^WordSeek$" | head -n 1) || fail "no desktop window"
geometry=$(xdotool getwindowgeometry "$window") || fail "no geometry"
echo "$geometry" | grep -q "Geometry: 548x307" || fail "not the picture's size: $geometry"

# Clicks at points of the window: the install button, then close. The
# waits after them are long: a loaded machine may take seconds to start setup.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" && sleep 0.2 && xdotool mousedown 1 && sleep 0.1 && xdotool mouseup 1
}
click_at 300 60
i=0
while [ ! -s "$medium/setup.log" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$medium/setup.log" ] || fail "setup was not started"
kill -0 "$pid" 2>/dev/null || fail "the launcher ended after starting setup"

click_at 519 13
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 "$pid" 2>/dev/null && fail "the close button did not end it"
wait "$pid" || fail "ended with a failure"
echo "ok"
