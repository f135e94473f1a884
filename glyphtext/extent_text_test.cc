// Drawing and measuring through the exported functions, on memory bitmaps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GlyphText.h"
#include "glyph_art.h"
#include "glyph_geometry.h"
#include "text_fonts.h"
#include "memory_canvas.h"
#include "platform/test_folders.h"
#include "platform/win_gdi.h"

namespace {

using glyphtext::kPhonetic16Metrics;
using glyphtext::kStripMetrics;

using glyphtext::testing::kBlack;
using glyphtext::testing::kWhite;
using Canvas = glyphtext::testing::MemoryCanvas;

// Both end columns belong to the cell, hence the 1: glyph 37 covers columns 1 to 11 and is 11
// wide.
int stripWidth(int glyph) { return kStripMetrics[glyph].end - kStripMetrics[glyph].start + 1; }
// One less than the cell's column count: glyph 37 gives 11 - 1 = 10. Tests that expect the full
// source width add the 1 themselves.
int span16(int glyph) { return kPhonetic16Metrics[glyph].end - kPhonetic16Metrics[glyph].start; }

struct Size2 {
  int result, width, height;
};
Size2 measure(HDC dc, const std::string& text, int runType, int language, int pointSize) {
  // Starts at -1, a size no call should report, so a test that expects 0 also proves that the
  // function wrote the result.
  int size[2] = {-1, -1};
  int result = GetExtentTextLength(dc, text.data(), int(text.size()), runType, language, pointSize, size);
  return {result, size[0], size[1]};
}

TEST(SimpleModeTest, BracketedCodeDrawsThreeStripGlyphs) {
  Canvas canvas(120, 24);
  // The brackets are glyphs 63 and 64, and the pair 0xFA, 'd' is glyph 37, as 100 - 63 = 37. The
  // literal is split because 'd' is a hex digit and would otherwise be read as part of the escape.
  const std::string text =
      "[\xFA"
      "d]";
  const int expected = stripWidth(63) + stripWidth(37) + stripWidth(64);
  EXPECT_EQ(ShowExtentText(canvas.dc(), 5, 3, text.data(), int(text.size()), 1, 1, 10, kBlack, kWhite), expected);
  // The middle glyph is strip glyph 37 copied unscaled, pixel for pixel.
  const int left = 5 + stripWidth(63);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < stripWidth(37); ++x) {
      // Strip glyphs begin in bitmap row 1, so canvas row 3 + y is compared with strip row 1 + y.
      const bool ink = !glyphtext::kPhoneticStrip.isWhite(kStripMetrics[37].start + x, 1 + y);
      ASSERT_EQ(canvas.at(left + x, 3 + y), ink ? kBlack : kWhite) << x << "," << y;
    }
  }
  EXPECT_FALSE(canvas.untouched(kWhite));
  RECT box = canvas.inkBox(kWhite);
  EXPECT_GE(box.left, 5);
  EXPECT_LE(box.right, 5 + expected);
  EXPECT_GE(box.top, 3);
  EXPECT_LE(box.bottom, 3 + 16);

  Size2 m = measure(canvas.dc(), text, 1, 1, 10);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.width, expected);
  EXPECT_EQ(m.height, 16);
}

TEST(SimpleModeTest, OnlyCodesWithoutGlyphDrawNothingAndReturnOne) {
  Canvas canvas(60, 20);
  // 'C' is code 67 - 63 = 4 and 'w' is code 119 - 63 = 56, both without a strip cell. The space
  // lies below '@', the byte of code 1.
  const std::string text =
      "\xFA"
      "C\xFA"
      "w\xFA\x20";
  // Drawing returns 1 here although no pixel changes, while measuring the same text below fails
  // with 0 x 0.
  EXPECT_EQ(ShowExtentText(canvas.dc(), 0, 0, text.data(), int(text.size()), 1, 1, 10, kBlack, kWhite), 1);
  EXPECT_TRUE(canvas.untouched(kWhite));
  Size2 m = measure(canvas.dc(), text, 1, 1, 10);
  EXPECT_EQ(m.result, 0);
  EXPECT_EQ(m.width, 0);
  EXPECT_EQ(m.height, 0);
}

