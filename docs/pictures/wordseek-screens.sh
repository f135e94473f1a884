#!/bin/sh
# Photographs WordSeek on the headless display, on both screens: the search
# page while a word is typed, and that word's entry page.
#   docs/pictures/wordseek-screens.sh BUILD_FOLDER   (e.g. build)
# Writes wordseek-search-240.png, wordseek-entry-240.png and the -176 pair
# beside this script. The program runs in folders of its own, removed after.
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1/bin" && pwd)
drive="$bin/ws_drive"
class="Quibo 即時辭典"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export WORDSEEK_DISPLAY=headless WORDSEEK_TIME_SCALE=20 WORDSEEK_PROGRAM_DIR="$bin" \
  WORDSEEK_RUNTIME_DIR="$work/run" WORDSEEK_DATA_DIR="$work/data" WORDSEEK_CONFIG_DIR="$work/config" \
  WORDSEEK_DEVICE_ROOT="$work"

# Waits until the program's description holds the text.
. "$(dirname "$0")/drive.sh"
wait_for() { ws_wait_for "$class" "$1"; }

for screen in 240 176; do
  WORDSEEK_SCREEN=$screen "$bin/WordSeek" 2>>"$work/log" &
  pid=$!
  wait_for '[32783] "查詢"'
  "$drive" "$class" text "bank"
  wait_for 'row 0 "bank" selected'
  "$drive" "$class" key down
  sleep 0.3
  "$drive" "$class" png "$here/wordseek-search-$screen.png"
  "$drive" "$class" key enter
  wait_for '[32785] "發音"'
  sleep 0.3
  "$drive" "$class" png "$here/wordseek-entry-$screen.png"
  "$drive" "$class" close
  wait "$pid" || true
done
