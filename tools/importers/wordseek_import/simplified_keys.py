"""The table that turns a Simplified-Chinese search key into the Traditional
characters of the Chinese -> English headwords (data/simplified-keys.txt).

Characters: every CJK character run once through OpenCC's s2t conversion;
those it changes, into a character of code page 950, are kept. Words:
CC-CEDICT's simplified and traditional headwords where the characters alone
would give another word (头发 -> 頭髮, not 頭發). The lookup programs compile
the table in (common/simplified_keys) and convert a key before searching.

    python3 -m wordseek_import.simplified_keys --cedict all.js --output data/simplified-keys.txt
    python3 -m wordseek_import.simplified_keys --cpp data/simplified-keys.txt table.cc
"""
from __future__ import annotations

import argparse
import sys

from . import big5, cedict, opencc

CHARACTER_RANGES = ((0x3400, 0x4DBF), (0x4E00, 0x9FFF))
CONFIG = "s2t.json"
MAX_WORD = 8


def character_pairs(convert=opencc.to_traditional) -> dict[str, str]:
    chars = [chr(c) for low, high in CHARACTER_RANGES for c in range(low, high + 1)]
    converted = convert(chars, CONFIG)
    return {s: t for s, t in zip(chars, converted)
            if s != t and len(t) == 1 and big5.is_big5(t)}


def word_pairs(readings: list[cedict.Reading], characters: dict[str, str]) -> dict[str, str]:
    """Simplified word -> traditional word, where converting each character
    gives another word; the first reading wins when a word has several."""
    out: dict[str, str] = {}
    for r in readings:
        simp, trad = r.simplified, r.traditional
        if len(simp) < 2 or len(simp) > MAX_WORD or len(simp) != len(trad) or simp in out:
            continue
        if not big5.is_big5_headword(trad):
            continue
        by_character = "".join(characters.get(c, c) for c in simp)
        if by_character != trad:
            out[simp] = trad
    return out


def write_table(path: str, characters: dict[str, str], words: dict[str, str]) -> None:
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Simplified -> Traditional search keys, made by tools/importers from OpenCC's\n"
                "# s2t conversion (characters) and CC-CEDICT's headwords (words); see\n"
                "# docs/data.md. One pair a line: simplified TAB traditional.\n")
        for simp in sorted(characters):
            f.write("%s\t%s\n" % (simp, characters[simp]))
        for simp in sorted(words):
            f.write("%s\t%s\n" % (simp, words[simp]))


def read_table(lines) -> tuple[dict[str, str], dict[str, str]]:
    """(characters, words) of a table's lines; raises ValueError on a bad line."""
    characters, words = {}, {}
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2 or not fields[0] or len(fields[0]) != len(fields[1]):
            raise ValueError("simplified keys: line %d is not 'simplified<TAB>traditional'" % number)
        (characters if len(fields[0]) == 1 else words)[fields[0]] = fields[1]
    return characters, words


def _literal(text: str) -> str:
    return 'U"%s"' % "".join(c if c.isascii() and c.isalnum() else "\\U%08X" % ord(c)
                             for c in text)


def write_cpp(table_path: str, out_path: str) -> None:
    """The table as the C++ arrays common/simplified_keys compiles in,
    each sorted by code point."""
    with open(table_path, encoding="utf-8") as f:
        characters, words = read_table(f)
    lines = ["// Generated from data/simplified-keys.txt by wordseek_import.simplified_keys.",
             '#include "simplified_keys_table.h"', "", "namespace common::simplified_keys {", "",
             "const CharacterPair kCharacters[] = {"]
    lines += ["    {0x%04X, 0x%04X}," % (ord(s), ord(t)) for s, t in sorted(characters.items())]
    lines += ["};", "const size_t kCharacterCount = sizeof kCharacters / sizeof kCharacters[0];", "",
              "const WordPair kWords[] = {"]
    lines += ["    {%s, %s}," % (_literal(s), _literal(t)) for s, t in sorted(words.items())]
    lines += ["};", "const size_t kWordCount = sizeof kWords / sizeof kWords[0];", "",
              "}  // namespace common::simplified_keys", ""]
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cedict", help="data/all.js of the cc-cedict package")
    parser.add_argument("--output", help="the table to write")
    parser.add_argument("--cpp", nargs=2, metavar=("TABLE", "SOURCE"),
                        help="write the table TABLE as the C++ source SOURCE instead")
    args = parser.parse_args(argv)
    if args.cpp:
        try:
            write_cpp(*args.cpp)
        except (OSError, ValueError) as error:
            print("simplified_keys: %s" % error, file=sys.stderr)
            return 1
        return 0
    if not args.cedict or not args.output:
        parser.error("--cedict and --output are needed (or --cpp)")
    try:
        characters = character_pairs()
        words = word_pairs(cedict.load(args.cedict), characters)
        write_table(args.output, characters, words)
    except (OSError, ValueError, opencc.ConversionError) as error:
        print("simplified_keys: %s" % error, file=sys.stderr)
        return 1
    print("simplified keys: %d characters, %d words" % (len(characters), len(words)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
