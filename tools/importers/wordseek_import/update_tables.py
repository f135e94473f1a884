"""The update set's decoding tables: a code for every byte value.

New-word files merged later are coded with the update set's tables, so they
must be able to code any text. Each of the three tables (single bytes, lead
bytes, trail bytes) is the full binary tree over the 256 byte values in
which a byte's code is its own eight bits, most significant first: any
encoder can produce it without a frequency count.

File layout (the decoding-table file of the dictionary engine): three u16
byte sizes, then the three tables as arrays of u16 nodes. An inner node i
moves to node i+1 on a 1 bit and to the node its value names on a 0 bit; a
node of value 0x200 or more is a leaf for its low byte.

    python3 -m wordseek_import.update_tables OUTPUT.dec
"""
from __future__ import annotations

import struct
import sys

LEAF = 0x200


def identity_tree() -> list[int]:
    """Nodes of the tree in which byte b is coded as its eight bits."""
    nodes: list[int] = []

    def build(low: int, high: int) -> None:  # symbols low..high-1
        if high - low == 1:
            nodes.append(LEAF | low)
            return
        at = len(nodes)
        nodes.append(0)
        middle = (low + high) // 2
        build(middle, high)      # a 1 bit: the upper half, at node at+1
        nodes[at] = len(nodes)   # a 0 bit: the lower half
        build(low, middle)

    build(0, 256)
    return nodes


def table_file() -> bytes:
    tree = struct.pack("<%dH" % len(identity_tree()), *identity_tree())
    size = len(tree)
    return struct.pack("<3H", size, size, size) + tree * 3


def decode_symbol(nodes: list[int], bits) -> int:
    """Decodes one symbol by the engine's rule, taking bits from an iterator."""
    i = 0
    while nodes[i] < LEAF:
        i = i + 1 if next(bits) else nodes[i]
    return nodes[i] & 0xFF


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print("usage: update_tables OUTPUT.dec", file=sys.stderr)
        return 2
    with open(argv[1], "wb") as f:
        f.write(table_file())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
