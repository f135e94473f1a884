/*
 * Turns the entry's visible text elements into plain text, either as 8-bit bytes for a caller's
 * buffer or as UTF-16. The mark functions walk the model in order, skip elements that do not
 * contribute and take the selected bytes of the rest; shownText takes their whole text instead.
 * Phonetic elements follow their own path: glyph pairs become spaces in the 8-bit form and IPA
 * text in UTF-16. No state is kept between calls.
 */
#include "marks.h"

#include <algorithm>
#include <iterator>
#include <cstring>

#include "glyphtext/phonetic_code_table.h"
#include "gdi_text.h"
#include "platform/code_page.h"

namespace entryview {
namespace {

bool contributes(const Element& element) { return element.visible && element.isText(); }

// The phonetic code set as (lead, first trail, last trail) ranges.
struct CodeRange {
  unsigned char lead, first, last;
};
// Both trail bounds are inclusive, and the search tries the ranges one by one, so their order has
// no effect on the result.
constexpr CodeRange kPhoneticCodeRanges[] = {
    {0x88, 0x21, 0x28}, {0x88, 0x2A, 0x2A}, {0x88, 0x29, 0x29}, {0x88, 0x2B, 0x40}, {0x88, 0x5B, 0x61},
    {0x88, 0x7B, 0x7B}, {0x88, 0x7E, 0x7F}, {0x88, 0x65, 0x65}, {0x88, 0x69, 0x69}, {0x88, 0x6F, 0x6F},
    {0x88, 0x75, 0x75}, {0xEB, 0x21, 0x28}, {0xEB, 0x37, 0x3F}, {0xEB, 0x61, 0x61}, {0xEB, 0x65, 0x65},
    {0xEB, 0x69, 0x69}, {0xEB, 0x6F, 0x6F}, {0xEB, 0x75, 0x75}, {0xEB, 0x7D, 0x7E}, {0xEC, 0x46, 0x46},
    {0xEC, 0x5B, 0x5B}, {0xFA, 0x40, 0x42}, {0xFA, 0x46, 0x46}, {0xFA, 0x4E, 0x56}, {0xFA, 0x58, 0x59},
    {0xFA, 0x5B, 0x5C}, {0xFA, 0x60, 0x76}, {0xFA, 0x78, 0x7A},
};

// Bytes of the character at i of a selected run (phonetic pairs and, in a
// double-byte font, lead bytes take two).
std::size_t charAt(const Element& element, std::string_view bytes, std::size_t i) {
  const bool pairs = element.kind == ElementKind::kPhonetic || isDoubleByteCharSet(element.font.lfCharSet);
  // The bounds test makes a lead byte at the very end count as one byte, so callers can read
  // bytes[i + 1] whenever this returns 2.
  return pairs && static_cast<unsigned char>(bytes[i]) >= 0x80 && i + 1 < bytes.size() ? 2 : 1;
}

// What an element contributes to the 8-bit form, as whole characters.
std::string plainPiece(const Element& element) {
  std::string_view bytes = selectedBytes(element);
  if (element.kind != ElementKind::kPhonetic) return std::string(bytes);
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = charAt(element, bytes, i);
    // Only pairs in the code set become a space; other pairs and single bytes are copied
    // unchanged. The result is therefore never longer than the selected bytes.
    if (n == 2 && isPhoneticCodePair(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])))
      out += ' ';
    else
      out.append(bytes.substr(i, n));
    i += n;
  }
  return out;
}

// The longest prefix of `piece` of at most `room` bytes that ends on a
// character boundary.
std::size_t wholeCharacters(const Element& element, std::string_view piece, std::size_t room) {
  std::size_t end = 0;
  while (end < piece.size()) {
    const std::size_t n = element.kind == ElementKind::kPhonetic && static_cast<unsigned char>(piece[end]) < 0x80
                              ? 1
                              : charAt(element, piece, end);
    // A character that would pass the room is left out whole. With room 3 and two double-byte
    // characters, end stops at 2 and the third byte stays unused.
    if (end + n > room) break;
    end += n;
  }
  return end;
}