TEST(SimpleModeTest, ColouredTextUsesTheWhiteOnBlackStrip) {
  Canvas canvas(40, 20);
  const std::string text =
      "\xFA"
      "d";
  // The length -1 stands for text that ends at its null, so one glyph of 11 columns is drawn.
  ASSERT_EQ(ShowExtentText(canvas.dc(), 0, 0, text.data(), -1, 1, 1, 10, 0x0000FF, kWhite), 11);
  // Background of the cell turns black, the glyph keeps the destination.
  EXPECT_EQ(canvas.at(kStripMetrics[37].end - kStripMetrics[37].start, 8), kBlack);
  // Some of the 11 x 16 = 176 pixels must stay white and some must turn black; all of one kind
  // would mean that the glyph's shape was lost.
  int white = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 11; ++x) white += canvas.at(x, y) == kWhite;
  }
  EXPECT_GT(white, 0);
  EXPECT_LT(white, 11 * 16);
}

TEST(LengthTest, ZeroLengthAndMissingArguments) {
  Canvas canvas(20, 20);
  EXPECT_EQ(ShowExtentText(canvas.dc(), 0, 0, "[", 0, 1, 1, 10, kBlack, kWhite), 0);
  Size2 m = measure(canvas.dc(), "", 1, 1, 10);
  EXPECT_EQ(m.result, 0);
  EXPECT_EQ(m.width, 0);
  EXPECT_EQ(m.height, 0);
  // With no place to put the size, the call returns 0 even though "[" has a glyph.
  EXPECT_EQ(GetExtentTextLength(canvas.dc(), "[", 1, 1, 1, 10, nullptr), 0);
  EXPECT_EQ(ShowExtentText(nullptr, 0, 0, "ab", 2, 2, 1, 10, kBlack, kWhite), 0);
  // Begins at 7 so that the 0 checked below shows a failed call clearing the size. Run type 2
  // matters: full mode cannot measure without a context.
  int size[2] = {7, 7};
  EXPECT_EQ(GetExtentTextLength(nullptr, "ab", 2, 2, 1, 10, size), 0);
  EXPECT_EQ(size[0], 0);
  EXPECT_TRUE(canvas.untouched(kWhite));
}

TEST(FullModeTest, PointSize12DrawsGlyphs16HighAtFullSourceWidth) {
  Canvas canvas(200, 40);
  // 'd', '@' and 'b' are codes 37, 1 and 35, each the byte value less 63.
  const std::string text =
      "\xFA"
      "d\xFA@\xFA"
      "b";
  const int expected = (span16(37) + 1) + (span16(1) + 1) + (span16(35) + 1);
  EXPECT_EQ(ShowExtentText(canvas.dc(), 2, 4, text.data(), -1, 2, 1, 12, kBlack, kWhite), expected);
  RECT box = canvas.inkBox(kWhite);
  EXPECT_GE(box.top, 4);
  EXPECT_LE(box.bottom, 4 + 16);
  EXPECT_GE(box.left, 2);
  EXPECT_LE(box.right, 2 + expected);
  // Measured two pixels narrower per glyph than drawn.
  Size2 m = measure(canvas.dc(), text, 2, 1, 12);
  EXPECT_EQ(m.result, 1);
  EXPECT_EQ(m.width, expected - 6);
}

TEST(FullModeTest, PointSize12CopiesEveryPhoneticGlyphPixelForPixel) {
  for (int code = 1; code <= 64; ++code) {
    if (kPhonetic16Metrics[code].start == 0) continue;
    Canvas canvas(40, 20);
    // The inverse of the code rule: code 1 becomes '@' and code 37 becomes 'd'. The length is
    // passed as 2, the pair alone.
    const std::string text = {'\xFA', char(code + 63)};
    const int width = span16(code) + 1;
    ASSERT_EQ(ShowExtentText(canvas.dc(), 1, 2, text.data(), 2, 2, 1, 12, kBlack, kWhite), width) << code;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < width; ++x) {
        // Size 12 gives cells 16 pixels high, the height of this sheet row, so nothing is scaled
        // and each canvas pixel has exactly one source pixel.
        const bool ink =
            !glyphtext::kGlyphSheet.isWhite(kPhonetic16Metrics[code].start + x, glyphtext::kPhonetic16Row + y);
        ASSERT_EQ(canvas.at(1 + x, 2 + y), ink ? kBlack : kWhite) << code << " at " << x << "," << y;
      }
    }
  }
}

