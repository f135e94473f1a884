#!/bin/sh
# The installation medium as a user gets it: the tarball unpacked into a
# scratch folder holds the launcher, setup, the manual and the program
# folder; the launcher's manual button opens the manual; setup installs into
# a scratch home; the installed WordSeek starts on the headless display and
# ends with SpeechHost; uninstalling leaves none of it behind.
# Usage: medium_test.sh CMAKE BUILD_FOLDER TARBALL SCRATCH
set -eu
cmake=$1 build=$(cd "$2" && pwd) tarball=$3
rm -rf "$4"; mkdir -p "$4"; scratch=$(cd "$4" && pwd)
drive="$build/bin/ws_drive"
fail() { echo "medium test: $*" >&2; exit 1; }
pid=0
trap '[ "$pid" -gt 0 ] && kill "$pid" 2>/dev/null' EXIT

"$cmake" --build "$build" --target medium > "$scratch/make.log" 2>&1 || { cat "$scratch/make.log"; fail "the medium was not made"; }
mkdir "$scratch/unpacked"
tar -C "$scratch/unpacked" -xzf "$tarball"
medium=$(echo "$scratch"/unpacked/*)
[ -d "$medium" ] || fail "the tarball holds no medium folder"

for f in Install setup wordseek.svg manual/index.html manual/manual.css \
         WordSeek/WordSeek WordSeek/WordBook WordSeek/SpeechHost WordSeek/wslookup \
         WordSeek/libLexCore.so WordSeek/011300d2/Kelo.ebd WordSeek/011300d2/00010301.idx; do
  [ -e "$medium/$f" ] || fail "the medium has no $f"
done
for f in ws_drive lexcompile bookcompile platform_demo; do
  [ ! -e "$medium/WordSeek/$f" ] || fail "the medium carries the build tool $f"
done
# Every picture the manual shows is on the medium.
for picture in $(grep -o 'src="[^"]*"' "$medium/manual/index.html" | sed 's/^src="//; s/"$//'); do
  [ -f "$medium/manual/$picture" ] || fail "the manual shows $picture, which is not on the medium"
done
# The programs find their libraries wherever the medium is unpacked.
for p in Install WordSeek/WordSeek WordSeek/WordBook WordSeek/SpeechHost WordSeek/wslookup; do
  if ldd "$medium/$p" | grep -q 'not found'; then ldd "$medium/$p"; fail "$p misses a library"; fi
done

mkdir -m 700 "$scratch/run"
mkdir "$scratch/home" "$scratch/elsewhere"
export HOME="$scratch/home" WORDSEEK_DISPLAY=headless WORDSEEK_RUNTIME_DIR="$scratch/run" WORDSEEK_TIME_SCALE=20
unset XDG_DATA_HOME XDG_CONFIG_HOME WORDSEEK_PROGRAM_DIR WORDSEEK_DATA_DIR WORDSEEK_CONFIG_DIR WORDSEEK_DEVICE_ROOT

# wait_for CLASS TEXT: until the program's description holds the text.
wait_for() {
  i=0
  until "$drive" "$1" describe 2>/dev/null | grep -qF -- "$2"; do
    i=$((i + 1)); [ $i -lt 400 ] || fail "$1 never showed $2"
    sleep 0.05
  done
}
# ends PID: the process ends within twenty seconds.
ends() {
  i=0
  while kill -0 "$1" 2>/dev/null; do
    i=$((i + 1)); [ $i -lt 400 ] || { kill "$1"; fail "process $1 did not end"; }
    sleep 0.05
  done
  wait "$1" || fail "process $1 ended with status $?"
  pid=0
}

# The launcher, started from another folder, opens the manual beside itself.
opener="$scratch/opener"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened.txt"\n' "$scratch" > "$opener"
chmod +x "$opener"
cd "$scratch/elsewhere"
WORDSEEK_OPEN_COMMAND="$opener" "$medium/Install" 2> "$scratch/install.log" & pid=$!
wait_for Dialog 'Dialog "WordSeek" visible'
"$drive" Dialog press 300 160
"$drive" Dialog release 300 160
# The PDF when the medium has one, else the HTML; the opener's line is
# waited for whole.
manual="$medium/manual/index.html"
[ ! -f "$medium/Quibo.pdf" ] || manual="$medium/Quibo.pdf"
i=0
until grep -qx "$manual" "$scratch/opened.txt" 2>/dev/null; do
  i=$((i + 1)); [ $i -lt 400 ] || fail "the launcher opened $(cat "$scratch/opened.txt" 2>/dev/null), not $manual"
  sleep 0.05
done
"$drive" Dialog close
ends "$pid"

"$medium/setup" > "$scratch/setup.txt"
grep -q "installed the program folder" "$scratch/setup.txt" || fail "setup said: $(cat "$scratch/setup.txt")"
installed="$HOME/.local/lib/wordseek"
"$installed/wslookup" bank > "$scratch/lookup.txt" || fail "the installed wslookup failed"
grep -q '^bank' "$scratch/lookup.txt" || fail "the installed wslookup did not find bank"

class="Quibo 即時辭典"
"$HOME/.local/bin/WordSeek" 2> "$scratch/wordseek.log" & pid=$!
wait_for "$class" '[32783] "查詢"'
"$drive" "$class" text bank
wait_for "$class" 'row 0 "bank" selected'
"$drive" QUIBO__SMARPHONE10 describe > /dev/null 2>&1 || fail "WordSeek did not start SpeechHost"
"$drive" "$class" close
ends "$pid"
# SpeechHost, started by WordSeek, ends with it.
i=0
while for p in /proc/[0-9]*; do readlink "$p/exe"; done 2>/dev/null | grep -qF "$installed/"; do
  i=$((i + 1)); [ $i -lt 400 ] || fail "a program of the installed folder still runs"
  sleep 0.05
done

"$HOME/.local/bin/wordseek-uninstall" > "$scratch/uninstall.txt"
left=$(cd "$HOME" && find . \( -type f -o -type l \) | grep -v '^\./\.config/wordseek/' | grep -v '^\./\.local/share/wordseek/' || true)
[ -z "$left" ] || fail "uninstalling left behind: $left"
echo "medium test passed"
