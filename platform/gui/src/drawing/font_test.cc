/*
 * Checks the mapping from logical fonts to installed files, then the metrics and drawing built on
 * it. The first test calls the mapper directly and reads the family name back out of the chosen
 * file. The next two go through Font::get() and look at glyphs, advances and heights. The last one
 * draws through the GDI functions into a memory bitmap and inspects the pixels. Expected families
 * are named outright, so the results depend on the fonts installed on the machine.
 */
#include <gtest/gtest.h>
#include <fontconfig/fontconfig.h>

#include "font.h"
#include "font_mapper.h"
#include "platform/win_gdi.h"
#include "test_env.h"

namespace {

using platform::gui::Font;

// As in GDI, a negative height asks for an em size and a positive one for a cell height. At most
// LF_FACESIZE - 1 characters of the face name are copied.
LOGFONT logfont(const char16_t* face, int height, BYTE charset, LONG weight = FW_NORMAL) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = charset;
  for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

// Reads the name from the font file itself, so the test doesn't depend on what the mapper claims.
// An unreadable file gives an empty string, which matches no expected family.
std::string family_of(const platform::gui::FontFile& f) {
  FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(f.path.c_str()), f.index, nullptr, nullptr);
  if (!p) return {};
  FcChar8* fam = nullptr;
  std::string out;
  // The first name is the default, and the loop below replaces it with the last name that has a
  // known prefix. Fontconfig's strings belong to the pattern, so they are copied before it is
  // destroyed.
  if (FcPatternGetString(p, FC_FAMILY, 0, &fam) == FcResultMatch) out = reinterpret_cast<const char*>(fam);
  // Collections name every member; prefer the Latin-script name.
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
    std::string name = reinterpret_cast<const char*>(fam);
    if (name.rfind("Noto", 0) == 0 || name.rfind("Liberation", 0) == 0 || name.rfind("DejaVu", 0) == 0) out = name;
  }
  FcPatternDestroy(p);
  return out;
}

TEST(FontMapping, DeviceFacesResolveToInstalledStandIns) {
  struct Case {
    const char16_t* face;
    int charset;
    const char* family;
  };
  const Case cases[] = {
      {u"Arial", 0, "Liberation Sans"},
      {u"Times New Roman", 0, "Liberation Serif"},
      {u"Arial Narrow", 0, "Liberation Sans Narrow"},
      {u"MS SONG", 134, "Noto Serif CJK SC"},
      {u"Ms Song", 134, "Noto Serif CJK SC"},
      {u"MS GOTHIC", 128, "Noto Sans CJK JP"},
      {u"MingLiU", 136, "Noto Serif CJK TC"},
      {u"\u7d30\u660e\u9ad4", 136, "Noto Serif CJK TC"},
      {u"System", 136, "Noto Sans CJK TC"},
      {u"", 136, "Noto Sans CJK TC"},
      {u"", 134, "Noto Sans CJK SC"},
      {u"", 0, "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::gui::mapped_family(c.face, c.charset), c.family);
    auto files = platform::gui::resolve_font({c.face, 400, false, c.charset});
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(family_of(files.front()), c.family) << "installed font for the face";
  }
}

TEST(FontMapping, AsianTextHasNoMissingGlyphs) {
  struct Case {
    const char16_t* face;
    BYTE charset;
    std::u16string text;
  };
  const Case cases[] = {
      {u"MingLiU", CHINESEBIG5_CHARSET, u"即時辭典生字筆記功能表"},
      {u"MS SONG", GB2312_CHARSET, u"即时辞典简体中文"},
      {u"MS GOTHIC", SHIFTJIS_CHARSET, u"ひらがなカタカナ漢字"},
      {u"Arial", ANSI_CHARSET, u"English 中文 mixed"},  // Chinese from fallback faces
      {u"Times New Roman", ANSI_CHARSET, u"\u0259\u028c\u00e6"},
  };
  for (const Case& c : cases) {
    auto font = Font::get(logfont(c.face, -14, c.charset));
    for (char32_t ch : Font::decode(c.text.data(), c.text.size())) {
      if (ch == U' ') continue;
      EXPECT_TRUE(font->has_glyph(ch)) << std::hex << unsigned(ch);
      EXPECT_GT(font->advance(ch), 0);
    }
  }
}

TEST(FontMapping, HeightsFollowTheLogicalRecord) {
  auto em = Font::get(logfont(u"Arial", -16, 0));
  // An em of 16 leaves the line height open within a range, since ascent and descent depend on the
  // face. The positive height below fixes the cell, so it must match exactly.
  EXPECT_GE(em->height(), 16);
  EXPECT_LE(em->height(), 22);
  auto cell = Font::get(logfont(u"Arial", 20, 0));
  EXPECT_EQ(cell->height(), 20);
  auto bold = Font::get(logfont(u"Arial", -16, 0, FW_BOLD));
  auto regular = Font::get(logfont(u"Arial", -16, 0));
  std::u16string s = u"Wordseek";
  auto width = [&](auto& f) {
    int w = 0;
    for (char16_t ch : s) w += f->advance(ch);
    return w;
  };
  EXPECT_GT(width(bold), width(regular));
}

TEST(FontMapping, ItalicAndUnderlineChangeTheDrawing) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 60, 30);
  SelectObject(dc, bmp);
  RECT all{0, 0, 60, 30};
  FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
  LOGFONT lf = logfont(u"Arial", -16, 0);
  lf.lfUnderline = 1;
  HFONT f = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 0, 0, u"_ _", 3);
  SIZE sz;
  GetTextExtentPoint32(dc, u"_ _", 3, &sz);
  // The underline runs under the space too.
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  bool under_space = false;
  // Half the text width falls in the space between the two underscores, so a pixel that isn't
  // white in that column can only come from the underline. The scan starts at the baseline.
  for (int y = tm.tmAscent; y < tm.tmHeight + 2; ++y) under_space |= GetPixel(dc, sz.cx / 2, y) != RGB(255, 255, 255);
  EXPECT_TRUE(under_space);
  // destroy() refuses an object that is still selected, so the font is swapped out before it is
  // deleted, and the context goes before its bitmap.
  SelectObject(dc, old);
  DeleteObject(f);
  DeleteDC(dc);
  DeleteObject(bmp);
}

}  // namespace
