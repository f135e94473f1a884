// Even spacing of drawn transcriptions: the blank columns between the ink of
// each pair of neighbouring glyphs, drawn into a memory bitmap through the
// exported functions, stay within a small band at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GlyphText.h"
#include "memory_canvas.h"
#include "platform/win_gdi.h"

namespace {

using glyphtext::testing::kBlack;
using glyphtext::testing::kWhite;
constexpr int kTop = 2;
constexpr int kRows = 24;

// A white memory bitmap wide enough for one transcription.
class Page : public glyphtext::testing::MemoryCanvas {
 public:
  explicit Page(int width) : MemoryCanvas(width, kRows) {}
};

// Stored transcription bytes, each one glyph, as 0xFA pairs (full mode).
std::string asPairs(const std::string& codes) {
  std::string out;
  for (char c : codes) {
    out += '\xFA';
    out += c;
  }
  return out;
}

// Inked columns [first, last] of each glyph of `codes`, found by drawing
// the whole text once and every prefix's width marking where a glyph ends.
// Glyphs without ink (the word space) are left out.
struct InkSpan {
  char code;
  int first, last;
  bool afterSpace;  // a word space stands before it: no pair with the one before
};
std::vector<InkSpan> inkSpans(const std::string& codes, int runType, int pointSize) {
  const std::string text = asPairs(codes);
  Page page(400);
  const int drawn =
      ShowExtentText(page.dc(), 0, kTop, text.data(), int(text.size()), runType, 1, pointSize, kBlack, kWhite);
  EXPECT_LT(drawn, page.width());
  std::vector<InkSpan> spans;
  int from = 0;
  bool blankBefore = false;
  for (size_t i = 1; i <= codes.size(); ++i) {
    Page scratch(400);
    const std::string prefix = asPairs(codes.substr(0, i));
    const int to =
        ShowExtentText(scratch.dc(), 0, kTop, prefix.data(), int(prefix.size()), runType, 1, pointSize, kBlack, kWhite);
    InkSpan span{codes[i - 1], -1, -1, blankBefore};
    for (int x = from; x < to; ++x) {
      if (!page.columnHasInk(x)) continue;
      if (span.first < 0) span.first = x;
      span.last = x;
    }
    blankBefore = span.first < 0;
    if (!blankBefore) spans.push_back(span);
    from = to;
  }
  return spans;
}

// KK and DJ transcriptions of common words, between the engine's brackets
// (bytes 126 and 127): record, present, thought, measure, judge, about,
// water, bird, cat, sing, and a pair of words with a word space.
const char* const kWords[] = {
    "~r@`kOrd\x7f", "~rY`kO[d\x7f", "~`prcznt\x7f", "~`preznt\x7f", "~TOt\x7f",     "~TO[t\x7f",
    "~`mcBR\x7f",   "~`meB@\x7f",   "~dBVdB\x7f",   "~@`baUt\x7f",  "~`qOtR\x7f",   "~`qO[t@\x7f",
    "~bXd\x7f",     "~bF[d\x7f",    "~kxt\x7f",     "~sYN\x7f",     "~\\g@ySt\x7f", "~hjumRs\x7f",
};

struct SizeCase {
  int runType;
  int pointSize;
  int minGap, maxGap;  // blank columns between the inks of two neighbours
  int spread;          // most the gaps of one size may differ by
};

// Full mode at the entry view's sizes (16-px rows at the text height), at
// point size 12 (whole cells), simple mode (strip cells), and a size whose
// glyphs are shrunk (columns dropped unevenly by the stretch).
const SizeCase kSizes[] = {
    {2, 10, 1, 3, 1}, {2, 9, 1, 3, 1}, {2, 12, 1, 4, 1}, {2, 14, 1, 4, 1}, {1, 10, 1, 4, 1}, {2, 8, 0, 4, 2},
};

TEST(GlyphSpacingTest, NeighboursStandEvenlyApart) {
  for (const SizeCase& size : kSizes) {
    int narrowest = 1000, widest = -1;
    std::string narrowestPair, widestPair;
    for (const char* word : kWords) {
      const std::vector<InkSpan> spans = inkSpans(word, size.runType, size.pointSize);
      for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].afterSpace) continue;
        const int gap = spans[i].first - spans[i - 1].last - 1;
        const std::string pair = std::string(word) + ": " + spans[i - 1].code + spans[i].code;
        if (gap < narrowest) narrowest = gap, narrowestPair = pair;
        if (gap > widest) widest = gap, widestPair = pair;
        EXPECT_GE(gap, size.minGap) << "run type " << size.runType << " size " << size.pointSize << " \"" << word
                                    << "\" between " << spans[i - 1].code << " and " << spans[i].code;
        EXPECT_LE(gap, size.maxGap) << "run type " << size.runType << " size " << size.pointSize << " \"" << word
                                    << "\" between " << spans[i - 1].code << " and " << spans[i].code;
      }
    }
    EXPECT_LE(widest - narrowest, size.spread)
        << "run type " << size.runType << " size " << size.pointSize << ": " << narrowest << " columns in \""
        << narrowestPair << "\", " << widest << " in \"" << widestPair << "\"";
  }
}

}  // namespace
