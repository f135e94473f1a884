// The dialects other than T1: each one's edge cases.
#include "dialect_parsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "element.h"
#include "t1_style.h"

namespace entryview {
namespace {

using namespace std::string_literals;

struct Call {
  char what;  // 't' text, 'p' phonetic, 'g' toggle
  std::string text;
  LOGFONT font{};
  COLORREF colour = 0;
  std::uint32_t flags = 0;
  int runType = 0;
};

class Recorder : public ElementSink {
 public:
  std::vector<Call> calls;
  void addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t, bool,
               std::uint32_t flags) override {
    calls.push_back({'t', std::string(text), font, colour, flags, 0});
  }
  void addPhonetic(std::string_view text, std::uint8_t runType, std::uint8_t, int, COLORREF colour, std::int8_t, bool,
                   std::uint32_t flags) override {
    calls.push_back({'p', std::string(text), {}, colour, flags, runType});
  }
  void addSampleToggle(int, std::int8_t, std::uint32_t flags) override { calls.push_back({'g', "", {}, 0, flags, 0}); }
  void addStoreImage(std::string_view, int, std::int8_t, bool, std::uint32_t) override {}
  void addDiagram(std::string_view, std::int8_t, bool, std::uint32_t) override {}
  std::string summary() const {
    std::string out;
    for (const Call& call : calls) out += (out.empty() ? "" : "|") + std::string(1, call.what) + ":" + call.text;
    return out;
  }
};

Recorder parsed(int kind, const std::string& content, std::uint8_t source = 1, std::uint8_t target = 3) {
  Recorder recorder;
  ParseOptions options;
  options.sourceLanguage = source;
  options.targetLanguage = target;
  EXPECT_TRUE(parseDialect(kind, options, recorder, content));
  return recorder;
}

std::string faceOf(const LOGFONT& font) {
  std::string face;
  for (char16_t c : font.lfFaceName)
    if (c) face += char(c);
  return face;
}

TEST(DialectTest, T5PronunciationBlockGetsAFlaggedLineBreakAndNoToggle) {
  Recorder r = parsed(5, "~Mline one\r\nline two\r\n~!");
  for (const Call& call : r.calls) EXPECT_NE(call.what, 'g');
  auto lineBreak = std::find_if(r.calls.begin(), r.calls.end(), [](const Call& c) { return c.text == "\r\n"; });
  ASSERT_NE(lineBreak, r.calls.end());
  EXPECT_EQ(lineBreak->flags, kFlagSampleBody);
  // The first line is shown before it, the second after it in the block.
  EXPECT_NE(r.summary().find("line one|"), std::string::npos);
  EXPECT_EQ(r.calls.back().text, "line two\r\n");
  EXPECT_EQ(r.calls.back().flags, kFlagSampleBody);
  EXPECT_EQ(r.calls.back().runType, 1);  // T5 phonetics: run type 1
}

TEST(DialectTest, T4StrokeCountHasItsLabelAndBig5IsAlwaysTheFace) {
  Recorder r = parsed(4, "~E12~!");
  EXPECT_EQ(r.summary(), "t:\xB5\xA7\xBC\xC6: |t:12");
  Recorder simplified = parsed(4, "~F\xA4\xA4~!", 2, 2);
  ASSERT_EQ(simplified.calls.size(), 1u);
  EXPECT_EQ(simplified.calls[0].font.lfCharSet, CHINESEBIG5_CHARSET);
  EXPECT_EQ(simplified.calls[0].colour, COLORREF(0x00406000));
  // "~B", "~C", "~D" end the run and what follows them is still shown.
  EXPECT_EQ(parsed(4, "~Fone~Btwo~Cthree~!").summary(), "t:one|t:two|t:three");
}

TEST(DialectTest, T2AccentedLettersAndPhoneticPairs) {
  Recorder r = parsed(2,
                      "~Fcaf\x88"
                      "e~!");
  ASSERT_EQ(r.calls.size(), 1u);
  EXPECT_EQ(r.calls[0].what, 't');
  EXPECT_EQ(r.calls[0].text, "caf\xE9");
  EXPECT_EQ(r.calls[0].font.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(parsed(2,
                   "~F\xEB"
                   "a~!")
                .calls[0]
                .text,
            "\xE0");  // any other lead: grave
  Recorder pronunciation = parsed(2,
                                  "~M\x88"
                                  "e~!");
  ASSERT_EQ(pronunciation.calls.size(), 1u);
  EXPECT_EQ(pronunciation.calls[0].what, 'p');
  EXPECT_EQ(pronunciation.calls[0].runType, 5);
  EXPECT_EQ(parsed(2,
                   "~M\x88"
                   "e~!",
                   4)
                .calls[0]
                .runType,
            6);
  Recorder japanese = parsed(2, "~F\x82\xA0~!");
  EXPECT_EQ(faceOf(japanese.calls[0].font), "MS GOTHIC");
  EXPECT_EQ(japanese.calls[0].font.lfCharSet, SHIFTJIS_CHARSET);
  // A line break pending in the same "C" style, and a run pending before a
  // "~&" that follows a line break, are dropped rather than shown.
  EXPECT_EQ(parsed(2, "~Cone~C\r\n~Ctwo~!").summary(), "t:one|t:two");
  EXPECT_EQ(parsed(2, "~Fa\r\n~&b~&c~!").summary(), "t:b|t:c");
  // "@" before a non-letter draws that character alone, small.
  Recorder small = parsed(2, "~Fa@1b~!");
  EXPECT_EQ(small.summary(), "t:a|t:1|t:b");
  EXPECT_EQ(small.calls[1].font.lfHeight, fontHeightForPoints(7, 96));
}

TEST(DialectTest, L3ShowsOnlyFieldsAndRedHeadings) {
  Recorder r = parsed(3, "hidden~Hhead\r\n~Fbody\r\n");
  ASSERT_GE(r.calls.size(), 2u);
  EXPECT_EQ(r.calls[0].text, "head\r\n");
  EXPECT_EQ(r.calls[0].colour, COLORREF(0x000000FF));
  EXPECT_EQ(r.calls[0].font.lfHeight, fontHeightForPoints(9, 96));
  EXPECT_EQ(r.summary().find("hidden"), std::string::npos);
  EXPECT_NE(r.summary().find("t:body"), std::string::npos);
  // A span between 0x06 marks is magenta; "~~" and "@@" show one mark.
  Recorder span = parsed(3, "~Iab\x06xcd\x06xe~~@@\r\n");
  ASSERT_GE(span.calls.size(), 3u);
  EXPECT_EQ(span.calls[1].text, "cd");
  EXPECT_EQ(span.calls[1].colour, COLORREF(0x00FF00FF));
  EXPECT_EQ(span.calls[2].text, "e~@");
  // Phonetics by language; scanning stops at NUL.
  EXPECT_EQ(parsed(3, "~Gab\r\n", 4).calls[0].runType, 3);
  EXPECT_EQ(parsed(3, "~Gab\r\n", 3).calls[0].runType, 4);
  EXPECT_TRUE(parsed(3, "\0~Hx\r\n"s).calls.empty());
}

TEST(DialectTest, ACodeAtTheLastByteIsNeverReadPast) {
  // Each content is copied to a buffer of exactly its size, so a read past
  // it is caught by the sanitizer build.
  for (int kind : {1, 2, 3, 4, 5})
    for (const char* text : {"~", "ab~", "~H", "~-", "~\x88", "\x88", "~Ia\x06", "~Aa@", "~I\xA4"}) {
      std::vector<char> exact(text, text + std::strlen(text));
      Recorder recorder;
      ParseOptions options;
      parseDialect(kind, options, recorder, std::string_view(exact.data(), exact.size()));
      for (const Call& call : recorder.calls) EXPECT_FALSE(call.text.empty()) << kind << " " << text;
    }
}

}  // namespace
}  // namespace entryview
