/*
 * Writes the selected bytes of the model's elements as rich text, and collects plain tagged text
 * for lookups. For the fragment, selected() cuts out each element's range, prefixOf() gives its
 * font switch and fragmentPieces() its escaped characters, which richTextFragment copies while
 * they fit. richTextFragmentSize adds up countedSize() over the same ranges, so a change to the
 * escaping in one has to be made in the other. lookupText finds a word start and a line end and
 * leaves the collecting to taggedText.
 */
#include "rich_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "text_measurer.h"

namespace entryview {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool isCrLf(std::string_view bytes, std::size_t i) {
  return bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
}

// selectionEnd is the last selected byte, hence the + 1: start 2 and end 4 give three bytes.
// Hidden, non-text and unselected elements give an empty view, which both callers skip.
std::string_view selected(const Element& element) {
  if (!element.visible || !element.isText() || element.selectionStart == kNone) return {};
  const int size = int(element.text.size());
  const int from = std::clamp(element.selectionStart, 0, size);
  const int to = std::clamp(element.selectionEnd + 1, from, size);
  return std::string_view(element.text).substr(std::size_t(from), std::size_t(to - from));
}

struct Prefix {
  std::string_view text;
  // What the size calculation adds for the prefix, always more than the text's length: the 8-byte
  // switches count 11, the 9-byte ones 12 and the empty one 1. The stated size is therefore an
  // upper bound, not the exact length.
  int counted;
};

Prefix prefixOf(const Element& element) {
  if (element.kind == ElementKind::kPhonetic) return {"\\f0\\fs28 ", 12};
  switch (element.font.lfCharSet) {
    case CHINESEBIG5_CHARSET: return {"\\f2\\fs24", 11};
    case GB2312_CHARSET: return {"\\f1\\fs24", 11};
    case SHIFTJIS_CHARSET: return {"\\f4\\fs24", 11};
    case ANSI_CHARSET: return {"\\f3\\fs24 ", 12};
    default: return {"", 1};
  }
}

std::string hexEscape(unsigned char byte) { return {'\\', '\'', kHexDigits[byte >> 4], kHexDigits[byte & 15]}; }

bool needsEscape(unsigned char byte) { return byte == '\\' || byte == '{' || byte == '}'; }

// The escaped pieces of an element, one per source character, so that a
// cut falls between pieces only.
std::vector<std::string> fragmentPieces(const Element& element, std::string_view bytes) {
  std::vector<std::string> pieces;
  const bool phonetic = element.kind == ElementKind::kPhonetic;
  const bool pairs = phonetic || isDoubleByteCharSet(element.font.lfCharSet);
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (isCrLf(bytes, i)) {
      pieces.emplace_back("\\par");
      i += 2;
      continue;
    }
    // A high byte with nothing after it is handled as a single byte, so the read of i + 1 stays in
    // range. Both escapes of a pair go into one 8-byte piece, so a cut cannot split a double-byte
    // character.
    const bool pair = pairs && byte >= 0x80 && i + 1 < bytes.size();
    if (!phonetic) {
      std::string piece = hexEscape(byte);
      if (pair) piece += hexEscape(static_cast<unsigned char>(bytes[i + 1]));
      pieces.push_back(std::move(piece));
    } else if (pair) {
      const auto trail = static_cast<unsigned char>(bytes[i + 1]);
      // Only pairs led by 0xFA carry a glyph code, in their second byte; any other pair becomes
      // one space. FA 41 gives "A", while FA 7B gives the escape \'7b because 7B is "{".
      if (byte != 0xFA)
        pieces.emplace_back(" ");
      else
        pieces.push_back(needsEscape(trail) ? hexEscape(trail) : std::string(1, char(trail)));
    } else {
      pieces.push_back(needsEscape(byte) ? hexEscape(byte) : std::string(1, char(byte)));
    }
    i += pair ? 2 : 1;
  }
  return pieces;
}

// The size the fragment of one element counts.
int countedSize(const Element& element, std::string_view bytes) {
  int size = prefixOf(element).counted;
  if (element.kind != ElementKind::kPhonetic) {
    int breaks = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
      if (isCrLf(bytes, i)) ++breaks, ++i;
    // A line break is two bytes but one 4-byte \par, so each break takes one off: "A", CR, LF, "B"
    // counts 4 * (4 - 1) = 12.
    return size + 4 * (int(bytes.size()) - breaks);
  }
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (isCrLf(bytes, i)) {
      size += 4;
      i += 2;
    } else if (byte >= 0x80 && i + 1 < bytes.size()) {
      // An escaped glyph code takes four bytes, any other pair one.
      size += byte == 0xFA && needsEscape(static_cast<unsigned char>(bytes[i + 1])) ? 4 : 1;
      i += 2;
    } else {
      size += needsEscape(byte) ? 4 : 1;
      ++i;
    }
  }
  return size;
}

}  // namespace

