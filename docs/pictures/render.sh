#!/bin/sh
# Renders the entry pictures of docs/entry-markup.md with render-entry.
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
