// The selection as a rich-text body fragment (viewGetMark1), and the tagged
// text that the double-click lookup sends.
//
// The fragment switches fonts by number; a receiver puts it into a document
// whose header is kRichTextHeader and closes it with "}". Every text byte is
// written as an escape, so "\", "{" and "}" never reach the receiver raw;
// phonetic glyph codes that are one of those are escaped too.
#pragma once

#include <string>
#include <string_view>

#include "element_model.h"
#include "selection.h"

namespace entryview {

inline constexpr std::string_view kRichTextHeader =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fcharset0 Quibo phonetic "
    "symbol;}{\\f1\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f2\\fcharset136 MingLiU;}{\\f3\\fcharset0 Times New "
    "Roman;}{\\f4\\fcharset128 AR MinchoL JIS;}}";

// Bytes the fragment of the current selected ranges may take (no NUL); 0
// when nothing is selected. Never less than what richTextFragment writes.
int richTextFragmentSize(const ElementModel& model);
// Writes the fragment into buffer[0 .. size - 1] with its NUL; returns the
// bytes written before the NUL. Each element's piece is cut to the room left
// between escapes, never inside one.
int richTextFragment(const ElementModel& model, char* buffer, int size);

// The 11-byte character-set tag of an element ("fcharset136" ...).
std::string_view charSetTag(const Element& element);

// The bytes of [from, to) (hidden elements included), the first contributing
// element's tag in front.
std::string taggedText(const ElementModel& model, TextPosition from, TextPosition to);

// What a double click at `at` looks up: the tag of the clicked element and
// the text from the start of the clicked word to the start of the next
// line (the end of the content on the last line). Empty when `at` is no
// text position.
std::string lookupText(const ElementModel& model, TextPosition at);

}  // namespace entryview
