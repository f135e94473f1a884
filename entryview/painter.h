// Paints laid-out lines into a device context.
//
// Lines are drawn from the first visible one until one lies below the client
// area; with a clip rectangle, lines outside it are only passed over. Each
// line's band is filled with the background first; text pieces sit on the
// line's bottom (1 pixel above the content bottom), phonetic pieces go through
// GlyphText, boxes at the content top. Whatever lies below the last painted
// line is filled with the background.
#pragma once

#include "element_model.h"
#include "glyph_text_calls.h"

namespace entryview {

struct PaintRequest {
  HDC dc = nullptr;
  const RECT* clip = nullptr;  // null: everything
  int scrollY = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  int firstVisibleLine = 1;
  COLORREF background = 0x00FFFFFF;
  COLORREF glyphBackground = 0x00FFFFFF;  // the process-wide colour given to GlyphText
  bool suspended = false;
};

class Painter {
 public:
  Painter(const ElementModel& model, const GlyphTextCalls& glyphText) : model_(model), glyphText_(glyphText) {}

  // Paints the view; returns the document y below the last painted line.
  int paint(const PaintRequest& request);
  // Lines actually drawn (not passed over) by the last paint().
  int linesDrawn() const { return linesDrawn_; }
  // Draws line `line`; false when it does not exist or lies below the client.
  bool drawLine(const PaintRequest& request, int line);

 private:
  void drawPart(const PaintRequest& request, const Element& element, const Line& line, int x, int top, int start,
                int length);
  void drawText(HDC dc, const Element& element, const Line& line, int x, int top, int start, int length);
  // A page picture (kBitmap, kBitmapLink) at its own size.
  void drawPicture(HDC dc, const Element& element, int x, int top);
  void drawBitmap(HDC dc, int number, int x, int top);

  const ElementModel& model_;
  const GlyphTextCalls& glyphText_;
  int paintedBottom_ = 0;
  int linesDrawn_ = 0;
};

}  // namespace entryview
