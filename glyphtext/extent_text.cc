/*
 * Turns one line of bytes into strip glyphs, or into sheet glyphs mixed with text runs, and either
 * paints them from left to right or adds up their size. Both public functions turn empty input
 * away first and then let isSimpleRunType pick the path. The simple path measures from the metric
 * table alone, while the full path walks the items of convertToStream and needs a context to
 * select fonts in. Drawing and measuring share textRun but take their glyph heights from
 * drawingHeight and measuringHeight, so in full mode the two widths can differ.
 */
#include "extent_text.h"

#include <string>

#include "glyph_art.h"
#include "glyph_geometry.h"
#include "glyph_stream.h"
#include "mono_image_dc.h"
#include "platform/code_page.h"
#include "text_fonts.h"

namespace glyphtext {
namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kStripGlyphRow = 1;
constexpr int kStripGlyphHeight = 16;

// Restores the caller's colours, modes and selections when the call ends.
class SavedState {
 public:
  explicit SavedState(HDC hdc) : hdc_(hdc), saved_(SaveDC(hdc)) {}
  ~SavedState() {
    // SaveDC returns 0 when it fails, and then there is no saved state to go back to.
    if (saved_) RestoreDC(hdc_, saved_);
  }
  // A copy would restore the same saved level twice.
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  HDC hdc_;
  int saved_;
};

// Bytes that do not convert become an empty string, so such a run adds no width.
std::u16string runText(std::string_view bytes, std::uint32_t codePage) {
  auto text = platform::toUtf16(codePage, bytes);
  return text ? std::move(text.value()) : std::u16string();
}

// A text run in its font: measured always, drawn when `draw` is set.
Extent textRun(HDC hdc, const StreamItem& run, const ExtentRequest& request, bool draw, int x, int y) {
  // The choice is made while the caller's font is still selected; after ScopedFont the context
  // would no longer show it.
  const RunFont choice = chooseRunFont(hdc, request.language, request.runType);
  ScopedFont font(hdc, choice.face, choice.charSet, request.pointSize);
  const std::u16string text = runText(run.text, choice.codePage);
  if (draw) TextOut(hdc, x, y + choice.yShift, text.data(), int(text.size()));
  SIZE size;
  if (!GetTextExtentPoint32(hdc, text.data(), int(text.size()), &size)) return {};
  return {size.cx, size.cy};
}

int drawSimple(HDC hdc, int x, int y, std::string_view bytes, COLORREF textColour) {
  const std::vector<int> glyphs = convertToStripGlyphs(bytes);
  if (glyphs.empty()) return 1;
  MonoImageDC strip(hdc, textColour == kBlack ? kPhoneticStrip : kPhoneticStripInverse);
  HDC source = strip.get();
  // A 0 bit of the monochrome strip takes the text colour and a 1 bit the background colour. With
  // black and white set here, SRCAND blackens the destination under 0 bits and keeps it under 1
  // bits, whichever strip was chosen.
  SetTextColor(hdc, kBlack);
  SetBkColor(hdc, kWhite);
  int offset = 0;
  for (int glyph : glyphs) {
    const int width = stripGlyphWidth(glyph);
    // Without a strip context nothing is copied, but the offset still advances, so the result
    // equals the width from measureSimple.
    if (source) {
      BitBlt(hdc, x + offset, y, width, kStripGlyphHeight, source, kStripMetrics[glyph].start, kStripGlyphRow, SRCAND);
    }
    offset += width;
  }
  return offset;
}

void copyGlyph(HDC hdc, HDC sheet, const GlyphPlacement& glyph, int x, int y, COLORREF textColour,
               COLORREF backColour) {
  if (textColour == kBlack) {
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    SetTextColor(hdc, kBlack);
    StretchBlt(hdc, x, y, glyph.width, glyph.height, sheet, glyph.sourceX, glyph.sourceY, glyph.sourceWidth,
               glyph.sourceHeight, SRCAND);
    return;
  }
  const RECT cell{x, y, x + glyph.width, y + glyph.height};
  HBRUSH brush = CreateSolidBrush(textColour);
  if (brush) {
    FillRect(hdc, &cell, brush);
    DeleteObject(brush);
  }
  if (textColour != kWhite) {
    SetBkColor(hdc, backColour);
    SetTextColor(hdc, textColour);
  }
  // SRCCOPY replaces the whole cell, so a coloured glyph hides what lay under it, unlike the
  // SRCAND copy for black.
  StretchBlt(hdc, x, y, glyph.width, glyph.height, sheet, glyph.sourceX, glyph.sourceY, glyph.sourceWidth,
             glyph.sourceHeight, SRCCOPY);
}

int drawFull(HDC hdc, int x, int y, const ExtentRequest& request, COLORREF textColour, COLORREF backColour) {
  const GlyphStream stream = convertToStream(request.bytes, request.runType);
  MonoImageDC sheet(hdc, kGlyphSheet);
  int glyphHeight = -1;  // measured once, on the first glyph
  int offset = 0;
  for (const StreamItem& item : stream.items) {
    if (item.kind == StreamItem::Kind::kText) {
      // Set again for each run, because copyGlyph may have changed the text colour since the last
      // one.
      SetBkMode(hdc, TRANSPARENT);
      SetTextColor(hdc, textColour);
      offset += textRun(hdc, item, request, true, x + offset, y).width;
      continue;
    }
    if (glyphHeight < 0) {
      glyphHeight = drawingHeight(arialAbcHeight(hdc, request.pointSize), request.pointSize);
    }
    const GlyphPlacement glyph = placeGlyph(stream.tag, item, request.pointSize, glyphHeight);
    // An item without an image still moves the offset by its width.
    if (glyph.hasImage && sheet.get()) {
      copyGlyph(hdc, sheet.get(), glyph, x + offset, y, textColour, backColour);
    }
    offset += glyph.width;
  }
  return offset;
}

bool measureSimple(std::string_view bytes, Extent* extent) {
  int width = 0;
  bool any = false;
  for (int glyph : convertToStripGlyphs(bytes)) {
    width += stripGlyphWidth(glyph);
    any = true;
  }
  if (!any) return false;
  *extent = {width, kStripGlyphHeight};
  return true;
}

bool measureFull(HDC hdc, const ExtentRequest& request, Extent* extent) {
  const GlyphStream stream = convertToStream(request.bytes, request.runType);
  if (stream.items.empty()) return false;
  int glyphHeight = -1;
  Extent total;
  for (const StreamItem& item : stream.items) {
    if (item.kind == StreamItem::Kind::kText) {
      const Extent run = textRun(hdc, item, request, false, 0, 0);
      total.width += run.width;
      // The height is replaced, not maximised: for text followed by a glyph, the glyph's height is
      // the one reported.
      total.height = run.height;
      continue;
    }
    if (glyphHeight < 0) glyphHeight = measuringHeight(arialAbcHeight(hdc, request.pointSize));
    total.width += measureGlyphWidth(stream.tag, item, request.pointSize, glyphHeight);
    total.height = glyphHeight;
  }
  if ((request.runType & 0xFF) == 3) total.height += 2;
  *extent = total;
  return true;
}

}  // namespace

int drawExtentText(HDC hdc, int x, int y, const ExtentRequest& request, COLORREF textColour, COLORREF backColour) {
  if (request.bytes.empty() || !hdc) return 0;
  SavedState saved(hdc);
  if (isSimpleRunType(request.runType)) return drawSimple(hdc, x, y, request.bytes, textColour);
  return drawFull(hdc, x, y, request, textColour, backColour);
}

bool measureExtentText(HDC hdc, const ExtentRequest& request, Extent* extent) {
  *extent = {};
  if (request.bytes.empty()) return false;
  // Tested before the context, since simple mode can be measured without one.
  if (isSimpleRunType(request.runType)) return measureSimple(request.bytes, extent);
  if (!hdc) return false;
  SavedState saved(hdc);
  return measureFull(hdc, request, extent);
}

}  // namespace glyphtext
