/*
 * Parses short byte strings with T1Parser and checks which sink calls come out, in what order and
 * with what style values. A recording sink turns each callback into one record; the fixture's
 * helper clears the records, runs a new parser and hands the list back, and the tests compare its
 * summary before looking at single records. The persistent state sits in the fixture, so a later
 * parse in the same test starts from what the earlier one left, while GoogleTest builds a new
 * fixture for each test. The last test puts the real builder and model behind the parser instead.
 */
#include "t1_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element_builder.h"
#include "element_model.h"
#include "fake_measurer.h"

namespace entryview {
namespace {

using namespace std::string_literals;

// One record shape serves the five callbacks; what a callback does not receive gets a fixed value,
// such as visible = true for a toggle. The sink fills it by position, so inserting or moving a
// field means changing the initialisers below.
struct Call {
  char what;  // 't' text, 'p' phonetic, 'g' toggle, 's' store image, 'd' diagram
  std::string text;
  LOGFONT font{};
  COLORREF colour = 0;
  int indentMode = 0;
  bool visible = true;
  std::uint32_t flags = 0;
  int state = 0;  // toggle state, store image index, phonetic glyph size
};

class RecordingSink : public ElementSink {
 public:
  std::vector<Call> calls;
  // The text is copied because the records outlive the content: a literal passed to the fixture's
  // parse() becomes a temporary string that is gone by the next statement.
  void addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t mode, bool visible,
               std::uint32_t flags) override {
    calls.push_back({'t', std::string(text), font, colour, mode, visible, flags, 0});
  }
  void addPhonetic(std::string_view text, std::uint8_t, std::uint8_t, int glyphSize, COLORREF colour, std::int8_t mode,
                   bool visible, std::uint32_t flags) override {
    calls.push_back({'p', std::string(text), {}, colour, mode, visible, flags, glyphSize});
  }
  void addSampleToggle(int state, std::int8_t mode, std::uint32_t flags) override {
    calls.push_back({'g', "", {}, 0, mode, true, flags, state});
  }
  void addStoreImage(std::string_view set, int index, std::int8_t mode, bool visible, std::uint32_t flags) override {
    calls.push_back({'s', std::string(set), {}, 0, mode, visible, flags, index});
  }
  void addDiagram(std::string_view picture, std::int8_t mode, bool visible, std::uint32_t flags) override {
    calls.push_back({'d', std::string(picture), {}, 0, mode, visible, flags, 0});
  }
  // The kinds and texts in order, e.g. "t:word|g|t:\r\n".
  std::string summary() const {
    // A call with empty text shows as its letter alone, so "d" is a diagram without picture bytes.
    // Fonts, colours, visibility and flags are left out and need checks of their own.
    std::string out;
    for (const Call& call : calls) {
      if (!out.empty()) out += '|';
      out += call.what;
      if (!call.text.empty()) out += ":" + call.text;
    }
    return out;
  }
};

class T1ParserTest : public ::testing::Test {
 protected:
  // Returns the sink's own list, which the next parse() clears and refills; a reference kept from
  // an earlier call then shows the new records.
  const std::vector<Call>& parse(const std::string& content) {
    sink.calls.clear();
    T1Parser(state, options, sink).parse(content);
    return sink.calls;
  }
  T1PersistentState state;
  ParseOptions options;
  RecordingSink sink;
};

TEST_F(T1ParserTest, BoldBig5RunIsOneTextElement) {
  // The second byte of the first character, 0x72, is also ASCII "r"; unless the pair is taken as a
  // unit, the run would split there.
  const auto& calls = parse("~B\xA6\x72\xA8\xE5~!");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "\xA6\x72\xA8\xE5");
  EXPECT_EQ(calls[0].font.lfWeight, 700);
  EXPECT_EQ(calls[0].font.lfCharSet, CHINESEBIG5_CHARSET);
  EXPECT_EQ(calls[0].colour, 0x00406000u);
}

TEST_F(T1ParserTest, TildeEscapes) {
  // "~~" ends the run "a" and its second tilde opens the next run, whereas "~" with 0x7F stays
  // inside the run. The literals are split after 0x7F because the "b" would otherwise be read as
  // another hex digit.
  struct Case {
    std::string content;
    std::string shown;
  } cases[] = {
      {"~Ba~~b~!", "t:a|t:~b"},
      {"~Ga~\x7F"
       "b~!",
       "t:a~\x7F"
       "b"},
      {"~Ga~\xA4\xA4"
       "b~!",
       "t:a~|t:\xA4\xA4|t:b"},  // the Chinese character splits the run
      {"~Ga~qb~!", "t:a~qb"},   // an unknown code is content
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    parse(c.content);
    EXPECT_EQ(sink.summary(), c.shown);
  }
}

TEST_F(T1ParserTest, TextThatNoCodeEndsIsNotShown) {
  EXPECT_TRUE(parse("~Bhello").empty());
  parse("~Bhello~!tail");
  EXPECT_EQ(sink.summary(), "t:hello");
  // This parse starts from the state left by the two above, and still text ahead of the first code
  // is not shown.
  EXPECT_TRUE(parse("before any code~!").empty());
}

