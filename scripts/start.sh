#!/usr/bin/env bash
# Builds the suite with its built-in dictionaries and starts the lookup
# program WordSeek on the desktop. Without a desktop session (no DISPLAY or
# WAYLAND_DISPLAY) it says so and opens the command-line lookup on the same
# dictionaries instead: type a word, get its entry.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build
bin="$root/build/bin"
if [ -x "$bin/WordSeek" ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$bin/WordSeek"
  fi
  echo "No desktop session (DISPLAY and WAYLAND_DISPLAY are not set): WordSeek needs one."
  echo "Opening the command-line lookup instead."
fi

echo "Dictionaries in $bin/011300d2. Type a word (English or Chinese), an empty line to quit."
while IFS= read -r -e -p "word> " word && [ -n "$word" ]; do
  "$bin/wslookup" -l 2 -- "$word" || true
done
