// The selection as plain text: the 8-bit form of viewGetMark and the UTF-16
// form the clipboard gets. Only visible text, link and phonetic elements
// contribute, each with its selected bytes.
#pragma once

#include <string>

#include "element_model.h"

namespace entryview {

// Bytes viewGetMark needs (no NUL): the selected bytes of the contributing
// elements. Never less than what plainMark writes.
int plainMarkSize(const ElementModel& model);

// Writes the 8-bit form into buffer[0 .. size - 1] with its NUL; returns the
// bytes written before the NUL. Phonetic pairs of the glyph code set become
// one space each. Each element's copy is cut to the room left on a
// character boundary, so no character is ever split.
int plainMark(const ElementModel& model, char* buffer, int size);

// The UTF-16 form: text and link elements converted with their font's code
// page, phonetic elements as IPA text.
std::u16string unicodeMark(const ElementModel& model);

// The visible text of the whole entry in the same UTF-16 form, each line
// break shown as " | ", at most `limit` characters: what the view's window
// answers to WM_GETTEXT, so that a test driver's window description shows
// what the reader sees.
std::u16string shownText(const ElementModel& model, std::size_t limit);

// Whether a lead and trail byte form a code of the phonetic glyph set.
bool isPhoneticCodePair(unsigned char lead, unsigned char trail);

// The selected bytes of an element, or empty.
std::string_view selectedBytes(const Element& element);

}  // namespace entryview
