#!/bin/sh
# The page book of docs/pictures (every page code) compiled by bookcompile,
# its pictures made by mediagen, and its first page drawn by render-entry.
# Usage: render_page_test.sh BIN_FOLDER DOCS_PICTURES SCRATCH
set -e
bin="$1"; docs="$2"; scratch="$3"
rm -rf "$scratch" && mkdir -p "$scratch"
"$bin/bookcompile" "$docs/page-book.txt" "$scratch/Pages.ebd"
"$bin/mediagen" bmp "$scratch/scene.bmp" 24 60 40
"$bin/mediagen" bmp "$scratch/picture7.bmp" 8 40 24 core
"$bin/mediagen" bmp "$scratch/outside.bmp" 24 60 40
WORDSEEK_DISPLAY=headless "$bin/render-entry" --book "$scratch/Pages.ebd" --page 0 --height 0 --out "$scratch/page.png"
WORDSEEK_DISPLAY=headless "$bin/render-entry" --book "$scratch/Pages.ebd" --page 1 --height 0 --out "$scratch/page1.png"
test -s "$scratch/page.png" && test -s "$scratch/page1.png"
