#!/bin/sh
# Lays out the installation medium and packs it.
#   make-medium.sh PROGRAM_FOLDER SOURCE_FOLDER MEDIUM_FOLDER TARBALL [WEASYPRINT]
# The medium is what the launcher and setup expect side by side:
#   Install  setup  wordseek.svg  manual/index.html  WordSeek/
# where WordSeek/ is the program folder: the programs, their libraries and
# the dictionary folder 011300d2. Given the HTML-to-PDF converter, the
# manual is also printed to "Quibo.pdf", which the launcher opens first.
# Build tools, drivers and test programs of
# the build's program folder stay off the medium.
set -eu
bin=$1 source=$2 medium=$3 tarball=$4 weasyprint=${5:-}
programs="WordSeek WordBook SpeechHost wslookup"

for p in $programs Install; do
  [ -x "$bin/$p" ] || { echo "make-medium: $bin/$p is not built" >&2; exit 1; }
done
[ -f "$bin/011300d2/Kelo.ebd" ] || { echo "make-medium: $bin/011300d2 holds no book" >&2; exit 1; }

rm -rf "$medium" "$tarball"
mkdir -p "$medium/WordSeek"
for p in $programs; do cp -p "$bin/$p" "$medium/WordSeek/"; done
cp -p "$bin"/lib*.so "$medium/WordSeek/"
cp -R "$bin/011300d2" "$medium/WordSeek/"

# The launcher finds its libraries in WordSeek/ (its run path says so).
cp -p "$bin/Install" "$medium/"
cp -p "$source/install/setup/setup" "$source/install/setup/wordseek.svg" "$medium/"
mkdir -p "$medium/manual"
cp -R "$source/docs/manual/." "$medium/manual/"
rm -f "$medium/manual/take-screenshots.sh"
if [ -n "$weasyprint" ]; then
  "$weasyprint" --quiet "$medium/manual/index.html" "$medium/Quibo.pdf"
fi

parent=$(dirname "$medium") name=$(basename "$medium")
tar -C "$parent" -czf "$tarball" "$name"
echo "medium: $medium and $tarball"
