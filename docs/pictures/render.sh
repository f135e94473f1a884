#!/bin/sh
# Renders the entry pictures of docs/entry-markup.md and docs/data.md with
# render-entry; the data-* pictures need the built dictionaries (target
# wordseek_data) in BUILD_FOLDER/bin/011300d2.
# Usage: docs/pictures/render.sh BUILD_FOLDER   (e.g. build)
set -e
here=$(dirname "$0")
tool="$1/bin/render-entry"
# record at 240 pixels: every block open but the second, which is folded.
"$tool" --markup "$here/record.entry" --height 0 --click 114,142 --zoom 2 --out "$here/record-240.png"
# light at 176 pixels: Chinese senses wrapping; the second block folded.
"$tool" --markup "$here/light.entry" --width 176 --height 0 --click 90,182 --zoom 2 --out "$here/light-176.png"
# record on a 176 x 220 view, blocks open, scrolled down three steps (60 pixels).
"$tool" --markup "$here/record.entry" --width 176 --height 220 --offset 60 --zoom 2 --out "$here/record-176-scrolled.png"
# The other dialects.
"$tool" --markup "$here/t5.entry" --kind 5 --height 0 --zoom 2 --out "$here/t5-240.png"
"$tool" --markup "$here/t4.entry" --kind 4 --height 0 --zoom 2 --out "$here/t4-240.png"
"$tool" --markup "$here/t2.entry" --kind 2 --source 4 --target 1 --code-page 932 --height 0 --zoom 2 --out "$here/t2-240.png"
"$tool" --markup "$here/l3.entry" --kind 3 --source 4 --target 3 --code-page 932 --height 0 --zoom 2 --out "$here/l3-240.png"
# A selection made by a drag, and a search match.
"$tool" --markup "$here/record.entry" --height 160 --drag 10,70,150,100 --zoom 2 --out "$here/record-drag-selected.png"
"$tool" --markup "$here/light.entry" --height 160 --search Airy --zoom 2 --out "$here/light-search.png"
# Built-in entries: English-Chinese with examples open and folded, a word
# form that leads to its base word, and Chinese-English entries with two
# readings and with Zhuyin of the Taiwan reading.
export WORDSEEK_PROGRAM_DIR="$1/bin"
"$tool" --word lead --dictionary 0x00010301 --height 0 --zoom 2 --out "$here/data-lead.png"
"$tool" --word good --dictionary 0x00010301 --height 0 --collapsed --zoom 2 --out "$here/data-good-folded.png"
"$tool" --word went --dictionary 0x00010301 --height 0 --zoom 2 --out "$here/data-went.png"
"$tool" --word present --dictionary 0x00010301 --height 0 --collapsed --zoom 2 --out "$here/data-present.png"
"$tool" --word 好 --dictionary 0x00010103 --source 3 --target 1 --height 0 --zoom 2 --out "$here/data-hao.png"
"$tool" --word 星期 --dictionary 0x00010103 --source 3 --target 1 --height 0 --zoom 2 --out "$here/data-xingqi.png"

# A page of a page book (docs/pictures/page-book.txt, every page code), with
# pictures made by mediagen beside the book.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1/bin/bookcompile" "$here/page-book.txt" "$scratch/Pages.ebd"
"$1/bin/mediagen" bmp "$scratch/scene.bmp" 24 60 40
"$1/bin/mediagen" bmp "$scratch/picture7.bmp" 8 40 24 core
"$tool" --book "$scratch/Pages.ebd" --page 0 --height 0 --zoom 2 --out "$here/page-book.png"
# An entry with store images, through our PicStore named by the registry.
mkdir -p "$scratch/picstore" "$scratch/config"
cp "$1/bin/libPicStore.so" "$scratch/picstore/"
printf 'birds 3 320 240\n' > "$scratch/picstore/PicStore.sets"
printf 'wordseek-registry 1\nkey "HKEY_LOCAL_MACHINE\\\\Software\\\\Marvolen\\\\QuiboImg\\\\1.0\\\\InstallInfo"\nstring "Path" "%s"\n' \
  "$scratch/picstore" > "$scratch/config/registry"
WORDSEEK_CONFIG_DIR="$scratch/config" "$tool" --markup "$here/store-images.entry" --height 0 --zoom 2 \
  --out "$here/store-images.png"
