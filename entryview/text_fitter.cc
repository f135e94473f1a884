/*
 * Finds how many bytes of an element's text, from a given start, fit into the width left on a
 * line, and how large that piece is. Characters are added one at a time while the last possible
 * break is remembered; the character that overflows decides whether to cut there, go back to the
 * break or take nothing. A piece of length 0 away from a line start tells the caller to go on with
 * a new line.
 */
#include "text_fitter.h"

namespace entryview {
namespace {

bool isAsciiLetter(unsigned char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

class Fitter {
 public:
  Fitter(const FitRequest& request, TextMeasurer& measurer)
      : element_(*request.element), text_(request.element->text), request_(request), measurer_(measurer) {
    doubleByte_ = element_.kind == ElementKind::kPhonetic || isDoubleByteCharSet(element_.font.lfCharSet);
  }

  Piece run() {
    const int start = request_.start;
    const int length = int(text_.size());
    int lastBreak = -1;
    Extent lastBreakSize, fitted;
    int i = start;
    while (i < length) {
      auto byte = static_cast<unsigned char>(text_[std::size_t(i)]);
      // A line break at the start is a piece of its own with height but no width; later it joins
      // the piece without adding to its size.
      if (byte == '\r' && i + 1 < length && text_[std::size_t(i) + 1] == '\n') {
        if (i == start) return {2, lineBreakSize()};
        return {i + 2 - start, fitted};
      }
      const bool wide = doubleByte_ && byte >= 0x80;
      const int charLength = (wide && i + 1 < length) ? 2 : 1;
      const Extent prefix = measure(start, i + charLength);
      // A prefix exactly as wide as the space counts as too wide: with 40 available, 39 fits and
      // 40 does not.
      if (prefix.width >= request_.available) {
        // A space that overflows ends this line rather than indenting the
        // next; it takes no room there.
        if (byte == ' ' && i > start) return {i + 1 - start, fitted};
        if (wide || !isAsciiLetter(byte)) return cutBefore(i, fitted);
        // If "t" overflows in "see cat", lastBreak is 4 and the piece is "see ". Without a break,
        // a word at a line start is split before the overflowing letter.
        if (lastBreak > start) return {lastBreak - start, lastBreakSize};
        if (!request_.atLineStart) return {0, {}};  // the whole word moves down
        return cutBefore(i, fitted);
      }
      fitted = prefix;
      i += charLength;
      // The break lies after the character, so a hyphen or digit stays on this line.
      if (wide || !isAsciiLetter(byte)) {
        lastBreak = i;
        lastBreakSize = prefix;
      }
      if (byte == '\n') return {i - start, fitted};
    }
    return {length - start, fitted};
  }

 private:
  // Ends the piece before the character at `i`. An empty piece at a line
  // start would never advance, so there the overflowing character is taken.
  Piece cutBefore(int i, Extent fitted) {
    const int start = request_.start;
    if (i > start) return {i - start, fitted};
    if (!request_.atLineStart) return {0, {}};
    auto byte = static_cast<unsigned char>(text_[std::size_t(i)]);
    const int charLength = (doubleByte_ && byte >= 0x80 && i + 1 < int(text_.size())) ? 2 : 1;
    return {charLength, measure(start, i + charLength)};
  }

  Extent measure(int from, int to) {
    std::string_view bytes(text_.data() + from, std::size_t(to - from));
    if (element_.kind == ElementKind::kPhonetic) return measurer_.measurePhonetic(element_, bytes);
    return measurer_.measureText(element_.font, bytes);
  }

  Extent lineBreakSize() {
    Extent size = element_.kind == ElementKind::kPhonetic ? measurer_.measurePhonetic(element_, "0x")
                                                          : measurer_.measureText(element_.font, "0x");
    return {0, size.height};
  }

  const Element& element_;
  std::string_view text_;
  const FitRequest& request_;
  TextMeasurer& measurer_;
  bool doubleByte_ = false;
};

}  // namespace

// The null check must come first because Fitter's constructor dereferences the element.
Piece fitText(const FitRequest& request, TextMeasurer& measurer) {
  if (!request.element || request.start >= int(request.element->text.size())) return {};
  return Fitter(request, measurer).run();
}

}  // namespace entryview
