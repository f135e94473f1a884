#!/usr/bin/env python3
"""Writes the seeds of entryview_page_fuzzer: a 20-byte page font block, one
page-offset byte, then a page using the codes of the book-page dialect.
Run from this folder: python3 make_seeds.py"""
import struct

def code(c):
    return bytes([0xFF, c])

def u32(v):
    return struct.pack('<I', v)

block = bytes([8 | 4, 0, 0, 136]) + u32(0) + u32(90) + u32(0) + u32(0)
attrs = bytes([1 | 4 | 32, 0, 1, 0]) + u32(0) + u32(120) + u32(0) + u32(0x123456)
extended = bytes([64 | 8, 0, 0, 0]) + u32(0) + u32(0) + u32(0) + u32(0) + b'Courier New'.ljust(32, b'\0')
pages = {
    'titles.bin': code(23) + b'Title' + code(24) + b'body' + code(10) + b'\xb0\xea' + code(9),
    'links.bin': code(13) + u32(4) + u32(2) + b'page' + code(14) + code(253) + u32(1) + u32(0) + b'book' + code(32),
    'attributes.bin': code(3) + attrs + b'styled' + code(5) + extended + b'mono' + code(4) + b'plain' + code(6),
    'pictures.bin': code(33) + b'\x00' + u32(1) + u32(2) + b'[map.bmp]' + b'cap' + code(34)
    + code(35) + b'\x20' + u32(0) + u32(0) + b'[a.bmp]' + code(249) + b'\x20\x01' + u32(5)
    + code(25) + b'<http://x text=Label>' + code(34),
    'sounds.bin': code(19) + b'\x00' + u32(4) + u32(100) + code(251) + b'\x00\x01\x00\x00\x00' + b'hear'
    + code(252) + code(17) + bytes(9) + b'btn' + code(18) + code(247) + b'abcd' + code(250),
}
for name, page in pages.items():
    with open(name, 'wb') as out:
        out.write(block + b'\x00' + page)
