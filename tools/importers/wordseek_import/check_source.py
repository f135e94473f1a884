"""Checks an English -> Chinese dictionary source for what the importer tidies
away: WordNet's labels left as they are ("s.", "r.", bare "n"), escapes of
other line separators ("\\r"), control characters, and a sense repeated in
its group. The build runs it on the source it compiles and fails on any.

    python3 -m wordseek_import.check_source english-chinese.src[.xz]
"""
from __future__ import annotations

import lzma
import re
import sys

_UNTIDY_LABEL = re.compile(r"^~Y(s|r|n|v|a)\.? ")
_TIDY_LABEL = re.compile(r"^~Y(n|v)\. ")
_CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f\x7f]")
_STRAY_ESCAPE = re.compile(r"(?<!\\)(\\\\)*\\\\[rt]")


def leftovers(lines) -> list[str]:
    """Descriptions of the faults found, each with its line number."""
    faults = []
    headword, senses = None, set()
    previous_blank = True
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\n")
        if not line:
            previous_blank = True
            continue
        if previous_blank:
            headword, senses = line, set()
            previous_blank = False
            continue
        where = "line %d (%s)" % (number, headword)
        if _UNTIDY_LABEL.match(line) and not _TIDY_LABEL.match(line):
            faults.append("%s: definition label %r" % (where, line[2:6]))
        if _CONTROL.search(line):
            faults.append("%s: control character" % where)
        # Phonetic codes are bytes of their own, a backslash among them.
        if not line.startswith(("~M", "~N")) and _STRAY_ESCAPE.search(line):
            faults.append("%s: escaped line separator" % where)
        if line.startswith("~#"):
            senses = set()
        elif line.startswith("~C@"):
            sense = line.split(" ", 1)[-1]
            if sense in senses:
                faults.append("%s: repeated sense %r" % (where, sense))
            senses.add(sense)
    return faults


def main(argv: list[str] | None = None) -> int:
    argv = sys.argv[1:] if argv is None else argv
    if len(argv) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    opener = lzma.open if argv[0].endswith(".xz") else open
    with opener(argv[0], "rt", encoding="utf-8") as f:
        faults = leftovers(f)
    for fault in faults[:20]:
        print("check_source: " + fault, file=sys.stderr)
    if faults:
        print("check_source: %d faults in %s" % (len(faults), argv[0]), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
