// Searching the visible text of an entry.
//
// The visible text is the bytes of every visible text, link and phonetic
// element in order. A match starts and ends on character boundaries, folds
// the case of ASCII letters only (never of a double-byte character's trail
// byte), and never touches a phonetic transcription.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "element_model.h"
#include "selection.h"

namespace entryview {

inline constexpr std::size_t kSearchTextMax = 255;

// `text` cut to kSearchTextMax bytes without splitting a two-byte character
// (a byte of 0x81 or above leads one).
std::string searchTextOf(std::string_view text);

class VisibleText {
 public:
  explicit VisibleText(const ElementModel& model);

  // Index of the first match of `needle` at or after `from`, if any.
  std::optional<int> find(std::string_view needle, int from) const;
  // The content position of a visible-text index (an index at the end gives
  // the end of the last visible element).
  TextPosition positionOf(int index) const;
  int size() const { return int(bytes_.size()); }

 private:
  enum ByteKind : unsigned char { kSingle, kLead, kTrail, kPhonetic };
  struct Piece {
    int element;
    int start;  // index of the element's first byte
    int length;
  };
  bool matchesAt(std::string_view needle, int at) const;

  std::string bytes_;
  std::vector<ByteKind> kinds_;
  std::vector<Piece> pieces_;
};

}  // namespace entryview
