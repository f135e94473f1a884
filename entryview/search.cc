/*
 * Flattens an element model's visible text into one byte string with a parallel array saying what
 * each byte is, then searches it by trying a needle at each character start. The constructor fills
 * the bytes, their kinds and the list of pieces; find steps over the kinds and leaves the
 * comparison to matchesAt, and positionOf takes the resulting index back to an element and offset.
 * bytes_ and kinds_ must stay equally long, since one index serves both.
 */
#include "search.h"

#include <algorithm>

#include "text_measurer.h"

namespace entryview {
namespace {

unsigned char foldAscii(unsigned char byte) { return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte; }

}  // namespace

std::string searchTextOf(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t n = static_cast<unsigned char>(text[end]) >= 0x81 ? 2 : 1;
    // A lead byte with nothing after it is dropped as well: it asks for two bytes and one is left.
    if (end + n > kSearchTextMax || end + n > text.size()) break;
    end += n;
  }
  return std::string(text.substr(0, end));
}

VisibleText::VisibleText(const ElementModel& model) {
  int position = 0;
  for (const Element& element : model.elements()) {
    // Hidden elements are counted too, so the stored position is the element's place in the model,
    // counted from 1.
    ++position;
    if (!element.visible || !element.isText()) continue;
    pieces_.push_back({position, int(bytes_.size()), int(element.text.size())});
    bytes_ += element.text;
    const bool phonetic = element.kind == ElementKind::kPhonetic;
    const bool pairs = isDoubleByteCharSet(element.font.lfCharSet);
    for (std::size_t i = 0; i < element.text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(element.text[i]);
      if (phonetic) {
        kinds_.push_back(kPhonetic);
      } else if (pairs && byte >= 0x80 && i + 1 < element.text.size()) {
        kinds_.push_back(kLead);
        kinds_.push_back(kTrail);
        ++i;
      } else {
        kinds_.push_back(kSingle);
      }
    }
  }
}

bool VisibleText::matchesAt(std::string_view needle, int at) const {
  const int end = at + int(needle.size());
  if (end > size() || (end < size() && kinds_[std::size_t(end)] == kTrail)) return false;
  for (std::size_t j = 0; j < needle.size(); ++j) {
    const std::size_t i = std::size_t(at) + j;
    const auto hay = static_cast<unsigned char>(bytes_[i]);
    const auto want = static_cast<unsigned char>(needle[j]);
    switch (kinds_[i]) {
      case kPhonetic: return false;
      case kSingle:
        if (foldAscii(hay) != foldAscii(want)) return false;
        break;
      default:
        if (hay != want) return false;
    }
  }
  return true;
}

std::optional<int> VisibleText::find(std::string_view needle, int from) const {
  if (needle.empty()) return std::nullopt;
  for (int at = std::max(from, 0); at + int(needle.size()) <= size(); ++at) {
    if (kinds_[std::size_t(at)] == kTrail || kinds_[std::size_t(at)] == kPhonetic) continue;
    if (matchesAt(needle, at)) return at;
  }
  return std::nullopt;
}

TextPosition VisibleText::positionOf(int index) const {
  if (pieces_.empty()) return {};
  for (const Piece& piece : pieces_)
    if (index < piece.start + piece.length) return {piece.element, std::max(0, index - piece.start)};
  const Piece& last = pieces_.back();
  return {last.element, last.length};
}

}  // namespace entryview
