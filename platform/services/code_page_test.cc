#include "platform/code_page.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace platform {
namespace {

// "中文" in each Chinese code page, a Japanese and a Korean word, and Latin.
TEST(CodePageTest, ConvertsEachSupportedCodePageBothWays) {
  struct Case {
    uint32_t codePage;
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {1252, "caf\xE9 \x80", u"caf\u00E9 \u20AC"}, {936, "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
      {950, "\xA4\xA4\xA4\xE5", u"\u4E2D\u6587"},  {932, "\x93\xFA\x96\x7B", u"\u65E5\u672C"},
      {949, "\xC7\xD1\xB1\xB9", u"\uD55C\uAD6D"},  {kCodePageUtf8, "\xE4\xB8\xAD", u"\u4E2D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    Result<std::u16string> text = toUtf16(c.codePage, c.bytes);
    ASSERT_TRUE(text.ok()) << text.status().describe();
    EXPECT_EQ(*text, c.text);
    bool usedDefault = true;
    Result<std::string> bytes = fromUtf16(c.codePage, c.text, &usedDefault);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(*bytes, c.bytes);
    EXPECT_FALSE(usedDefault);
  }
}

TEST(CodePageTest, UndecodableBytesBecomeOneReplacementEachWithoutSwallowingAscii) {
  struct Case {
    uint32_t codePage;
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {950, "\xA4\r\n", u"\uFFFD\r\n"},  // lead byte before a line end
      {950, "ab\xA4", u"ab\uFFFD"},      // lead byte at the end
      {950, "\x81\x40x", u"\uFFFDx"},    // user-defined pair: one character
      {932, "\x82", u"\uFFFD"},
      {936,
       "\xFF"
       "a",
       u"\uFFFDa"},                              // not a lead byte at all
      {949, "jjjjjj\xA2\xE8", u"jjjjjj\uFFFD"},  // a bad pair that ends the text
      {949, "\xA2\xE8", u"\uFFFD"},
      {932, "\xA2\xE8", u"\uFF62\uFFFD"},  // a half-width katakana, then a lead byte at the end
      {kCodePageUtf8, "a\xC3(", u"a\uFFFD("},
      {kCodePageUtf8, std::string("\0z", 2), std::u16string(u"\0z", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    Result<std::u16string> text = toUtf16(c.codePage, c.bytes);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, c.text);
  }
}

// Long texts are converted in slices; characters straddling a slice edge and
// bad bytes far into the text are handled as anywhere else.
TEST(CodePageTest, LongTextsConvertAcrossSliceEdges) {
  std::string bytes = "a";
  std::u16string text = u"a";
  for (int i = 0; i < 700; ++i) {
    bytes += "\xA4\xA4";
    text += u"\u4E2D";
    if (i % 97 == 0) {
      bytes += "\xFA\x41";  // a user-defined pair every so often
      text += u"\uFFFD";
    }
  }
  EXPECT_EQ(*toUtf16(950, bytes), text);
  std::u16string astral;
  for (int i = 0; i < 300; ++i) astral += u"x\U0001F600";
  EXPECT_EQ(utf16FromUtf8(utf8FromUtf16(astral)), astral);
}

TEST(CodePageTest, Every1252ByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  Result<std::u16string> text = toUtf16(1252, all);
  ASSERT_TRUE(text.ok());
  ASSERT_EQ(text->size(), 256u);
  bool usedDefault = true;
  EXPECT_EQ(*fromUtf16(1252, *text, &usedDefault), all);
  EXPECT_FALSE(usedDefault);
}

TEST(CodePageTest, UnmappableCharactersBecomeQuestionMarks) {
  bool usedDefault = false;
  // Hangul is not in Big5; a surrogate pair counts as one character; an
  // unpaired surrogate is replaced too.
  const std::u16string text = u"a\uD55C\U0001F600b\xD800";
  EXPECT_EQ(*fromUtf16(950, text, &usedDefault), "a??b?");
  EXPECT_TRUE(usedDefault);
  EXPECT_EQ(utf8FromUtf16(u"x\xDC00y"), "x\xEF\xBF\xBDy");
}

TEST(CodePageTest, AnsiCodePageFollowsTheSetting) {
  ::setenv("WORDSEEK_ANSI_CODEPAGE", "936", 1);
  EXPECT_EQ(*toUtf16(kCodePageAnsi, "\xD6\xD0"), u"\u4E2D");
  EXPECT_TRUE(isLeadByte(kCodePageAnsi, 0xD6));
  ::unsetenv("WORDSEEK_ANSI_CODEPAGE");
  EXPECT_EQ(*toUtf16(kCodePageAnsi, "\xA4\xA4"), u"\u4E2D");  // 950 by default
}

TEST(CodePageTest, UnknownCodePagesAreRefused) {
  EXPECT_EQ(toUtf16(437, "x").fault(), Fault::kUnsupported);
  EXPECT_EQ(fromUtf16(12345, u"x").fault(), Fault::kUnsupported);
  EXPECT_FALSE(isSupportedCodePage(437));
  EXPECT_TRUE(isSupportedCodePage(949));
}

TEST(CodePageTest, LeadBytesPerCodePage) {
  struct Case {
    uint32_t codePage;
    unsigned char byte;
    bool lead;
  };
  const Case cases[] = {
      {950, 0x81, true}, {950, 0xFE, true},  {950, 0x80, false},  {950, 0xFF, false},
      {932, 0x9F, true}, {932, 0xA1, false}, {932, 0xE0, true},   {932, 0xFD, false},
      {936, 0x81, true}, {949, 0xFE, true},  {1252, 0x81, false}, {kCodePageUtf8, 0xE4, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isLeadByte(c.codePage, c.byte), c.lead) << c.codePage << " " << int(c.byte);
  }
}

TEST(CodePageTest, CodePageToUtf8AndBack) {
  EXPECT_EQ(*utf8FromCodePage(950, "\xA4\xA4"), "\xE4\xB8\xAD");
  EXPECT_EQ(*codePageFromUtf8(950, "\xE4\xB8\xAD"), "\xA4\xA4");
  EXPECT_EQ(utf16FromUtf8(""), u"");
}

TEST(CodePageTest, LanguagesAndTheirCodePages) {
  const struct {
    uint32_t language;
    uint32_t codePage;
  } kLanguages[] = {{1, 1252}, {2, 936}, {3, 950}, {4, 932}, {5, 949}};
  for (const auto& l : kLanguages) {
    EXPECT_TRUE(isLanguageCode(l.language));
    EXPECT_EQ(codePageOfLanguage(l.language), l.codePage);
    EXPECT_EQ(languageOfCodePage(l.codePage), l.language);
  }
  // Unknown languages are read as English; code pages no language uses have none.
  EXPECT_FALSE(isLanguageCode(0));
  EXPECT_FALSE(isLanguageCode(6));
  EXPECT_EQ(codePageOfLanguage(0), 1252u);
  EXPECT_EQ(codePageOfLanguage(200), 1252u);
  EXPECT_EQ(languageOfCodePage(kCodePageUtf8), 0u);
  EXPECT_EQ(languageOfCodePage(437), 0u);
}

}  // namespace
}  // namespace platform