int richTextFragmentSize(const ElementModel& model) {
  int size = 0;
  for (const Element& element : model.elements()) {
    std::string_view bytes = selected(element);
    if (!bytes.empty()) size += countedSize(element, bytes);
  }
  return size;
}

int richTextFragment(const ElementModel& model, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // One byte is kept for the NUL. With size 13 an ANSI element gets its 9-byte prefix, the 4-byte
  // escape no longer fits in the remaining 3, and 9 is returned.
  const std::size_t room = std::size_t(size) - 1;
  std::size_t written = 0;
  auto put = [&](std::string_view piece) {
    if (piece.size() > room - written) return false;
    std::memcpy(buffer + written, piece.data(), piece.size());
    written += piece.size();
    return true;
  };
  bool full = false;
  for (const Element& element : model.elements()) {
    std::string_view bytes = selected(element);
    if (bytes.empty()) continue;
    if (!put(prefixOf(element).text)) break;
    for (const std::string& piece : fragmentPieces(element, bytes))
      if (!put(piece)) {
        full = true;
        break;
      }
    // The inner break leaves only the piece loop; without this, a shorter piece of a later element
    // could still be written after the cut.
    if (full) break;
  }
  buffer[written] = '\0';
  return int(written);
}

std::string_view charSetTag(const Element& element) {
  if (element.kind == ElementKind::kPhonetic) return "fcharset0  ";
  switch (element.font.lfCharSet) {
    case SHIFTJIS_CHARSET: return "fcharset128";
    case 130: return "fcharset130";
    case GB2312_CHARSET: return "fcharset134";
    case CHINESEBIG5_CHARSET: return "fcharset136";
    // Latin and every other set: a reader takes the text as single bytes.
    default: return "fcharset0  ";
  }
}

std::string taggedText(const ElementModel& model, TextPosition from, TextPosition to) {
  std::string out;
  bool tagged = false;
  for (int position = std::max(from.element, 1); position <= to.element; ++position) {
    const Element* element = model.elements().at(position);
    if (!element) break;
    if (!element->isText()) continue;
    const int size = int(element->text.size());
    const int first = std::clamp(position == from.element ? from.offset : 0, 0, size);
    // The lower bound first makes a reversed range within one element empty instead of negative.
    // From {2, 3} to {4, 1} takes element 2 from byte 3, all of element 3 and one byte of element
    // 4.
    const int end = std::clamp(position == to.element ? to.offset : size, first, size);
    if (end == first) continue;
    if (!tagged) out += charSetTag(*element);
    tagged = true;
    out.append(element->text, std::size_t(first), std::size_t(end - first));
  }
  return out;
}

std::string lookupText(const ElementModel& model, TextPosition at) {
  const Element* element = model.elements().at(at.element);
  if (!element || !element->isText()) return {};
  // The clicked word starts after the last single-byte non-letter before
  // the click, or at the last double-byte character.
  const bool pairs = element->kind == ElementKind::kPhonetic || isDoubleByteCharSet(element->font.lfCharSet);
  const std::string& text = element->text;
  const int through = std::min(at.offset, int(text.size()) - 1);
  int wordStart = 0;
  // Scans forward from the start of the element because the second byte of a pair can look like a
  // letter and cannot be told apart going backwards.
  for (int i = 0; i <= through && i < int(text.size());) {
    const auto byte = static_cast<unsigned char>(text[std::size_t(i)]);
    if (pairs && byte >= 0x80 && i + 1 < int(text.size())) {
      wordStart = i;
      i += 2;
      continue;
    }
    // Setting bit 0x20 folds upper case onto lower case. In "big red" a click at offset 5 gives
    // word start 4, just after the space; digits and hyphens end a word too.
    if (!((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z')) wordStart = i + 1;
    ++i;
  }
  const int line = model.lineAtPosition(at.element, at.offset);
  TextPosition end = contentEnd(model);
  if (const Line* next = model.lines().at(line + 1)) end = {next->firstElement, next->firstOffset};
  std::string text8 = taggedText(model, {at.element, std::min(wordStart, int(text.size()))}, end);
  if (text8.empty()) return {};
  return text8;
}

}  // namespace entryview
