#!/bin/sh
# setup into a scratch home folder: installs, is idempotent, the installed
# command starts the program, and uninstalling leaves no file behind.
# Usage: setup_test.sh SETUP_FOLDER SCRATCH [PROGRAM_FOLDER]
# Without PROGRAM_FOLDER (or when it has no WordSeek) a stand-in program is
# installed; with it, the installed WordSeek is started on the headless
# display and ended.
set -eu
here=$(cd "$1" && pwd); real=${3:-}
rm -rf "$2"; mkdir -p "$2"; scratch=$(cd "$2" && pwd)
mkdir -p "$scratch/medium/WordSeek/011300d2" "$scratch/home" "$scratch/elsewhere"
medium=$scratch/medium
cp "$here/setup" "$here/wordseek.svg" "$medium/"
if [ -n "$real" ] && [ -x "$real/WordSeek" ]; then
  cp -R "$real/." "$medium/WordSeek/"
else
  printf '#!/bin/sh\necho started > "$HOME/started"\n' > "$medium/WordSeek/WordSeek"
  chmod +x "$medium/WordSeek/WordSeek"
  echo dictionary > "$medium/WordSeek/011300d2/00010301.idx"
fi
export HOME="$scratch/home"
unset XDG_DATA_HOME
files() { (cd "$HOME" && find . \( -type f -o -type l \) | sort); }
check() { [ -e "$1" ] || { echo "missing: $1"; exit 1; }; }

# Started from another folder: setup finds the medium beside itself.
cd "$scratch/elsewhere"
"$medium/setup" > "$scratch/first.txt"
grep -q "installed the program folder" "$scratch/first.txt"
check "$HOME/.local/lib/wordseek/WordSeek"
check "$HOME/.local/lib/wordseek/011300d2"
check "$HOME/.local/share/applications/wordseek.desktop"
check "$HOME/.local/share/icons/hicolor/scalable/apps/wordseek.svg"
check "$HOME/.local/bin/WordSeek"
check "$HOME/.local/bin/wordseek-uninstall"
grep -q "^Exec=\"$HOME/.local/lib/wordseek/WordSeek\"$" "$HOME/.local/share/applications/wordseek.desktop"
files > "$scratch/after-first.txt"

"$medium/setup" > "$scratch/second.txt"
grep -q "updated the program folder" "$scratch/second.txt"
files > "$scratch/after-second.txt"
cmp "$scratch/after-first.txt" "$scratch/after-second.txt"

if [ -n "$real" ] && [ -x "$real/WordSeek" ]; then
  export WORDSEEK_DISPLAY=headless WORDSEEK_RUNTIME_DIR="$scratch/run"
  mkdir -p "$scratch/run"; chmod 700 "$scratch/run"
  "$HOME/.local/bin/WordSeek" & pid=$!
  sleep 2
  kill -0 "$pid"            # still running: it started
  kill "$pid"; wait "$pid" || true
else
  "$HOME/.local/bin/WordSeek"
  check "$HOME/started"; rm "$HOME/started"
fi

# The user's own words in the dictionary folder outlive an update, and an
# uninstall keeps them for the next setup.
user_words="$HOME/.local/lib/wordseek/011300d2/7F010301.idx"
kept="$HOME/.local/share/wordseek/011300d2-kept/7F010301.idx"
echo "my words" > "$user_words"
"$medium/setup" > /dev/null
[ "$(cat "$user_words")" = "my words" ] || { echo "an update lost the user's words"; exit 1; }
"$HOME/.local/bin/wordseek-uninstall" > /dev/null
[ "$(cat "$kept")" = "my words" ] || { echo "uninstalling lost the user's words"; exit 1; }
"$medium/setup" > /dev/null
[ "$(cat "$user_words")" = "my words" ] || { echo "setup did not put the user's words back"; exit 1; }
[ ! -e "$kept" ] || { echo "setup left the kept copy"; exit 1; }
rm "$user_words"

"$HOME/.local/bin/wordseek-uninstall" > "$scratch/uninstall.txt"
grep -q "removed the program folder" "$scratch/uninstall.txt"
left=$(files | grep -v '^\./\.config/wordseek/' | grep -v '^\./\.local/share/wordseek/' || true)
[ -z "$left" ] || { echo "left behind:"; echo "$left"; exit 1; }
"$medium/setup" --uninstall | grep -q "nothing to remove"
echo "setup test passed"