TEST_F(T1ParserTest, PronunciationsGetTheirLabels) {
  parse(
      "~Mcat~N[\xFA"
      "A\xFA"
      "B]\r\n~!");
  // "cat" has no 0xFA pair but pronunciation runs are always phonetic.
  EXPECT_EQ(sink.summary(),
            "p:KK: |p:cat|p:DJ: |p:[\xFA"
            "A\xFA"
            "B]\r\n");
}

TEST_F(T1ParserTest, EmptyOrDoublePronunciationsAreDropped) {
  EXPECT_TRUE(parse("~M[]\r\n~!").empty());
  // Two "~M" runs drop each other, the first included, even with a "~B" run between them; the "~M"
  // and "~N" pair in the test above keeps both.
  parse(
      "~M[\xFA"
      "A]~Bx~M[\xFA"
      "B]~!");
  EXPECT_EQ(sink.summary(), "t:x");
}

TEST_F(T1ParserTest, PhoneticPairsOutsidePronunciationsMakeAPhoneticRun) {
  parse(
      "~Gsee \xFA"
      "A\xFA"
      "B now\xA4\xA4~!");
  EXPECT_EQ(sink.summary(),
            "p:see \xFA"
            "A\xFA"
            "B now|t:\xA4\xA4");
}

TEST_F(T1ParserTest, CollapsedBlockAfterALineEndingInLineBreak) {
  options.samplesExpanded = false;
  const auto& calls = parse("~Bword\r\n~Kline one\r\nline two\r\n~!");
  // The line break that ended "word" comes after the toggle, so the toggle stands on the word's
  // line. That break is not part of the block and stays visible when the block is folded.
  EXPECT_EQ(sink.summary(), "t:word|g|t:\r\n|t:line one\r\n|t:line two\r\n");
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1].state, 0);
  EXPECT_EQ(calls[2].flags, 0u);
  EXPECT_TRUE(calls[2].visible);
  for (int i : {3, 4}) {
    EXPECT_FALSE(calls[i].visible);
    EXPECT_EQ(calls[i].flags, kFlagSampleBody);
    EXPECT_EQ(calls[i].colour, 0x00802000u);
    EXPECT_EQ(calls[i].indentMode, 2);
  }
}

TEST_F(T1ParserTest, BlockDirectlyAfterACodeKeepsItsFirstLine) {
  options.samplesExpanded = false;
  const auto& calls = parse("~Bword~Kfirst\r\nsecond\r\n~Bnext\r\n~!");
  // No line break precedes "~K" here, so the block's first line stays visible beside the word and
  // the toggle follows it; hiding starts with "second".
  EXPECT_EQ(sink.summary(), "t:word|t:first|g|t:\r\n|t:second\r\n|t:next\r\n");
  EXPECT_TRUE(calls[1].visible);
  EXPECT_FALSE(calls[4].visible);
  EXPECT_TRUE(calls[5].visible);  // "~B" reset the block
  EXPECT_EQ(calls[5].flags, 0u);
}

TEST_F(T1ParserTest, ExpandedBlocksShowEverythingAndNoToggleWhenTurnedOff) {
  const auto& calls = parse("~Bw\r\n~Ra\r\nb\r\n~!");
  EXPECT_EQ(sink.summary(), "t:w|g|t:\r\n|t:a\r\n|t:b\r\n");
  EXPECT_EQ(calls[1].state, 1);
  EXPECT_TRUE(calls[3].visible);
  EXPECT_EQ(calls[3].flags, kFlagSampleBody);

  // Turning toggles off removes just the "g" call: the line break before the block is still a call
  // of its own.
  options.sampleShowState = false;
  parse("~Bw\r\n~Ra\r\nb\r\n~!");
  EXPECT_EQ(sink.summary(), "t:w|t:\r\n|t:a\r\n|t:b\r\n");
}

TEST_F(T1ParserTest, MarksBeforeDigitsMakeSmallNumbers) {
  options.dpiY = 72;  // one pixel a point
  const auto& calls = parse("~Gsense @1 and %2 mail@@host 50% @a~!");
  // "@" or "%" directly before a digit disappears and the digit becomes an 8-point run. "@@"
  // leaves one "@" and ends the run there, while "%" before a space and "@" before a letter stay
  // as text.
  EXPECT_EQ(sink.summary(), "t:sense |t:1|t: and |t:2|t: mail@|t:host 50% @a");
  EXPECT_EQ(calls[1].font.lfHeight, -8);
  EXPECT_EQ(calls[3].font.lfHeight, -8);
  EXPECT_EQ(calls[2].font.lfHeight, -10);
}