TEST(FullModeTest, BlackGlyphsAreTransparent) {
  const COLORREF red = 0x0000FF;
  // On a red canvas a kept pixel can be told from a painted one: a glyph that filled its cell
  // would leave a third colour such as white. This holds while the system's window colour is
  // white, since copyGlyph uses it for the 1 bits.
  Canvas canvas(60, 30, red);
  const std::string text =
      "\xFA"
      "d";
  const int width = ShowExtentText(canvas.dc(), 0, 0, text.data(), -1, 2, 1, 10, kBlack, kWhite);
  EXPECT_GT(width, 0);
  int black = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      COLORREF c = canvas.at(x, y);
      ASSERT_TRUE(c == red || c == kBlack) << x << "," << y << " " << std::hex << c;
      black += c == kBlack;
    }
  }
  EXPECT_GT(black, 0);
}

TEST(FullModeTest, ColouredGlyphsPaintTheirCell) {
  // Three distinct colours separate the outcomes: blue is ink, yellow is the cell's background,
  // and grey is canvas that must not be touched.
  const COLORREF blue = 0xFF0000, yellow = 0x00FFFF, grey = 0x808080;
  Canvas canvas(60, 30, grey);
  const std::string text =
      "\xFA"
      "d";
  const int width = ShowExtentText(canvas.dc(), 0, 0, text.data(), -1, 2, 1, 10, blue, yellow);
  ASSERT_GT(width, 0);
  int blues = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      COLORREF c = canvas.at(x, y);
      // The glyph is drawn at 0,0 and at point size 10 is 16 pixels high, so its cell is the first
      // `width` columns of the top 16 rows.
      const bool inCell = x < width && y < 16;
      if (inCell) {
        ASSERT_TRUE(c == blue || c == yellow) << x << "," << y;
        blues += c == blue;
      } else {
        ASSERT_EQ(c, grey) << x << "," << y;
      }
    }
  }
  EXPECT_GT(blues, 0);
}

TEST(FullModeTest, TextRunsAndGlyphsAddUp) {
  Canvas canvas(300, 40);
  const std::string word = "ab";
  const std::string text = word +
                           "\xFA"
                           "d";
  // The word is measured alone first, so the expected total does not depend on the width of the
  // installed font.
  Size2 run = measure(canvas.dc(), word, 2, 1, 10);
  ASSERT_EQ(run.result, 1);
  EXPECT_GT(run.width, 0);
  Size2 both = measure(canvas.dc(), text, 2, 1, 10);
  ASSERT_EQ(both.result, 1);
  // Point size 10: "Arial" 10 is 14-16 pixels high, taken as 16; the glyph adds end - start.
  EXPECT_EQ(both.width, run.width + span16(37));
  EXPECT_EQ(both.height, 16);
  // At this size the drawn and measured widths agree, unlike at point size 12, where each glyph is
  // measured two pixels narrower.
  EXPECT_EQ(ShowExtentText(canvas.dc(), 0, 0, text.data(), -1, 2, 1, 10, kBlack, kWhite), both.width);
  EXPECT_FALSE(canvas.untouched(kWhite));
}

TEST(FullModeTest, RunType3AddsTwoToTheHeight) {
  Canvas canvas(100, 40);
  // Run type 4 is the baseline: the same bytes give the same width, which leaves the height as the
  // only difference.
  Size2 c4 = measure(canvas.dc(), "\x01\x02", 4, 3, 12);
  Size2 c3 = measure(canvas.dc(), "\x01\x02", 3, 3, 12);
  ASSERT_EQ(c4.result, 1);
  EXPECT_EQ(c4.width, 34);  // 17 a code glyph at point size 12
  EXPECT_EQ(c3.width, 34);
  EXPECT_EQ(c3.height, c4.height + 2);
}

TEST(FullModeTest, ExtensionGlyphsDraw) {
  Canvas canvas(100, 30);
  const std::string text = "a\x86!b";  // set 2 index 0 between Latin letters
  const int width = ShowExtentText(canvas.dc(), 0, 0, text.data(), -1, 6, 1, 10, kBlack, kWhite);
  Size2 m = measure(canvas.dc(), text, 6, 1, 10);
  EXPECT_EQ(m.result, 1);
  // A drawn width equal to the measured one shows that the extension glyph and both letters
  // advance alike in the two walks.
  EXPECT_EQ(width, m.width);
  EXPECT_FALSE(canvas.untouched(kWhite));
}

