// The keyword order of page books (kinds 2 and 4) and its match rule.
//
// compareKeywords orders NUL-terminated 8-bit strings: leading spaces are
// ignored; single bytes below 0x80 compare case-insensitively and sort before
// double-byte characters (lead byte 0x80 or above, compared as byte pairs);
// an "@" or the end closes the text part (spaces before it ignored), and the
// decimal homograph number after "@" decides between equal texts. Keywords
// differing only in letter case are equal: there is no tie-break. A null
// string equals a string of spaces and sorts before anything else.
#pragma once

#include <string>

namespace bookcore {

// < 0, 0 or > 0 as a sorts before, with or after b.
int compareKeywords(const char* a, const char* b);

// 0 when the keyword matches the key: compares equal to it, or is longer
// than 2 bytes, ends with "@1" and compares equal once that "@1" and the
// spaces before it are removed (the first homograph is found by the bare
// word). Otherwise compareKeywords(keyword, key).
int matchKeyword(const std::string& keyword, const std::string& key);

}  // namespace bookcore