TEST_F(T1ParserTest, NestedSpansRestoreTheOuterStyle) {
  const auto& calls = parse("~Kouter ~@inner~@ back~!");
  EXPECT_EQ(sink.summary(), "t:outer |t:inner|t: back");
  EXPECT_EQ(calls[1].colour, 0x00FF00FFu);
  EXPECT_EQ(calls[1].font.lfItalic, 1);
  EXPECT_EQ(calls[1].indentMode, 2);  // inside a "K" block
  EXPECT_EQ(calls[2].colour, 0x00802000u);

  // "~T" leaves the "@" style without a span; the next "@" saves that style
  // before the run before it ends, so that run no longer counts as inside "K".
  const auto& again = parse("~Kq~@a~Tzb~@c~!");
  // "z" is missing because "~T" takes the byte after it. For "b" the saved style is "@", which
  // t1Style does not indent, hence the 0 below.
  EXPECT_EQ(sink.summary(), "t:q|t:a|t:b|t:c");
  EXPECT_EQ(again[1].indentMode, 2);
  EXPECT_EQ(again[2].indentMode, 0);
}

TEST_F(T1ParserTest, HeaderLineRunsToItsLineBreak) {
  options.dpiY = 72;
  const auto& calls = parse("~-apple\r\n~Bx~!");
  EXPECT_EQ(sink.summary(), "t:apple\r\n|t:x");
  EXPECT_EQ(calls[0].font.lfWeight, 900);
  EXPECT_EQ(calls[0].font.lfHeight, -12);
  EXPECT_EQ(calls[0].font.lfCharSet, ANSI_CHARSET);

  parse("~-no line break~Bx~!");
  EXPECT_EQ(sink.summary(), "t:x");
}

TEST_F(T1ParserTest, PicturesAndTheirLineBreaks) {
  // The s suffix keeps the bytes after the embedded NUL, which a plain literal would lose. The
  // byte after the NUL, 5, is the image index, and "xy" after it is not shown.
  parse(
      "~\x01"
      "birds\0\x05xy~Bz~!"s);
  EXPECT_EQ(sink.summary(), "s:birds|t:\r\n|t:z");
  EXPECT_EQ(sink.calls[0].state, 5);
  EXPECT_EQ(sink.calls[0].indentMode, kIndentCentred);

  parse("~Bcap~\x02<headword>owl<diagram len=3>BMPtrailing bytes"s);
  EXPECT_EQ(sink.summary(), "t:cap|d:BMP|t:\r\n");
}

// Damaged content: every case ends without reading past the bytes (the
// sanitizer build checks that) and shows what the complete part allows.
TEST_F(T1ParserTest, DamagedContentIsSafe) {
  // In "<diagram len=1>Q" the five bytes left out reach into the tag itself, so it never closes
  // and the diagram comes out empty. In the case before it, "\r\n~!\0" makes up exactly those five
  // bytes and "Q" survives.
  struct Case {
    std::string content;
    std::string shown;
  } cases[] = {
      {"~", ""},
      {"~B", ""},
      {"~Bab~", ""},
      {"~Bab\xA4", ""},
      {"~Bab~!\xA4", "t:ab"},
      {"~Bx~\x01"
       "set-without-nul",
       "t:x"},
      {"~Bx~\x01"
       "set\0\x01"s,
       "t:x"},
      {"~-header with cr at the end\r", "t:header with cr at the end\r"},
      {"~T", ""},
      {"~Tx", ""},
      {"~\x02", "d|t:\r\n"},
      {"~\x02<diagram len=400>abc", "d|t:\r\n"},
      {"~\x02<diagram len=-3>abc", "d|t:\r\n"},
      {"~\x02<" + std::string(300, 'a') + ">", "d|t:\r\n"},
      // The block leaves out the last five bytes of the content.
      {"~\x02<diag~ram len=1>ab<diagram len=1>Q\r\n~!\0"s, "d:Q|t:\r\n"},
      {"~\x02<diagram len=1>Q", "d|t:\r\n"},
      {"~R~K~R~K~Ka\r\n~!", "t:a|g|t:\r\n"},
      {"~Ka\r\nb~R~Kc\r\n~!", "t:a|g|t:\r\n|t:b|t:c|g|t:\r\n"},
  };
  // The cases share the fixture's persistent state, so each one also runs on what the damaged
  // content before it left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    parse(c.content);
    EXPECT_EQ(sink.summary(), c.shown);
  }
}

// The builder's false argument makes the difference here. The pronunciation goes together with its
// label and its line break, which is why two elements on two lines remain and no blank line stands
// between them.
TEST_F(T1ParserTest, PhoneticShowStateOffDropsPronunciationsOnly) {
  testing::FakeMeasurer measurer;
  ElementModel model;
  model.setClient(240, 300);
  ElementBuilder builder(model, measurer, false, nullptr);
  T1Parser(state, options, builder)
      .parse(
          "~Bcat\r\n~M[\xFA"
          "A]\r\n~Fa small animal\r\n~!");
  ASSERT_EQ(model.elementCount(), 2);
  EXPECT_EQ(model.elements().at(1)->text, "cat\r\n");
  EXPECT_EQ(model.elements().at(2)->text, "a small animal\r\n");
  EXPECT_EQ(model.lineCount(), 2);
}

}  // namespace
}  // namespace entryview
