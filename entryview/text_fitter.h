// Fits the bytes of one text element into the width left on a line.
#pragma once

#include <string_view>

#include "element.h"
#include "text_measurer.h"

namespace entryview {

struct Piece {
  int bytes = 0;  // how many bytes from the piece start are placed
  Extent size;    // their drawn size (a lone CR LF: height of "0x", width 0)
};

struct FitRequest {
  const Element* element = nullptr;
  int start = 0;             // piece start within element->text
  int available = 0;         // pixels left on the line
  bool atLineStart = false;  // nothing else is on the line yet
};

// Returns the piece that fits. Break opportunities lie after every double-
// byte character and every single-byte non-letter; a letter that overflows
// breaks at the last opportunity. With no opportunity the piece is cut after
// the last character that fitted when the pen is at a line start (at least one
// character, so layout always advances), else it is empty so that the element
// moves to the next line. CR LF ends the piece after the LF, a lone LF too.
// A space that overflows stays at the end of its line (not counted in the
// size), so wrapped lines never start with a space.
Piece fitText(const FitRequest& request, TextMeasurer& measurer);

}  // namespace entryview
