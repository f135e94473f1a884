#!/bin/sh
# Photographs WordSeek's user dictionary on the headless display, on both
# screens: the user word list with three words added through the form, and
# the keypad folder browser of "匯出" at the device root.
#   docs/pictures/user-dictionary-screens.sh BUILD_FOLDER   (e.g. build)
# Writes user-dictionary-list-240.png, user-dictionary-folders-240.png and
# the -176 pair beside this script. The program runs in folders of its own
# (its dictionary files copied there, as adding words writes them), removed
# after.
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1/bin" && pwd)
drive="$bin/ws_drive"
class="Quibo 即時辭典"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
mkdir -p "$work/device/My Documents" "$work/device/Storage Card" "$work/device/Windows"
export WORDSEEK_DISPLAY=headless WORDSEEK_TIME_SCALE=20 WORDSEEK_PROGRAM_DIR="$work/program" \
  WORDSEEK_RUNTIME_DIR="$work/run" WORDSEEK_DATA_DIR="$work/data" WORDSEEK_CONFIG_DIR="$work/config" \
  WORDSEEK_DEVICE_ROOT="$work/device"

# Waits until the program's description holds the text.
. "$(dirname "$0")/drive.sh"
wait_for() { ws_wait_for "$class" "$1"; }

# Adds a word through the form and answers "自建成功！".
add_word() {
  "$drive" "$class" key soft1
  wait_for '[32838] "確定"'
  "$drive" "$class" text "$1"
  "$drive" "$class" key down
  "$drive" "$class" text "$2"
  "$drive" "$class" key soft1
  wait_for '自建成功'
  "$drive" "$class" key enter
  "$drive" "$class" key soft2
  wait_for "\"$1\""
}

for screen in 240 176; do
  rm -rf "$work/program" "$work/data" "$work/config"
  mkdir -p "$work/program/011300d2"
  for f in "$bin/011300d2"/*; do
    case "$(basename "$f")" in
      00*.dat) ln -s "$f" "$work/program/011300d2/" ;;
      *) cp "$f" "$work/program/011300d2/" ;;
    esac
  done
  WORDSEEK_SCREEN=$screen "$bin/WordSeek" 2>>"$work/log" &
  pid=$!
  wait_for '[32783] "查詢"'
  "$drive" "$class" key soft2 1
  wait_for '[32808] "新增"'
  add_word "keypadding" "typing on a phone keypad"
  add_word "softkeyed" "chosen with a soft key"
  add_word "wordseeker" "one who looks words up"
  "$drive" "$class" key up
  sleep 0.3
  "$drive" "$class" png "$here/user-dictionary-list-$screen.png"
  "$drive" "$class" key soft2 5
  wait_for '"My Documents"'
  "$drive" "$class" key down
  sleep 0.3
  "$drive" "$class" png "$here/user-dictionary-folders-$screen.png"
  "$drive" "$class" close
  wait "$pid" || true
done
