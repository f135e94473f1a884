#!/bin/sh
# Takes the WordBook pictures of docs/pictures/ on the headless display, in
# both screen geometries: the file browser, the word list, a quiz question
# with its countdown and hint, and the quiz settings dialog. The words come in through the
# program's own import, from a word list written here.
# Usage: docs/pictures/wordbook-screens.sh BUILD_FOLDER   (e.g. build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1/bin" && pwd)
drive="$bin/ws_drive"
scratch=$(mktemp -d)
trap '[ "$pid" -gt 0 ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
pid=0

key() { "$drive" Quibo_WordNote key "$@"; sleep 0.3; }
. "$(dirname "$0")/drive.sh"
wait_for() { ws_wait_for Quibo_WordNote "$1" || exit 1; }

for width in 240 176; do
  root="$scratch/$width"
  mkdir -p "$root/device/My Documents" "$root/run"
  chmod 700 "$root/run"
  printf 'apple\r\nbank\r\nlemon\r\npear\r\nvocabulary\r\n' >"$root/device/words.txt"
  WORDSEEK_DISPLAY=headless WORDSEEK_SCREEN=$width WORDSEEK_RUNTIME_DIR="$root/run" \
    WORDSEEK_DATA_DIR="$root/data" WORDSEEK_CONFIG_DIR="$root/config" WORDSEEK_DEVICE_ROOT="$root/device" \
    "$bin/WordBook" 2>"$root/log" &
  pid=$!
  export WORDSEEK_RUNTIME_DIR="$root/run"
  wait_for 'softkeys of Quibo_WordNote'
  # Import the list: "匯入", the file, OK, then the success message.
  key soft2 7; wait_for 'row 2 "words.txt"'
  "$drive" Quibo_WordNote png "$here/wordbook-browser-$width.png"
  key down down enter; sleep 0.3; key soft1; sleep 0.3; key soft1
  wait_for 'row 4 "vocabulary"'
  key down down
  "$drive" Quibo_WordNote png "$here/wordbook-list-$width.png"

  # The settings: first-letter and length hints on, then OK.
  key soft2 2; wait_for 'EDIT "10"'
  "$drive" Quibo_WordNote png "$here/wordbook-settings-$width.png"
  key down down space down space; key soft1
  wait_for 'row 0 "apple"'

  # A quiz question two seconds into its countdown.
  key soft2 3; wait_for '"確定"'
  sleep 2.2
  "$drive" Quibo_WordNote png "$here/wordbook-quiz-$width.png"
  "$drive" Quibo_WordNote close
  wait "$pid" || true
  pid=0
done
