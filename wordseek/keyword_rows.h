// Drawing the rows of a keyword list (the search page and the word list):
// the selected row filled with the highlight colour and framed by a focus
// rectangle; a keyword's part after its first "@" (a homograph number) in
// an 8-point font of the same face, right after the word.
#pragma once

#include <string_view>

#include "platform/win_gdi.h"

namespace wordseek {

class KeywordRowFonts {
 public:
  explicit KeywordRowFonts(bool wide);
  ~KeywordRowFonts();
  KeywordRowFonts(const KeywordRowFonts&) = delete;
  KeywordRowFonts& operator=(const KeywordRowFonts&) = delete;
  HFONT word() const { return word_; }
  HFONT annotation() const { return annotation_; }

 private:
  HFONT word_;
  HFONT annotation_;
};

struct KeywordRow {
  RECT rect;
  std::u16string_view text;
  bool selected = false;
  bool annotated = true;  // draw the part after "@" small (else as it stands)
};

void drawKeywordRow(HDC dc, const KeywordRowFonts& fonts, const KeywordRow& row);

}  // namespace wordseek
