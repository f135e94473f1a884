/*
 * Draws the model's lines top down and keeps, in document coordinates, how far down it has got.
 * paint() resets that mark and the line count, calls drawLine for successive lines until one
 * returns false, then clears what is left of the client area. drawLine turns document y into
 * client y by subtracting scrollY, fills the line's band and hands each element's bytes on that
 * line to drawPart, which picks the drawing by element kind. The fonts, brushes and bitmaps
 * selected here are put back before each helper returns.
 */
#include "painter.h"

#include <string_view>

#include "gdi_text.h"
#include "platform/win_gdi.h"
#include "selection_highlight.h"
#include "view_resources.h"

namespace entryview {
namespace {

// Right and bottom edges are exclusive, so rectangles that merely touch do not intersect.
bool intersects(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

int Painter::paint(const PaintRequest& request) {
  paintedBottom_ = 0;
  linesDrawn_ = 0;
  if (model_.lineCount() >= 1 && !request.suspended)
    for (int line = request.firstVisibleLine; drawLine(request, line); ++line) {
    }
  // With the last line ending at 500, scrollY 450 and a client 200 high, rows 50 to 199 are
  // cleared. When suspended or without lines the mark stays 0, so the whole client is cleared.
  RECT below{0, paintedBottom_ - request.scrollY, request.clientWidth, request.clientHeight};
  if (below.top < 0) below.top = 0;
  if (below.top < below.bottom) fill(request.dc, below, request.background);
  return paintedBottom_;
}

bool Painter::drawLine(const PaintRequest& request, int lineNumber) {
  const Line* line = model_.lines().at(lineNumber);
  if (!line || line->y - request.scrollY > request.clientHeight) return false;
  const int gap = processLineGap();
  const int top = line->y - request.scrollY;
  const int bottom = line->y + line->height + gap - request.scrollY;
  if (request.clip && !intersects(RECT{line->x, top, line->x + line->width, bottom}, *request.clip)) {
    // A line passed over must still move the mark, or paint() would clear the area of lines that
    // are already on screen.
    paintedBottom_ = line->y + line->height + gap;
    return true;
  }
  ++linesDrawn_;
  fill(request.dc, RECT{0, top, request.clientWidth + 10, bottom + 1}, request.background);
  SetBkColor(request.dc, request.background);

  const int contentTop = gap + top;
  int x = line->x;
  for (int position = line->firstElement;; ++position) {
    int start = 0;
    const int length = model_.elementBytesOnLine(lineNumber, position, &start);
    // The loop has no bound of its own; it ends at the first position that has no bytes on this
    // line.
    if (length <= 0) break;
    const Element& element = *model_.elements().at(position);
    // A line can begin in the middle of its first element, so that one starts at the line's x and
    // only the later ones at their own x0.
    if (position != line->firstElement) x = element.x0;
    drawPart(request, element, *line, x, contentTop, start, length);
  }
  // Comes after the parts because inverting works on pixels already drawn; the band fill above
  // would wipe it out.
  invertSelectedParts(request.dc, model_, glyphText_, lineNumber, top, bottom);
  paintedBottom_ = gap + line->height + line->y;
  return true;
}

void Painter::drawPart(const PaintRequest& request, const Element& element, const Line& line, int x, int top, int start,
                       int length) {
  HDC dc = request.dc;
  switch (element.kind) {
    case ElementKind::kText:
    case ElementKind::kLinkText: drawText(dc, element, line, x, top, start, length); break;
    case ElementKind::kPhonetic: {
      if (!glyphText_.available()) break;
      std::string_view part =
          withoutLineBreak(std::string_view(element.text).substr(std::size_t(start), std::size_t(length)));
      if (!part.empty())
        glyphText_.show(dc, x, top, part.data(), int(part.size()), element.runType, element.language, element.glyphSize,
                        element.colour, request.glyphBackground);
      break;
    }
    case ElementKind::kSampleToggle:
      drawBitmap(dc, element.state ? element.bitmapExpanded : element.bitmapCollapsed, x + 2, top);
      break;
    case ElementKind::kBitmap:
    case ElementKind::kBitmapLink:
      // A decoded picture wins; without one, state holds the number of the library bitmap to draw.
      if (element.picture)
        drawPicture(dc, element, x + 2, top);
      else
        drawBitmap(dc, element.state, x + 2, top);
      break;
    case ElementKind::kIconLink:
    case ElementKind::kIconLinkReserved: drawBitmap(dc, 139, x, top); break;
    case ElementKind::kStoreImage:
    case ElementKind::kDiagram:
      if (element.imageHandle) {
        // The hollow brush leaves the inside of the 200 by 150 frame untouched; only the outline
        // is drawn.
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, x, top, x + 200, top + 150);
        SelectObject(dc, oldBrush);
      }
      break;
  }
}

void Painter::drawText(HDC dc, const Element& element, const Line& line, int x, int top, int start, int length) {
  std::string_view part =
      withoutLineBreak(std::string_view(element.text).substr(std::size_t(start), std::size_t(length)));
  if (part.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc, cachedFont(element.font));
  const COLORREF oldColour = SetTextColor(dc, element.colour);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  std::u16string probe = toWindowText(element.font.lfCharSet, part);
  SIZE size;
  GetTextExtentPoint32(dc, probe.data(), int(probe.size()), &size);
  // Pieces of different font heights share a bottom edge: with top 5, line height 20 and text 16
  // high, drawing starts at 8 and ends at 24, one pixel above 25.
  drawEntryText(dc, x, top + line.height - int(size.cy) - 1, element.font, part);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldFont);
}

void Painter::drawPicture(HDC dc, const Element& element, int x, int top) {
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, static_cast<HBITMAP>(element.picture.get()));
  BitBlt(dc, x, top, element.boxWidth - 3, element.boxHeight, memory, 0, 0, SRCCOPY);
  // GDI does not delete a bitmap that is still selected into a device context, so the element's
  // picture is released here before its owner may free it.
  SelectObject(memory, old);
  DeleteDC(memory);
}

void Painter::drawBitmap(HDC dc, int number, int x, int top) {
  HBITMAP bitmap = libraryBitmap(number);
  if (!bitmap) return;
  const SIZE size = libraryBitmapSize(number);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  TransparentImage(dc, x, top, size.cx, size.cy, memory, 0, 0, size.cx, size.cy, kResourceTransparent);
  SelectObject(memory, old);
  DeleteDC(memory);
}

}  // namespace entryview
