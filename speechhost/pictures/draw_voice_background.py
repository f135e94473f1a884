#!/usr/bin/env python3
"""Draws the voice settings dialog's background picture (bitmap 103).

A 240 x 320 24-bit bitmap, stretched over the dialog at both screen sizes:
a soft blue-to-ivory fall and faint sound waves spreading from the lower
right corner. Nothing in it is placed behind a control: the rows sit at
other heights of the picture at each size.

    python3 draw_voice_background.py voice_background.bmp
"""
import math
import struct
import sys

WIDTH, HEIGHT = 240, 320
TOP = (0xDC, 0xE9, 0xF5)      # pale sky
BOTTOM = (0xF7, 0xF7, 0xEF)   # ivory
WAVE = (0xB8, 0xCF, 0xE6)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def pixel(x, y):
    colour = mix(TOP, BOTTOM, y / (HEIGHT - 1))
    # Three waves round a point below the lower right corner.
    distance = math.hypot(x - 250, y - 330)
    for radius in (60, 95, 130):
        closeness = abs(distance - radius)
        if closeness < 2.5:
            colour = mix(colour, WAVE, (2.5 - closeness) / 2.5 * 0.7)
    return colour


def bitmap():
    row_bytes = (WIDTH * 3 + 3) // 4 * 4
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        rows.append(bytes(row))
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    return header + info + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(bitmap())
