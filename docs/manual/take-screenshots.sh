#!/bin/sh
# Takes the manual's pictures (docs/manual/pictures/) from the headless
# display, so they follow the programs as they change:
#   docs/manual/take-screenshots.sh BUILD_FOLDER      (e.g. build)
# The programs run in scratch folders of their own, removed afterwards; the
# notebook's words come in through WordBook's own import.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/pictures"
bin=$(cd "$1/bin" && pwd)
drive="$bin/ws_drive"
seek="Quibo 即時辭典" book=Quibo_WordNote speech=QUIBO__SMARPHONE10
scratch=$(mktemp -d)
pids=""
# The programs are asked to end first, so that the speech host, which
# WordSeek started, ends with it.
trap 'for c in "$seek" "$book"; do "$drive" "$c" close 2>/dev/null || true; done; sleep 1
      for p in $pids; do kill "$p" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT
mkdir -p "$out" "$scratch/device" "$scratch/run"
chmod 700 "$scratch/run"
export WORDSEEK_DISPLAY=headless WORDSEEK_TIME_SCALE=20 WORDSEEK_SCREEN=240 WORDSEEK_PROGRAM_DIR="$bin" \
  WORDSEEK_RUNTIME_DIR="$scratch/run" WORDSEEK_DATA_DIR="$scratch/data" WORDSEEK_CONFIG_DIR="$scratch/config" \
  WORDSEEK_DEVICE_ROOT="$scratch/device"

# wait_for CLASS TEXT: until the program's description holds the text.
. "$(dirname "$0")/../pictures/drive.sh"
wait_for() { ws_wait_for "$1" "$2" || exit 1; }
# key CLASS NAME...: keys, then a moment for the screen to settle.
key() { c=$1; shift; "$drive" "$c" key "$@"; sleep 0.4; }
shot() { sleep 0.3; "$drive" "$1" png "$out/$2.png"; echo "took $2.png"; }

"$bin/WordSeek" 2>>"$scratch/log" & pids="$pids $!"
wait_for "$seek" '[32783] "查詢"'
shot "$seek" search-empty
"$drive" "$seek" text "bank"
wait_for "$seek" 'row 0 "bank" selected'
shot "$seek" search-typing
key "$seek" soft2
shot "$seek" search-menu
key "$seek" back
key "$seek" enter
wait_for "$seek" '[32785] "發音"'
shot "$seek" entry
key "$seek" soft2
shot "$seek" entry-menu
key "$seek" 1
shot "$seek" entry-more
key "$seek" back
key "$seek" back
# Into the notebook: "加入生字筆記".
key "$seek" soft2 6
key "$seek" right
shot "$seek" entry-next
key "$seek" enter
# Chinese first: the Chinese-keyed table.
key "$seek" backspace backspace backspace backspace
"$drive" "$seek" text "銀行"
sleep 0.5
shot "$seek" search-chinese
key "$seek" enter
wait_for "$seek" '[32785] "發音"'
shot "$seek" entry-chinese
# The history list, from the entry page's menu (no "更多" here).
key "$seek" soft2 4
wait_for "$seek" 'row 1 "bank account"'
shot "$seek" history
key "$seek" soft2 3
key "$seek" enter
wait_for "$seek" '[32783] "查詢"'
# The voice settings, shown by the speech host (English first again).
key "$seek" backspace backspace
"$drive" "$seek" text "spell"
wait_for "$seek" 'row 0 "spell" selected'
key "$seek" soft2 3
wait_for Dialog '語音設置'
shot Dialog voice-settings
key Dialog soft2
shot Dialog voice-settings-menu
key Dialog 3
# The about box.
key "$seek" soft2 5
wait_for Dialog '關於'
shot Dialog about
key Dialog soft1

# WordSeek saves the notebook word it added as it ends. WordBook then runs
# in real time, so the quiz's countdown shows as the user sees it.
"$drive" "$seek" close
wait $pids
pids=""
WORDSEEK_TIME_SCALE=1 "$bin/WordBook" 2>>"$scratch/log" & pids="$!"
wait_for "$book" 'row 0 "bank"'
shot "$book" notebook-list
key "$book" soft2
shot "$book" notebook-menu
key "$book" back
key "$book" soft1
wait_for "$book" '[32802] "發音"'
shot "$book" notebook-detail
key "$book" soft2 3
wait_for "$book" '[32778] "查詢"'
key "$book" soft2 2
wait_for Dialog '測驗設定'
shot Dialog quiz-settings
key Dialog down down space down space
key Dialog soft1
wait_for "$book" '[32778] "查詢"'
key "$book" soft2 3
wait_for "$book" '[32810] "確定"'
sleep 2.2
shot "$book" quiz
"$drive" "$book" text "bonk"
key "$book" soft1
shot "$book" quiz-wrong
"$drive" "$book" close
wait $pids
pids=""
# The launcher's picture is taken by its own test (install_test).
cp "$here/../pictures/launcher.png" "$out/launcher.png"
echo done
