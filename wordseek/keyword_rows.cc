/*
 * Paints one row of a keyword list in layers: highlight, word, small annotation, focus frame. The
 * caller keeps one KeywordRowFonts for its rows and passes it to drawKeywordRow, which borrows the
 * fonts and puts the device context's own font back.
 */
#include "keyword_rows.h"

#include <string>

#include "search_model.h"

namespace wordseek {

namespace {

constexpr int kTextIndent = 3;

HFONT rowFont(int pixelHeight) {
  LOGFONT font;
  // A negative height asks for the height of the characters, a positive one for that of the whole
  // cell.
  font.lfHeight = -pixelHeight;
  font.lfCharSet = CHINESEBIG5_CHARSET;  // the Traditional-Chinese face for every row
  return CreateFontIndirect(&font);
}

// An 8-point font at the screen's resolution.
int annotationHeight() {
  HDC screen = GetDC(nullptr);
  // A point is 1/72 inch: at 96 dots per inch, 96 * 8 / 72 gives 10, rounded down.
  int height = GetDeviceCaps(screen, LOGPIXELSY) * 8 / 72;
  ReleaseDC(nullptr, screen);
  return height;
}

}  // namespace

KeywordRowFonts::KeywordRowFonts(bool wide)
    : word_(rowFont(wide ? 14 : 12)), annotation_(rowFont(annotationHeight())) {}

KeywordRowFonts::~KeywordRowFonts() {
  DeleteObject(word_);
  DeleteObject(annotation_);
}

void drawKeywordRow(HDC dc, const KeywordRowFonts& fonts, const KeywordRow& row) {
  if (row.selected) {
    HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    FillRect(dc, &row.rect, highlight);
    DeleteObject(highlight);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(row.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT text = row.rect;
  text.left += kTextIndent;
  HGDIOBJ old = SelectObject(dc, fonts.word());
  AnnotatedKeyword parts = row.annotated ? splitAnnotation(row.text) : AnnotatedKeyword{row.text, {}, false};
  // A string_view need not end in a zero, so the word is copied for c_str().
  std::u16string word(parts.word);
  DrawText(dc, word.c_str(), int(word.size()), &text, DT_SINGLELINE | DT_VCENTER);
  if (parts.annotated) {
    SIZE extent{};
    // Measured while the word font is still selected; after the switch to the small font the width
    // would be wrong.
    GetTextExtentPoint32(dc, word.c_str(), int(word.size()), &extent);
    int x = text.left + int(extent.cx) + annotationGap(int(extent.cx), word.size());
    SelectObject(dc, fonts.annotation());
    std::u16string annotation(parts.annotation);
    RECT clip{x, row.rect.top, row.rect.right, row.rect.bottom};
    ExtTextOut(dc, x, row.rect.top, ETO_CLIPPED, &clip, annotation.c_str(), UINT(annotation.size()), nullptr);
  }
  SelectObject(dc, old);
  if (row.selected) DrawFocusRect(dc, &row.rect);
}

}  // namespace wordseek