std::u16string ipaOf(std::string_view bytes) {
  std::string utf8;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Only pairs led by 0xFA are looked up. Their trail byte is consumed even when the table has
    // no IPA text for it, so it cannot be read as a character of its own.
    if (byte == 0xFA && i + 1 < bytes.size()) {
      if (const char* ipa = glyphtext::phoneticIpa(static_cast<unsigned char>(bytes[i + 1]))) utf8 += ipa;
      ++i;
    } else if (byte >= 0x80) {
      if (i + 1 < bytes.size()) ++i;  // a pair without a glyph reads as nothing
    } else {
      utf8 += char(byte);
    }
  }
  return platform::utf16FromUtf8(utf8);
}

std::u16string unicodeOf(const Element& element, std::string_view bytes) {
  if (element.kind == ElementKind::kPhonetic) return ipaOf(bytes);
  return toWindowText(element.font.lfCharSet, bytes);
}

}  // namespace

bool isPhoneticCodePair(unsigned char lead, unsigned char trail) {
  return std::any_of(std::begin(kPhoneticCodeRanges), std::end(kPhoneticCodeRanges), [&](const CodeRange& range) {
    return range.lead == lead && trail >= range.first && trail <= range.last;
  });
}

std::string_view selectedBytes(const Element& element) {
  // An element without a selection gives an empty view, so it adds nothing to either mark. The
  // view points into element.text and must not outlive it.
  if (!element.isText() || element.selectionStart == kNone) return {};
  const int size = int(element.text.size());
  const int from = std::clamp(element.selectionStart, 0, size);
  // selectionEnd names the last selected byte, hence the + 1: start 1 and end 3 give the three
  // bytes 1 to 3. Using from as the lower bound makes an end before the start an empty selection
  // instead of a negative length.
  const int to = std::clamp(element.selectionEnd + 1, from, size);
  return std::string_view(element.text).substr(std::size_t(from), std::size_t(to - from));
}

// Counts bytes before pairs are replaced, so two phonetic glyph pairs count 4 though plainMark
// writes 2 spaces. A caller has to add one byte for the NUL.
int plainMarkSize(const ElementModel& model) {
  int size = 0;
  for (const Element& element : model.elements())
    if (contributes(element)) size += int(selectedBytes(element).size());
  return size;
}

int plainMark(const ElementModel& model, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::size_t written = 0;
  // One byte is held back for the NUL. As written never exceeds room, the subtraction below cannot
  // wrap; with size 1 only the NUL is written.
  const std::size_t room = std::size_t(size) - 1;
  for (const Element& element : model.elements()) {
    if (!contributes(element)) continue;
    const std::string piece = plainPiece(element);
    const std::size_t n = wholeCharacters(element, piece, room - written);
    std::memcpy(buffer + written, piece.data(), n);
    written += n;
    // Stopping here keeps the output a prefix of the full mark; going on could let a shorter later
    // element fill the gap.
    if (n < piece.size()) break;  // no room for the rest
  }
  buffer[written] = '\0';
  return int(written);
}

std::u16string unicodeMark(const ElementModel& model) {
  std::u16string out;
  for (const Element& element : model.elements())
    if (contributes(element)) out += unicodeOf(element, selectedBytes(element));
  return out;
}

std::u16string shownText(const ElementModel& model, std::size_t limit) {
  std::u16string out;
  for (const Element& element : model.elements()) {
    if (!contributes(element)) continue;
    std::u16string piece = unicodeOf(element, element.text);
    // The replacement contains no line break, so the search ends. It makes the text longer
    // ("a\r\nb" grows from 4 to 5 units), which is why the limit is applied afterwards.
    for (std::size_t at; (at = piece.find(u"\r\n")) != std::u16string::npos;) piece.replace(at, 2, u" | ");
    out += piece;
    if (out.size() >= limit) break;
  }
  if (out.size() > limit) out.resize(limit);
  return out;
}

}  // namespace entryview
