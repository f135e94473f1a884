#!/usr/bin/env bash
# Builds the suite with its built-in dictionaries and starts it.
# Until the lookup program WordSeek is part of the build, this opens the
# command-line lookup on the same dictionaries: type a word, get its entry.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build
bin="$root/build/bin"
if [ -x "$bin/WordSeek" ]; then
  exec "$bin/WordSeek"
fi

echo "Dictionaries in $bin/011300d2. Type a word (English or Chinese), an empty line to quit."
while IFS= read -r -e -p "word> " word && [ -n "$word" ]; do
  "$bin/wslookup" -l 2 -- "$word" || true
done
