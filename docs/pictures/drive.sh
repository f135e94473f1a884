# Shell helpers for the scripts that drive a program on the headless display
# and photograph it; sourced, with $drive naming ws_drive.

# ws_wait_for CLASS TEXT: waits (about ten seconds) until the description of
# the program with window class CLASS holds TEXT; fails with a message else.
ws_wait_for() {
  for _ in $(seq 200); do
    if "$drive" "$1" describe 2>/dev/null | grep -qF -- "$2"; then return 0; fi
    sleep 0.05
  done
  echo "$(basename "$0"): $1 never showed $2" >&2
  return 1
}
