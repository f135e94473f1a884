// The uncoded text of chunked records (user words and memos): the headword,
// a line feed, then the entry or memo text.
#pragma once

#include <cstddef>

#include "status.h"

namespace lexcore {

// The headword of a chunked record's text: after the first "~A" up to the
// next line feed when the text holds "~A", otherwise the part before the
// first line feed. A text without that line feed has no headword. The
// headword must be shorter than `capacity`; written NUL-terminated.
Result<size_t> plainHeadword(const char* text, size_t length, char* out, size_t capacity);

// The content of a chunked record's text: everything after the first line
// feed, shorter than `capacity`, written NUL-terminated.
Result<size_t> plainContent(const char* text, size_t length, char* out, size_t capacity);

// What plainContent would write plus 1 (the measure of a chunked record);
// fails when the text has no line feed.
Result<size_t> measurePlainContent(const char* text, size_t length);

}  // namespace lexcore
