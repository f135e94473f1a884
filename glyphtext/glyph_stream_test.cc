/*
 * Feeds byte strings to the conversions and compares the results as short text, so a failing case
 * shows the whole stream at once. Full-mode streams go through one formatter and strip glyph lists
 * through another. The tables of cases cover where a text run ends, which pairs are dropped, and
 * what a NUL or a cut-off pair does. Whether a code has a glyph depends on the metric tables, so
 * changed art can change expected results.
 */
#include "glyph_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphtext {
namespace {

// "T(ab) G37 G1.0" : text runs with their bytes (non-ASCII as \xNN), glyphs
// as code or set.index.
std::string describe(const GlyphStream& stream) {
  std::string out;
  for (const StreamItem& item : stream.items) {
    if (!out.empty()) out += ' ';
    if (item.kind == StreamItem::Kind::kText) {
      out += "T(";
      // The unsigned type keeps bytes from 0x80 up positive, which the comparison and the hex
      // digit lookup below both need.
      for (unsigned char c : item.text) {
        if (c >= 0x20 && c < 0x7F) {
          out += char(c);
        } else {
          static const char* hex = "0123456789ABCDEF";
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        }
      }
      out += ")";
    } else if (stream.tag == StreamTag::kJapanese) {
      out += "G" + std::to_string(item.set) + "." + std::to_string(item.code);
    } else {
      out += "G" + std::to_string(item.code);
    }
  }
  return out;
}

std::string glyphList(const std::vector<int>& glyphs) {
  std::string out;
  // The separator is chosen while out still holds only the earlier numbers, so the first number
  // gets none.
  for (int g : glyphs) out += (out.empty() ? "" : " ") + std::to_string(g);
  return out;
}

TEST(RunTypeTest, LowByteSelectsTheReading) {
  EXPECT_TRUE(isSimpleRunType(1));
  // 0x301 & 0xFF is 1, so the higher bits do not change the mode; likewise 0x100 below reads as 0.
  EXPECT_TRUE(isSimpleRunType(0x301));
  EXPECT_FALSE(isSimpleRunType(2));
  EXPECT_EQ(tagForRunType(2), StreamTag::kPhonetic);
  EXPECT_EQ(tagForRunType(0x102), StreamTag::kPhonetic);
  EXPECT_EQ(tagForRunType(5), StreamTag::kJapanese);
  EXPECT_EQ(tagForRunType(6), StreamTag::kJapanese);
  for (int other : {0, 3, 4, 7, 255, 0x100}) EXPECT_EQ(tagForRunType(other), StreamTag::kCodes) << other;
}

struct Case {
  const char* name;
  // A std::string, so that a case can hold a NUL; such cases pass their length explicitly, because
  // a plain literal would stop there.
  std::string bytes;
  const char* expected;
};

// Byte 'd' (100) is glyph 37 and '@' (64) glyph 1; 'C' (67) and 'w' (119)
// have no glyph in the code table.
TEST(StripGlyphsTest, SimpleModeConversion) {
  // Literals are split after \xFA when a hex digit such as d, C or b follows, since the escape
  // would otherwise swallow it. In the first case '[' gives 63, 'd' gives 100 - 63 = 37 and ']'
  // gives 64.
  const Case cases[] = {
      {"brackets around a code",
       "[\xFA"
       "d]",
       "63 37 64"},
      {"code without glyph dropped",
       "\xFA"
       "C\xFA"
       "w",
       ""},
      {"0xFA 0xFA drops the first",
       "\xFA\xFA"
       "d",
       "37"},
      {"0xFA NUL ends the text", std::string("\xFA\0d", 3), ""},
      {"0xFA at the end", "[\xFA", "63"},
      {"codes outside 64..127 dropped", "\xFA\x3F\xFA\x80\xFA@", "1"},
      {"plain strip glyphs", " ()KDJ:", "66 67 68 69 70 71 72"},
      {"Big5 slash", "\xA1\xFE", "65"},
      {"other bytes dropped", "abc\xA1xyz", ""},
      {"every stored byte prefixed",
       "[\xFA`\xFA"
       "b\xFA"
       "X\xFA"
       "d]",
       "63 33 35 25 37 64"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(glyphList(convertToStripGlyphs(c.bytes)), c.expected) << c.name;
  }
}

TEST(GlyphStreamTest, PhoneticTextConversion) {
  // Inside a run, 0xFA or NUL is a boundary only after a byte below 0x80. After 0xA4 it stays
  // text, so the 'd' behind it is text too. A dropped pair still uses up both bytes: in \xFA\x20x
  // only the x remains.
  const Case cases[] = {
      {"runs around a glyph",
       "ab\xFA"
       "dcd",
       "T(ab) G37 T(cd)"},
      {"a dropped pair still ends the run",
       "ab\xFA"
       "Ccd",
       "T(ab) T(cd)"},
      {"0xFA after a lead byte is a trail byte",
       "\xA4\xFA"
       "d",
       "T(\\xA4\\xFAd)"},
      {"0xFA after ASCII starts a pair",
       "[\xFA"
       "d\xFA@]",
       "T([) G37 G1 T(])"},
      {"0xFA 0xFA drops one",
       "\xFA\xFA"
       "d",
       "G37"},
      {"0xFA NUL ends the text", std::string("a\xFA\0b", 4), "T(a)"},
      {"NUL after ASCII ends the text", std::string("ab\0cd", 5), "T(ab)"},
      {"NUL after a lead byte stays in the run", std::string("\xA4\0x", 3), "T(\\xA4\\x00x)"},
      {"lone 0xFA at the end", "ab\xFA", "T(ab)"},
      {"pair with a code outside the range", "\xFA\x20x", "T(x)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(convertToStream(c.bytes, 2)), c.expected) << c.name;
  }
}

// Set 1 holds indexes 0..14 and 64..95, set 2 indexes 0..23, set 3 0..5.
TEST(GlyphStreamTest, JapaneseTextConversion) {
  // '!' is 33 and so index 0 of its set. 0x27 gives index 6, past the glyphs of set 3, and 0xFF
  // gives 222, past the table. A lead byte inside a run counts as one only after a byte below
  // 0x81, so it is a trail after 0x93 but starts a glyph after 'a'.
  const Case cases[] = {
      {"glyph between runs", "a\x85!b", "T(a) G1.0 T(b)"},
      {"each lead byte its set", "\x85!\x86!\xEF!\x88!\xEB!\xEC!\xFD!", "G1.0 G2.0 G3.0 G4.0 G5.0 G6.0 G7.0"},
      {"index without a glyph dropped", "\xEF\x27", ""},
      {"trail 32 or below dropped", "\x85 x", "T(x)"},
      {"index past the table dropped", "\x85\xFFx", "T(x)"},
      {"lead after a lead byte is a trail", "\x93\x85!", "T(\\x93\\x85!)"},
      {"lead after ASCII starts a glyph",
       "\x82\xA0"
       "a\x85!",
       "T(\\x82\\xA0a) G1.0"},
      {"lead at the end ends the text", "ab\x85", "T(ab)"},
      {"lead and NUL end the text",
       std::string("\x85\0"
                   "ab",
                   4),
       ""},
  };
  for (const Case& c : cases) {
    // Run types 5 and 6 must read the same bytes alike.
    EXPECT_EQ(describe(convertToStream(c.bytes, 5)), c.expected) << c.name;
    EXPECT_EQ(describe(convertToStream(c.bytes, 6)), c.expected) << c.name;
  }
}

TEST(GlyphStreamTest, EveryByteAGlyphCode) {
  // Codes are not checked against the metric tables here: even the space comes through, as code
  // 32.
  EXPECT_EQ(describe(convertToStream("\x01 \x7F\xFF", 3)), "G1 G32 G127 G255");
  EXPECT_EQ(describe(convertToStream(std::string("\x02\0\x03", 3), 4)), "G2");
}

TEST(GlyphStreamTest, TextRunsAreCutTo199Bytes) {
  const std::string longRun(250, 'a');
  GlyphStream stream = convertToStream(longRun +
                                           "\xFA"
                                           "d" +
                                           longRun,
                                       2);
  // The 51 bytes over the limit are skipped, not put into a further run, so each long run yields
  // one item. The assertion stops the test before the indexing below if the count differs.
  ASSERT_EQ(stream.items.size(), 3u);
  EXPECT_EQ(stream.items[0].text.size(), kMaxTextRun);
  EXPECT_EQ(stream.items[2].text.size(), kMaxTextRun);
}

TEST(CallerBytesTest, LengthRules) {
  const char text[] = "ab\0cd";
  EXPECT_EQ(callerBytes(text, -1), "ab");
  // An explicit length keeps the NUL and what follows it; only -1 stops at the NUL.
  EXPECT_EQ(callerBytes(text, 5).size(), 5u);
  EXPECT_TRUE(callerBytes(text, 0).empty());
  EXPECT_TRUE(callerBytes(text, -2).empty());
  EXPECT_TRUE(callerBytes(nullptr, 4).empty());
}

}  // namespace
}  // namespace glyphtext
