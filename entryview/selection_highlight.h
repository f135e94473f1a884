// The selection highlight, painted with each line from the elements'
// selected ranges: the selected part of every element on the line is
// inverted over the line's full height. Because it is part of painting, a
// scroll step, a fold or a new layout shows exactly what a fresh paint does.
#pragma once

#include "element_model.h"
#include "glyph_text_calls.h"
#include "platform/win_types.h"

namespace entryview {

// Inverts the selected parts of line `lineNumber`, whose band is top ...
// bottom in client coordinates. Nothing when no element on it is selected.
void invertSelectedParts(HDC dc, const ElementModel& model, const GlyphTextCalls& glyphText, int lineNumber, int top,
                         int bottom);

}  // namespace entryview
