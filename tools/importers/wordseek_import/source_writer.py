"""Writing the dictionary compiler's source format (docs/dictionary-source.md).

UTF-8 text; a header block of directives, then one block per entry (the
headword line, then the stored lines), blocks separated by a blank line. The
backslash is the format's escape character.
"""
from __future__ import annotations

from typing import Callable, Iterable, TextIO


class SourceError(ValueError):
    pass


def escape(text: str) -> str:
    return text.replace("\\", "\\\\")


def _headword(text: str) -> str:
    # A first line starting with '!' would be read as a directive.
    text = escape(text)
    return "\\x21" + text[1:] if text.startswith("!") else text


def raw_escapes(encode: Callable[[str], bytes | None]) -> Callable[[str], str]:
    """A line writer that stores every non-ASCII character as the raw bytes
    that `encode` gives it (\\xHH escapes), so that the compiler keeps them
    unconverted: for bytes that no code page conversion gives. Text that is
    simply in another code page than the explanation language's is better
    written as it reads, with write_source's text_code_page."""
    def write(line: str) -> str:
        out = []
        for ch in escape(line):
            if ch.isascii():
                out.append(ch)
                continue
            data = encode(ch)
            if data is None:
                raise SourceError("character %r has no bytes in the target code page" % ch)
            out.append("".join("\\x%02X" % b for b in data))
        return "".join(out)
    return write


def phonetic_pairs_writer(mark: str, prefix: int = 0xFA) -> Callable[[str], str]:
    """A line writer that stores each `mark` and the character after it as
    the raw bytes `prefix` and that character's code (\\xFA\\x60), and
    escapes the rest as usual."""
    def write(line: str) -> str:
        out = []
        pieces = line.split(mark)
        out.append(escape(pieces[0]))
        for piece in pieces[1:]:
            if not piece or ord(piece[0]) > 0x7F:
                raise SourceError("a phonetic mark without an ASCII code after it")
            out.append("\\x%02X\\x%02X" % (prefix, ord(piece[0])) + escape(piece[1:]))
        return "".join(out)
    return write


def write_source(out: TextIO, dictionary_id: int, entries: Iterable[tuple[str, list[str]]],
                 comments: Iterable[str] = (),
                 write_line: Callable[[str], str] = escape,
                 text_code_page: int | None = None) -> int:
    """Writes a header for dictionary_id and every (headword, lines) entry;
    returns the number of entries. write_line turns a line into its source
    form (escape by default; see raw_escapes). text_code_page, when given,
    is the code page the compiler converts the entry lines to instead of
    the explanation language's (950 for the Big5 text of a Chinese-keyed,
    English-explained dictionary). Raises SourceError for an entry that the
    format cannot hold (an empty line, a line starting '~!', a line break
    inside a line)."""
    for comment in comments:
        out.write("# %s\n" % comment)
    out.write("!dictionary 0x%08X\n" % dictionary_id)
    if text_code_page is not None:
        out.write("!text-code-page %d\n" % text_code_page)
    count = 0
    for headword, lines in entries:
        for line in [headword, *lines]:
            if not line or "\n" in line or "\r" in line:
                raise SourceError("entry %r: empty line or line break inside a line" % headword)
            if line.startswith("~!"):
                raise SourceError("entry %r: a line may not start with ~!" % headword)
        out.write("\n" + _headword(headword) + "\n")
        written = [write_line(line) for line in lines]
        if written and written[-1].endswith("\\x7E"):
            # A raw double-byte character whose trail byte is 0x7E would end
            # the record with what reads as a lone '~'; a space keeps it whole.
            written[-1] += " "
        for line in written:
            out.write(line + "\n")
        count += 1
    return count