// A Latin font whose "ABC" is `low`..`high` pixels high (22 preferred), or null.
HFONT latinFontWithAbcHeight(HDC dc, int low, int high) {
  // The caller owns the returned font and must delete it, after selecting it out of any context.
  HFONT found = nullptr;
  int foundHeight = 0;
  for (int height = 10; height < 40; ++height) {
    LOGFONT request;
    // A negative height asks for the character height rather than the cell height, so the "ABC"
    // height has to be measured, not assumed.
    request.lfHeight = -height;
    std::u16string face = u"Arial";
    std::copy(face.begin(), face.end(), request.lfFaceName);
    HFONT font = CreateFontIndirect(&request);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size;
    GetTextExtentPoint32(dc, u"ABC", 3, &size);
    // The font must leave the context before it can be deleted below.
    SelectObject(dc, old);
    const bool better =
        size.cy >= low && size.cy <= high && (!found || std::abs(size.cy - 22) < std::abs(foundHeight - 22));
    if (better) {
      // The earlier candidate is freed when a closer one turns up, so at most one font outlives
      // the loop.
      if (found) DeleteObject(found);
      found = font;
      foundHeight = size.cy;
    } else {
      DeleteObject(font);
    }
  }
  return found;
}

// The returned width and the box of the inked pixels, which together show a narrower face and a
// vertical shift.
struct RunPicture {
  int width;
  RECT ink;
};

// "HHHH" as run type `runType`, Latin, drawn at y = 10 with `selected` in the context.
RunPicture drawLatinBeside(HFONT selected, int runType) {
  Canvas canvas(120, 40);
  HGDIOBJ old = selected ? SelectObject(canvas.dc(), selected) : nullptr;
  RunPicture picture;
  // Starting at y = 10 leaves room above the text, so a run that is raised by 3 pixels is not
  // clipped.
  picture.width = ShowExtentText(canvas.dc(), 0, 10, "HHHH", -1, runType, 1, 12, kBlack, kWhite);
  // Selecting the old font back lets the caller delete `selected` later.
  if (selected) SelectObject(canvas.dc(), old);
  picture.ink = canvas.inkBox(kWhite);
  return picture;
}

TEST(FullModeTest, JapaneseLatinBesideALargeFontIsNarrowAndRaised) {
  Canvas probe(4, 4);
  // The two ranges meet at the upper limit of the rule: a height of 23 still triggers it and 24
  // does not.
  HFONT large = latinFontWithAbcHeight(probe.dc(), 20, 23);
  HFONT larger = latinFontWithAbcHeight(probe.dc(), 24, 30);
  ASSERT_TRUE(large && larger);
  const RunPicture regular = drawLatinBeside(nullptr, 5);
  const RunPicture narrow = drawLatinBeside(large, 5);
  EXPECT_LT(narrow.width, regular.width);
  // Tops are compared rather than fixed positions, so the test does not depend on where the font
  // places its ink in the line.
  EXPECT_EQ(narrow.ink.top, regular.ink.top - 3);
  // Only run type 5, and only beside an "ABC" height of 20..23.
  for (const RunPicture& same : {drawLatinBeside(large, 6), drawLatinBeside(larger, 5)}) {
    EXPECT_EQ(same.width, regular.width);
    EXPECT_EQ(same.ink.top, regular.ink.top);
  }
  DeleteObject(large);
  DeleteObject(larger);
}

TEST(LengthTest, AbsurdPointSizesAndRunTypesStayInBounds) {
  Canvas canvas(40, 20);
  // Mixes a Latin letter, a phonetic pair, an extension pair and a low code byte, so that the
  // extreme sizes reach each kind of item.
  const std::string text =
      "a\xFA"
      "d\x85!\x01";
  for (int pointSize : {0, -5, 1, 1 << 30, -(1 << 30)}) {
    // Only the low 8 bits count, so 0x7FFFFFFF and -1 both act as 0xFF.
    for (int runType : {1, 2, 3, 5, 0x7FFFFFFF, -1}) {
      int size[2];
      GetExtentTextLength(canvas.dc(), text.data(), int(text.size()), runType, 1, pointSize, size);
      ShowExtentText(canvas.dc(), 0, 0, text.data(), int(text.size()), runType, 1, pointSize, 0x00FF00, 0);
      // Only the measured width is checked; for the drawing call it is enough to return.
      EXPECT_GE(size[0], 0);
    }
  }
}

