"""What the importers' command lines share: writing a source that may be
xz-compressed, and running an import that ends by printing its figures."""
from __future__ import annotations

import argparse
import lzma
import sys
from typing import Callable, Protocol, TextIO


class Report(Protocol):
    def lines(self) -> list[str]: ...


def open_source(path: str) -> TextIO:
    """Opens a dictionary source for writing; a name ending ".xz" compresses."""
    opener = lzma.open if path.endswith(".xz") else open
    return opener(path, "wt", encoding="utf-8", newline="\n")


def run_and_report(name: str, run: Callable[[argparse.Namespace], Report], args: argparse.Namespace,
                   errors: tuple[type[BaseException], ...] = (OSError, ValueError)) -> int:
    """Runs the import; prints its figures (and writes them to args.report
    when given) and returns 0, or prints the error and returns 1."""
    try:
        report = run(args)
    except errors as error:
        print("%s: %s" % (name, error), file=sys.stderr)
        return 1
    text = "\n".join(report.lines()) + "\n"
    sys.stdout.write(text)
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write(text)
    return 0
