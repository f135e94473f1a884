// Positions, hit testing, marking, search and the rich-text fragment on a
// fixed-pitch layout (6 pixels a single-byte character, 12 a double-byte
// one, 8 a phonetic pair).
#include <gtest/gtest.h>

#include <string>

#include "element_builder.h"
#include "element_model.h"
#include "fake_measurer.h"
#include "rich_text.h"
#include "search.h"
#include "selection.h"

namespace entryview {
namespace {

using testing::FakeMeasurer;
using namespace std::string_literals;

LOGFONT fontOf(BYTE charSet) {
  LOGFONT font{};
  font.lfHeight = -10;
  font.lfCharSet = charSet;
  return font;
}

class SelectionCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    processLineGap() = 2;
    model.setClient(240, 300);
  }
  void text(const std::string& bytes, BYTE charSet = ANSI_CHARSET) {
    builder.addText(bytes, fontOf(charSet), 0, 0, true, 0);
  }
  void phonetic(const std::string& bytes) { builder.addPhonetic(bytes, 1, 1, 10, 0, 0, true, 0); }
  std::string fragment() {
    std::string buffer(std::size_t(richTextFragmentSize(model)) + 1, '\0');
    buffer.resize(std::size_t(richTextFragment(model, buffer.data(), int(buffer.size()))));
    return buffer;
  }
  void selectAll() { markElements(model, contentStart(model), contentEnd(model)); }

  FakeMeasurer measurer;
  ElementModel model;
  ElementBuilder builder{model, measurer, true, nullptr};
};

TEST_F(SelectionCoreTest, HitTestingBothWaysMeetsAtEveryCharacterBoundary) {
  text(
      "ab\xA4\xA4"
      "c",
      CHINESEBIG5_CHARSET);  // a b, one Big5 character, c
  phonetic("\xFA\x40\xFA\x41");
  text("\r\n");
  text("next line");
  const TextPosition boundaries[] = {{1, 0}, {1, 1}, {1, 2}, {1, 4}, {2, 0}, {2, 2}, {4, 0}, {4, 4}};
  for (TextPosition at : boundaries) {
    const DocPoint point = pointOf(model, measurer, at);
    auto back = positionAt(model, measurer, DocPoint{point.x + 1, point.y + 3}, true);
    ASSERT_TRUE(back) << at.element << ":" << at.offset;
    // The end of the first element and the start of the phonetic one are
    // the same place; hit testing names the latter.
    EXPECT_EQ(*back, at) << at.element << ":" << at.offset;
  }
  // Inside the Big5 character a point still gives its first byte.
  const DocPoint inside = pointOf(model, measurer, {1, 2});
  EXPECT_EQ(positionAt(model, measurer, DocPoint{inside.x + 7, inside.y + 3}, true), (TextPosition{1, 2}));
  // Beside the line: none when strict, its end otherwise.
  const Line& first = *model.lines().at(1);
  EXPECT_FALSE(positionAt(model, measurer, DocPoint{first.x + first.width + 5, 3}, true));
  EXPECT_EQ(positionAt(model, measurer, DocPoint{first.x + first.width + 5, 3}, false), (TextPosition{3, 0}));
  // Above and below the entry: its start and its end.
  EXPECT_EQ(clampedPositionAt(model, measurer, DocPoint{50, -20}), (TextPosition{1, 0}));
  EXPECT_EQ(clampedPositionAt(model, measurer, DocPoint{50, 5000}), (TextPosition{4, 9}));
}

TEST_F(SelectionCoreTest, MarkingGivesEachElementItsRangeInEitherOrder) {
  text("hello ");
  text("world\r\n");
  markElements(model, {2, 3}, {1, 2});
  EXPECT_EQ(model.elements().at(1)->selectionStart, 2);
  EXPECT_EQ(model.elements().at(1)->selectionEnd, 5);
  EXPECT_EQ(model.elements().at(2)->selectionStart, 0);
  EXPECT_EQ(model.elements().at(2)->selectionEnd, 2);
  markElements(model, {1, 2}, {1, 2});
  EXPECT_EQ(model.elements().at(1)->selectionStart, kNone);
}

TEST_F(SelectionCoreTest, TheFragmentEscapesEveryByteAndStatesItsSize) {
  struct Case {
    const char* name;
    std::string bytes;
    BYTE charSet;
    bool phonetic;
    std::string fragment;
    int size;
  } cases[] = {
      {"Latin ab", "ab", ANSI_CHARSET, false, "\\f3\\fs24 \\'61\\'62", 20},
      {"Big5 line break", "\xA4\xA4\r\n\xA4\xE5", CHINESEBIG5_CHARSET, false, "\\f2\\fs24\\'a4\\'a4\\par\\'a4\\'e5",
       11 + 4 * 5},
      {"GB2312 braces", "{\\}", GB2312_CHARSET, false, "\\f1\\fs24\\'7b\\'5c\\'7d", 11 + 12},
      {"pronunciation", "[\xFA\x61\xFA\x5C]", 0, true, "\\f0\\fs28 [a\\'5c]", 12 + 1 + 1 + 4 + 1},
      {"other pairs", "\x88\x21x", 0, true, "\\f0\\fs28  x", 12 + 2},
  };
  for (const Case& c : cases) {
    model.clear();
    if (c.phonetic)
      phonetic(c.bytes);
    else
      text(c.bytes, c.charSet);
    selectAll();
    EXPECT_EQ(fragment(), c.fragment) << c.name;
    EXPECT_EQ(richTextFragmentSize(model), c.size) << c.name;
  }
}

TEST_F(SelectionCoreTest, SearchSkipsTranscriptionsAndTrailBytes) {
  text("a cat ", ANSI_CHARSET);
  phonetic("cat");
  text(
      "\xA4"
      "cat\xA4\xA4",
      CHINESEBIG5_CHARSET);  // "c" only as a trail byte, then "at"
  text(" CAT");
  VisibleText visible(model);
  EXPECT_EQ(visible.find("Cat", 0), 2);
  auto second = visible.find("Cat", 3);
  ASSERT_TRUE(second);
  EXPECT_EQ(visible.positionOf(*second), (TextPosition{4, 1}));
  EXPECT_FALSE(visible.find("Cat", *second + 1));
  // A search text is cut to 255 bytes, never inside a two-byte character.
  const std::string longText = std::string(254, 'x') + "\xA4\xA4";
  EXPECT_EQ(searchTextOf(longText).size(), 254u);
  EXPECT_EQ(searchTextOf(std::string(300, 'y')).size(), 255u);
}

TEST_F(SelectionCoreTest, TheLookupTextStartsAtTheClickedWordAndKeepsItsTag) {
  text("look up words\r\n");
  text("\xA4\xA4\xA4\xE5", CHINESEBIG5_CHARSET);
  EXPECT_EQ(lookupText(model, {1, 9}), "fcharset0  words\r\n");
  EXPECT_EQ(lookupText(model, {2, 2}), "fcharset136\xA4\xE5");
  phonetic("\xFA\x61");
  EXPECT_EQ(lookupText(model, {3, 0}).substr(0, 11), "fcharset0  ");
}

}  // namespace
}  // namespace entryview
