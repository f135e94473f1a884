#!/usr/bin/env bash
# Builds the suite with its built-in dictionaries and starts the lookup program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build
bin="$root/build/bin"
if [ -x "$bin/WordSeek" ]; then
  exec "$bin/WordSeek"
fi
echo "Built into $bin:"
ls "$bin"
