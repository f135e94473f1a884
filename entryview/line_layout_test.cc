/*
 * Checks line breaking, indents, centring, folding and position queries of the element model in
 * exact pixels. Each test feeds elements through a builder into a real model, while a fake
 * measurer supplies fixed sizes: 6 pixels for a Latin letter, 12 for a double-byte character, and
 * heights of 13 and 15 for the two font sizes used. The expected numbers follow from these sizes,
 * the 228 available pixels, the left edge at 4 and the line gap. Elements and lines are counted
 * from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element_builder.h"
#include "element_model.h"
#include "fake_measurer.h"
#include "t1_style.h"

namespace entryview {
namespace {

using testing::FakeMeasurer;

// A negative lfHeight asks for a character height rather than a cell height.
LOGFONT latin(int em = 10) {
  LOGFONT font{};
  font.lfHeight = -em;
  font.lfCharSet = ANSI_CHARSET;
  return font;
}
LOGFONT big5(int em = 10) {
  LOGFONT font = latin(em);
  font.lfCharSet = CHINESEBIG5_CHARSET;
  return font;
}

// Supplies a fresh model for each test. The builder is constructed from the model and the
// measurer, so it has to be declared after them.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The gap is shared by the process and one test sets it to 8, so it is put back before each
    // test.
    processLineGap() = 2;
    model.setClient(240, 300);  // 228 pixels available
  }
  void text(const std::string& bytes, std::int8_t mode = 0, LOGFONT font = latin(), bool visible = true,
            std::uint32_t flags = 0) {
    builder.addText(bytes, font, 0, mode, visible, flags);
  }
  // Dereferences what at returns, so a test asserts the line count first when a missing line is
  // possible.
  const Line& line(int n) { return *model.lines().at(n); }
  const Element& element(int n) { return *model.elements().at(n); }

  FakeMeasurer measurer;
  ElementModel model;
  ElementBuilder builder{model, measurer, true, nullptr};
};

TEST_F(LayoutTest, LinesAreTheirTallestPieceWithTheGapBelow) {
  text("small\r\n", 0, latin(10));  // 13 high
  text("large\r\n", 0, latin(12));  // 15 high
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(line(1).height, 13);
  EXPECT_EQ(line(2).y, 15);
  EXPECT_EQ(line(2).height, 15);
  EXPECT_EQ(model.totalHeight(), 32);

  processLineGap() = 8;
  EXPECT_EQ(model.relayoutAll(measurer), 13 + 8 + 15 + 8);
  EXPECT_EQ(line(2).y, 21);
}

TEST_F(LayoutTest, PiecesOfDifferentSizesShareTheLine) {
  text("a", 0, latin(10));
  text("b\r\n", 0, latin(12));
  ASSERT_EQ(model.lineCount(), 1);
  EXPECT_EQ(line(1).height, 15);
  EXPECT_EQ(line(1).width, 12);
  // Left edge 4 plus the 6 pixels of "a": a change of font does not start a new line.
  EXPECT_EQ(element(2).x0, 4 + 6);
}

TEST_F(LayoutTest, IndentModesSetFirstAndContinuationX) {
  struct Case {
    std::int8_t mode;
    int first;
    int continuation;
  } cases[] = {{0, 4, 4}, {2, 24, 24}, {3, 4, 29}, {4, 54, 54}, {7, 4, 4}};
  const std::string longText(90, 'x');  // wraps over several lines
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    model.clear();
    text("lead\r\n");
    text(longText + "\r\n", c.mode);
    ASSERT_GE(model.lineCount(), 3);
    EXPECT_EQ(line(2).x, c.first);
    EXPECT_EQ(line(3).x, c.continuation);
    EXPECT_EQ(element(2).x0, c.first);
  }
}

TEST_F(LayoutTest, LongWordAtLineStartIsCutAndElsewhereMovesWhole) {
  const std::string word(50, 'w');  // 300 pixels, wider than the line
  text(word + "\r\n");
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(line(1).firstOffset, 0);
  EXPECT_EQ(line(2).firstOffset, 37);  // 37 x 6 = 222 fits in 228, 38 does not
  EXPECT_EQ(line(1).width, 222);

  model.clear();
  // Four characters bring the pen to 28 and leave 228 - 28 + 1 = 201 pixels, 3 short of the word,
  // which does fit on a fresh line.
  text("abc ");
  text("longword" + std::string(26, 'z') + "\r\n");  // 204 px: 201 left here, 225 below
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(line(2).firstElement, 2);
  EXPECT_EQ(line(2).firstOffset, 0);
  EXPECT_EQ(element(2).y0, line(2).y);
  EXPECT_EQ(element(2).x0, 4);
  int start = -1;
  EXPECT_EQ(model.elementBytesOnLine(1, 2, &start), 0);
  // The 34 letters and the CR LF: break bytes count as bytes of the line although they take no
  // width.
  EXPECT_EQ(model.elementBytesOnLine(2, 2, &start), 36);
}

// By width alone 37 characters would fit, which would leave the first letter of the seventh word
// behind; the cut goes back to the space before it.
TEST_F(LayoutTest, EnglishWrapsAtTheLastSpace) {
  std::string words;
  for (int i = 0; i < 10; ++i) words += "alpha ";  // 36 px a word
  text(words + "\r\n");
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(line(2).firstOffset, 36);  // six words (216 px) on the first line
  EXPECT_EQ(line(1).width, 216);
}

TEST_F(LayoutTest, SpaceThatOverflowsEndsItsLineInsteadOfStartingTheNext) {
  // 37 letters fill 222 of the 225 pixels; the space after them overflows.
  text(std::string(37, 'x') + " yy\r\n");
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(line(2).firstOffset, 38);  // "yy" starts the second line, flush left
  EXPECT_EQ(line(1).width, 222);       // the trailing space takes no room
  EXPECT_EQ(line(2).x, 4);
  EXPECT_EQ(line(2).width, 12);
}

// Offsets count bytes, not characters, so 18 characters make 36 and a cut never falls inside a
// pair.
TEST_F(LayoutTest, DoubleByteTextBreaksBetweenAnyTwoCharacters) {
  std::string chinese;
  for (int i = 0; i < 25; ++i) chinese += "\xA4\xA4";  // 25 x 12 = 300 px
  text(chinese + "\r\n", 0, big5());
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(line(2).firstOffset, 36);  // 18 characters = 216 px; the 19th reaches 228
  EXPECT_EQ(line(1).width, 216);
}

TEST_F(LayoutTest, LineBreakAloneOnAnEmptyLineTakesTheHeightOfZeroX) {
  text("\r\n", 0, latin(12));
  ASSERT_EQ(model.lineCount(), 1);
  EXPECT_EQ(line(1).height, 15);
  EXPECT_EQ(line(1).width, 0);
}

// The first piece is centred by itself when it is added and must move left once the second joins
// it; both starts are checked for that.
TEST_F(LayoutTest, CentredLinesRecentreTheirEarlierPieces) {
  text("abcd", kIndentCentred);      // 24 px
  text("efgh\r\n", kIndentCentred);  // 24 px more
  ASSERT_EQ(model.lineCount(), 1);
  EXPECT_EQ(line(1).width, 48);
  EXPECT_EQ(line(1).x, (228 - 48) / 2);
  EXPECT_EQ(element(1).x0, line(1).x);
  EXPECT_EQ(element(2).x0, line(1).x + 24);
}

// The break has indent mode 0, yet it joins the centred line and must not pull it back to the left
// edge.
TEST_F(LayoutTest, LineBreakElementKeepsTheCentredX) {
  text("abcd", kIndentCentred);
  text("\r\n", 0);
  ASSERT_EQ(model.lineCount(), 1);
  EXPECT_EQ(line(1).x, (228 - 24) / 2);
}

// The same 17-pixel box is tried with enough room and with too little.
TEST_F(LayoutTest, BoxThatDoesNotFitStartsANewLine) {
  text(std::string(33, 'a'));                      // pen at 202: 27 left
  builder.addSampleToggle(0, 0, kFlagSampleBody);  // 17 wide
  ASSERT_EQ(model.lineCount(), 1);
  model.clear();
  text(std::string(36, 'a'));  // pen at 220: 9 left
  builder.addSampleToggle(0, 0, kFlagSampleBody);
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(element(2).x0, 4);
  // The box is alone on this line, so the height is its own.
  EXPECT_EQ(line(2).height, 15);
}

// Element 2 is the toggle, 4 to 6 are the examples and 7 is "after". Folding works on the existing
// lines and returns the change in height: three lines of 13 + 2 make 45.
TEST_F(LayoutTest, HidingAndShowingASampleBlockMovesLaterLines) {
  text("headword");
  builder.addSampleToggle(1, 0, kFlagSampleBody);
  text("\r\n");
  for (int i = 0; i < 3; ++i) text("example line\r\n", 0, latin(), true, kFlagSampleBody);
  text("after\r\n");
  ASSERT_EQ(model.lineCount(), 5);
  const int afterY = line(5).y;
  const int height = model.totalHeight();

  EXPECT_EQ(model.setSampleBlockVisible(2, false, measurer), -45);
  ASSERT_EQ(model.lineCount(), 2);
  EXPECT_EQ(line(2).y, afterY - 45);
  EXPECT_EQ(element(7).y0, afterY - 45);
  EXPECT_EQ(model.totalHeight(), height - 45);
  EXPECT_EQ(element(4).visible, 0u);
  // Hiding a hidden block changes nothing and reports 0, so the height is not taken off twice.
  EXPECT_EQ(model.setSampleBlockVisible(2, false, measurer), 0);

  EXPECT_EQ(model.setSampleBlockVisible(2, true, measurer), 45);
  ASSERT_EQ(model.lineCount(), 5);
  EXPECT_EQ(line(5).y, afterY);
  EXPECT_EQ(line(3).firstElement, 5);
  EXPECT_EQ(model.totalHeight(), height);

  // Later content still goes below everything.
  text("more\r\n");
  EXPECT_EQ(line(6).y, afterY + 15);
}

// The full relayout serves as the reference: lines, positions and height after folding in place
// must equal those of a layout from scratch.
TEST_F(LayoutTest, BlockThatSharesItsLastLineFoldsLikeAFreshLayout) {
  // "~Kexample\r\ntail~Bafter\r\n": the block's last piece and "after"
  // share a line, so folding the block must not take "after" with it.
  text("example");
  builder.addSampleToggle(1, 0, kFlagSampleBody);
  text("\r\n");
  text("tail", 0, latin(), true, kFlagSampleBody);
  text("after\r\n");
  ASSERT_EQ(model.lineCount(), 2);
  // Copies the records by value, because relayoutAll discards the lines they come from.
  auto lineShapes = [&] {
    std::vector<std::vector<int>> shapes;
    for (const Line& l : model.lines()) shapes.push_back({l.firstElement, l.firstOffset, l.y, l.x, l.height, l.width});
    return shapes;
  };
  for (bool visible : {false, true}) {
    SCOPED_TRACE(visible);
    const int before = model.totalHeight();
    const int delta = model.setSampleBlockVisible(2, visible, measurer);
    EXPECT_EQ(model.totalHeight(), before + delta);
    const auto inPlace = lineShapes();
    // Taken before the relayout overwrites them. "after" starts at 4 when folded and at 4 + 24 =
    // 28 behind the open "tail".
    const int x0 = element(5).x0, y0 = element(5).y0;
    model.relayoutAll(measurer);
    EXPECT_EQ(lineShapes(), inPlace);
    EXPECT_EQ(element(5).x0, x0);
    EXPECT_EQ(element(5).y0, y0);
  }
  EXPECT_EQ(line(2).firstElement, 4);  // open again: "tail" and "after" share line 2
}

TEST_F(LayoutTest, HiddenElementsOwnNoLineUntilRelayout) {
  text("shown\r\n");
  text("hidden\r\n", 0, latin(), false, kFlagSampleBody);
  text("shown too\r\n");
  EXPECT_EQ(model.lineCount(), 2);
  // The relayout passes over the hidden element as well: 30 is two lines of 13 + 2.
  EXPECT_EQ(model.relayoutAll(measurer), 30);
  EXPECT_EQ(model.elementBytesOnLine(1, 2, nullptr), 0);
}

TEST_F(LayoutTest, PhoneticTextWithoutGlyphTextTakesNoRoom) {
  measurer.glyphTextMissing = true;
  // The literal is split because "a" and "b" are hex digits and would otherwise be read as part of
  // the \xFA escape.
  builder.addPhonetic(
      "\xFA"
      "a\xFA"
      "b",
      1, 1, 10, 0, 0, true, 0);
  text("after\r\n");
  ASSERT_EQ(model.lineCount(), 1);
  // "after" starts at the left edge and the line is just its five letters wide, although the
  // phonetic element comes first.
  EXPECT_EQ(element(2).x0, 4);
  EXPECT_EQ(line(1).width, 30);
}

TEST_F(LayoutTest, QueriesFindLinesByPointAndPosition) {
  text("one\r\n");
  text(std::string(60, 'x') + "\r\n");  // two lines
  ASSERT_EQ(model.lineCount(), 3);
  EXPECT_EQ(model.lineAtPoint(0), 1);
  EXPECT_EQ(model.lineAtPoint(15), 1);  // bottom edge belongs to the first match
  EXPECT_EQ(model.lineAtPoint(16), 2);
  EXPECT_EQ(model.lineAtPoint(1000), 0);
  EXPECT_EQ(model.lineAtPosition(2, 0), 2);
  EXPECT_EQ(model.lineAtPosition(2, 50), 3);
  EXPECT_EQ(model.lineAtPosition(-1, 0), 0);
  EXPECT_EQ(model.lineX(0), -1);
  EXPECT_EQ(model.lineX(9), -1);
  int start = 0;
  EXPECT_EQ(model.elementBytesOnLine(3, 2, &start), 62 - 37);
  EXPECT_EQ(start, 37);
}

}  // namespace
}  // namespace entryview