TEST(FullModeTest, AsianTextRunsUseTheirLanguage) {
  struct {
    int language;
    std::string text;  // one character of the language's code page, then a glyph
  } cases[] = {{2,
                "\xD6\xD0\xFA"
                "d"},
               {3,
                "\xA4\xA4\xFA"
                "d"},
               {4,
                "\x92\x86\xFA"
                "d"}};
  for (const auto& c : cases) {
    Canvas canvas(80, 30);
    Size2 m = measure(canvas.dc(), c.text, 2, c.language, 10);
    ASSERT_EQ(m.result, 1) << c.language;
    // The glyph accounts for span16(37), so the character itself must add more than 6 pixels.
    EXPECT_GT(m.width, span16(37) + 6) << c.language;
    EXPECT_EQ(ShowExtentText(canvas.dc(), 0, 0, c.text.data(), -1, 2, c.language, 10, kBlack, kWhite), m.width);
    // The character's ink lies left of the glyph.
    Canvas glyphOnly(80, 30);
    // Draws the glyph alone at the place it takes at the end of the mixed line, which is the total
    // width less its own.
    ShowExtentText(glyphOnly.dc(), m.width - span16(37), 0,
                   "\xFA"
                   "d",
                   -1, 2, c.language, 10, kBlack, kWhite);
    // Ink further left than the lone glyph's can only come from the character, so this fails if
    // the character is drawn blank.
    EXPECT_LT(canvas.inkBox(kWhite).left, glyphOnly.inkBox(kWhite).left) << c.language;
  }
}

class FaceNameTest : public ::testing::Test {};

TEST_F(FaceNameTest, LocalisedByTheSystemLocale) {
  struct {
    const char* locale;
    std::u16string traditional, simplified, japanese;
  } cases[] = {
      {"Traditional Chinese", u"\u7d30\u660e\u9ad4", u"MS Song", u"MS Gothic"},
      {"Simplified Chinese", u"MingLiU", u"\u5b8b\u4f53", u"MS Gothic"},
      {"Japanese", u"MingLiU", u"MS Song", u"\uff2d\uff33 \u30b4\u30b7\u30c3\u30af"},
      {"English", u"MingLiU", u"MS Song", u"MS Gothic"},
  };
  for (const auto& c : cases) {
    // Holds for one pass of the loop, so each case sees its own locale. Under each Asian locale
    // only that locale's own face has its native name; the other two keep their Latin ones.
    platform::testing::ScopedSetting locale("WORDSEEK_DEFAULT_LOCALE", c.locale);
    EXPECT_EQ(glyphtext::asianFaceName(1), c.traditional) << c.locale;
    EXPECT_EQ(glyphtext::asianFaceName(2), c.simplified) << c.locale;
    EXPECT_EQ(glyphtext::asianFaceName(3), c.japanese) << c.locale;
  }
  // Numbers outside 1 to 3 name no face.
  EXPECT_TRUE(glyphtext::asianFaceName(4).empty());
}

TEST(ContextStateTest, CallerStateIsKept) {
  Canvas canvas(100, 30);
  // Unusual values, so a context merely reset to its defaults would not pass.
  SetTextColor(canvas.dc(), 0x123456);
  SetBkColor(canvas.dc(), 0x654321);
  SetBkMode(canvas.dc(), OPAQUE);
  HGDIOBJ font = GetStockObject(SYSTEM_FONT);
  HGDIOBJ before = SelectObject(canvas.dc(), font);
  const std::string text =
      "ab\xFA"
      "d";
  // Full mode with colour and simple mode with black take different paths, and each changes
  // colours on its way.
  ShowExtentText(canvas.dc(), 0, 0, text.data(), -1, 2, 1, 10, 0x0000FF, kWhite);
  ShowExtentText(canvas.dc(), 0, 0, text.data(), -1, 1, 1, 10, kBlack, kWhite);
  measure(canvas.dc(), text, 2, 1, 10);
  EXPECT_EQ(GetTextColor(canvas.dc()), 0x123456u);
  EXPECT_EQ(GetBkColor(canvas.dc()), 0x654321u);
  EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
  // SelectObject returns the font it replaces, so this both checks which font was left selected
  // and puts the first one back.
  EXPECT_EQ(SelectObject(canvas.dc(), before), font);
}

}  // namespace
