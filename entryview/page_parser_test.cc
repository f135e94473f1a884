/*
 * Runs hand-built pages through the parser and compares the calls it makes on a recording sink, in
 * order, with what the codes should produce. The helpers code, u32 and attributes assemble page
 * bytes, and the fixture's parse runs them through a new parser and returns the target element.
 * The sink and the fake host belong to the fixture and outlive a single parse, so a test that
 * parses repeatedly clears the recorded calls itself, while the host's counters go on adding up.
 * Expected font heights come from points, at 96 dots per inch.
 */
#include "page_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace entryview {
namespace {

using namespace std::string_literals;

// What the parser asked for, one entry per call.
struct Added {
  std::string what;  // "text", "link", "bitmap", "bitmap-link", "icon"
  // Empty for pictures and icons, whose font and colour also stay at zero.
  std::string text;
  LOGFONT font{};
  COLORREF colour = 0;
  int indentMode = 0;
  std::string record;
  std::string picture;  // path, empty for the placeholder
};

// Keeps the calls in order, so an element's number as the parser counts it is its index in added
// plus one.
class RecordingSink : public PageSink {
 public:
  void addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode) override {
    added.push_back({"text", std::string(text), font, colour, indentMode, "", ""});
  }
  void addLinkText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode,
                   std::string_view record) override {
    added.push_back({"link", std::string(text), font, colour, indentMode, std::string(record), ""});
  }
  void addBitmap(const PictureRef& picture, std::int8_t indentMode) override {
    added.push_back({"bitmap", "", {}, 0, indentMode, "", picture.path});
  }
  void addBitmapLink(std::string_view record, const PictureRef& picture, std::int8_t indentMode) override {
    added.push_back({"bitmap-link", "", {}, 0, indentMode, std::string(record), picture.path});
  }
  void addIconLink(std::string_view record, std::int8_t indentMode) override {
    added.push_back({"icon", "", {}, 0, indentMode, std::string(record), ""});
  }
  // The parser reads this before it adds a run's element, so the count has to follow added exactly
  // for the target to come out right.
  int elementCount() const override { return int(added.size()); }
  std::vector<Added> added;
};

// The arguments as they arrived at the host; kind is the value the parser passed in.
struct MediaAsk {
  int kind, number;
  std::uint32_t value;
};

class FakeHost : public PageHost {
 public:
  std::string bookPath() override {
    ++bookPathAsks;
    return book;
  }
  // Leaves kind unchanged, so the parser's initial 1 stands and the path is accepted as a picture.
  // With media empty it plays a host that has no answer.
  std::string mediaFile(std::uint8_t& kind, std::uint8_t number, std::uint32_t value) override {
    asks.push_back({kind, number, value});
    return media;
  }
  std::string soundContainer() override { return ""; }
  std::string book = "/books/Kelo.ebd";
  std::string media;
  int bookPathAsks = 0;
  std::vector<MediaAsk> asks;
};

// Least significant byte first: u32(42) is 2A 00 00 00.
std::string u32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
  return s;
}
// Two page bytes, the 0xFF escape and the code, which matters when working out run offsets.
std::string code(int c) { return "\xFF"s + char(c); }

// An attribute record: mask, style, character set, size in tenths, colour.
std::string attributes(int mask, int style, int charSet, std::uint32_t tenths, std::uint32_t colour) {
  // Bytes that no argument covers stay zero. The offsets follow the record layout described in
  // page_font.h.
  std::string r(20, '\0');
  r[0] = char(mask);
  r[2] = char(style);
  r[3] = char(charSet);
  r.replace(8, 4, u32(tenths));
  r.replace(16, 4, u32(colour));
  return r;
}

class PageParserTest : public ::testing::Test {
 protected:
  // Each call builds a new parser, so no link state or cached book folder carries over. The
  // options hold only a view of block, which lives as a parameter until the parse is done.
  int parse(const std::string& page, int pageOffset = 0, std::string block = std::string(20, '\0')) {
    PageParseOptions options;
    options.pageFontBlock = block;
    options.pageOffset = pageOffset;
    PageParser parser(options, sink, host);
    parser.parse(page);
    return parser.targetElement();
  }
  RecordingSink sink;
  FakeHost host;
};

// A negative lfHeight asks for a character height. The division truncates: 14 points give 1344 /
// 72 = 18, so -18, and 9 points give -12.
constexpr LONG points(int p) { return -LONG(p * 96 / 72); }

TEST_F(PageParserTest, ATitleIsCentredAtFourteenPointsAndTheTextAfterItAtNine) {
  parse(code(23) + "Title" + code(24) + "body" + code(9));
  ASSERT_EQ(sink.added.size(), 2u);
  EXPECT_EQ(sink.added[0].text, "Title");
  EXPECT_EQ(sink.added[0].indentMode, 1);
  EXPECT_EQ(sink.added[0].font.lfHeight, points(14));
  EXPECT_EQ(sink.added[1].text, "body");
  EXPECT_EQ(sink.added[1].indentMode, 0);
  EXPECT_EQ(sink.added[1].font.lfHeight, points(9));
  EXPECT_EQ(sink.added[1].font.lfWeight, 400);
}

TEST_F(PageParserTest, APageLinkIsOneUnderlinedBlueLinkTextWithItsRecord) {
  // The final " now" has no code after it and is shown by the flush at the page end.
  parse("see " + code(13) + u32(42) + u32(7) + "bank" + code(14) + " now");
  ASSERT_EQ(sink.added.size(), 3u);
  EXPECT_EQ(sink.added[0].what, "text");
  EXPECT_EQ(sink.added[1].what, "link");
  EXPECT_EQ(sink.added[1].text, "bank");
  // The stored record is the code byte and its 8 data bytes, without the 0xFF.
  EXPECT_EQ(sink.added[1].record, "\x0D"s + u32(42) + u32(7));
  EXPECT_EQ(sink.added[1].colour, 0x00FF0000u);
  EXPECT_EQ(sink.added[1].font.lfUnderline, 1);
  EXPECT_EQ(sink.added[1].font.lfHeight, points(12));
  EXPECT_EQ(sink.added[2].what, "text");
  EXPECT_EQ(sink.added[2].colour, 0u);
}

TEST_F(PageParserTest, ThePageOffsetPicksTheFirstRunStartingAtOrAfterIt) {
  const std::string page = "one" + code(10) + "two" + code(10) + "three" + code(10);
  // Runs start at 0, 5 and 10.
  EXPECT_EQ(parse(page, 0), 1);
  sink.added.clear();
  EXPECT_EQ(parse(page, 5), 2);
  sink.added.clear();
  // Offset 6 lies inside "two", which started at 5, so the run starting at 10 is chosen.
  EXPECT_EQ(parse(page, 6), 3);
  sink.added.clear();
  EXPECT_EQ(parse(page, 999), 1);  // none: the first element
}

TEST_F(PageParserTest, RunsEndAsTheirCodesSay) {
  struct Case {
    const char* name;
    std::string page;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"an unknown code continues the run", "ab" + code(0x50) + "cd" + code(9), {"abcd"}},
      {"255 is skipped", "ab" + code(255) + "cd" + code(9), {"abcd"}},
      {"a line break ends the run with CR LF", "ab" + code(10) + "cd", {"ab\r\n", "cd"}},
      {"code 1 drops the run", "gone" + code(1) + "kept" + code(9), {"kept"}},
      {"code 2 hides text until the next code", "a" + code(2) + "hidden" + code(9) + "b", {"a", "b"}},
      {"double-byte characters are never split by a code byte", "\xB0\xFF" + code(9), {"\xB0\xFF"}},
      {"text at the page end is shown", "tail", {"tail"}},
  };
  for (const Case& c : cases) {
    sink.added.clear();
    parse(c.page);
    std::vector<std::string> texts;
    for (const Added& a : sink.added) texts.push_back(a.text);
    EXPECT_EQ(texts, c.texts) << c.name;
  }
}

TEST_F(PageParserTest, ATruncatedRecordEndsThePage) {
  // Each entry stops short of what its code needs: 4 of 8 bytes for code 13, 40 of 52 for code 5,
  // 9 of 14 for code 249 with flag 64. The code 35 entry announces a 64-byte block of which only
  // the count is present, and the last is an escape with no code.
  const std::string records[] = {code(13) + u32(1),
                                 code(3) + "\x05\x00"s,
                                 code(5) + std::string(40, '\0'),
                                 code(17) + "abc",
                                 code(251) + "ab",
                                 code(249) + "\x40" + "12345678",
                                 code(33) + "\x00"s + u32(1) + u32(2) + "[never closed",
                                 code(35) + "\x30" + u32(1) + u32(2) + "\x40\x00"s,
                                 code(247) + "ab",
                                 "\xFF"};
  for (const std::string& record : records) {
    sink.added.clear();
    parse("before" + record);
    // Exactly one element shows both that the pending text survives and that the broken record
    // adds nothing.
    ASSERT_EQ(sink.added.size(), 1u) << testing::PrintToString(record);
    EXPECT_EQ(sink.added[0].text, "before");
  }
}

TEST_F(PageParserTest, AttributeRecordsChangeOnlyTheFieldsTheirMaskNames) {
  const std::string block = attributes(8, 0, 136, 0, 0);  // the book's default: Big5
  // Mask 1 | 4 | 32 names style, size and colour; style 1 | 2 is bold italic, and 120 tenths are
  // 12 points.
  parse(code(3) + attributes(1 | 4 | 32, 1 | 2, 0, 120, 0x00123456) + "styled" + code(9) + code(3) +
            attributes(8, 0, 99, 0, 0) + "unknown set" + code(4) + "default" + code(9),
        0, block);
  ASSERT_EQ(sink.added.size(), 3u);
  const Added& styled = sink.added[0];
  EXPECT_EQ(styled.font.lfWeight, 700);
  EXPECT_EQ(styled.font.lfItalic, 1);
  EXPECT_EQ(styled.font.lfHeight, points(12));
  EXPECT_EQ(styled.colour, 0x00123456u);
  EXPECT_EQ(styled.font.lfCharSet, 0);                           // the record's mask no longer names the set
  EXPECT_EQ(sink.added[1].font.lfCharSet, CHINESEBIG5_CHARSET);  // 99 is no set: the previous one stays
  EXPECT_EQ(sink.added[2].font.lfCharSet, CHINESEBIG5_CHARSET);
  EXPECT_EQ(sink.added[2].font.lfWeight, 400);
}

TEST_F(PageParserTest, TheExtendedRecordCarriesAFaceNameAndSizesAreClamped) {
  // The face name starts at byte 20, right after the basic record, and the resize pads it with
  // NULs to 52 bytes. The size of 100000 tenths is 10000 points, far over the maximum of 36.
  std::string extended = attributes(64 | 4, 0, 0, 100000, 0) + "Courier New";
  extended.resize(52, '\0');
  // Filling all 32 name bytes leaves no terminator; 31 characters are expected, as lfFaceName
  // needs its last place for the NUL.
  std::string overlong = attributes(64, 0, 0, 0, 0) + std::string(32, 'x');  // no NUL in the name
  parse(code(5) + extended + "mono" + code(9) + code(5) + overlong + "long" + code(9) + code(3) +
        attributes(4, 0, 0, 1, 0) + "tiny" + code(9));
  ASSERT_EQ(sink.added.size(), 3u);
  EXPECT_EQ(std::u16string(sink.added[0].font.lfFaceName), u"Courier New");
  EXPECT_EQ(sink.added[0].font.lfHeight, points(kMaxPagePoints));
  EXPECT_EQ(std::u16string(sink.added[1].font.lfFaceName), std::u16string(31, u'x'));
  EXPECT_EQ(sink.added[2].font.lfHeight, points(kMinPagePoints));
}

TEST_F(PageParserTest, PictureNamesMustBeBareFileNames) {
  struct Case {
    std::string name;
    std::string path;
  };
  // The 65-byte name is one over the limit. The empty one gives "[]", which is a well-formed
  // record with a refused name, so the link still appears with the placeholder.
  const Case cases[] = {
      {"map.bmp", "/books/map.bmp"},
      {"..\\secret.bmp", ""},
      {"../secret.bmp", ""},
      {"sub/map.bmp", ""},
      {"C:map.bmp", ""},
      {std::string(65, 'a'), ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    sink.added.clear();
    // The s suffix keeps the zero byte; as a plain literal "\x00" would add nothing to the string.
    parse(code(33) + "\x00"s + u32(3) + u32(4) + "[" + c.name + "]" + "caption" + code(34));
    ASSERT_GE(sink.added.size(), 1u) << c.name;
    EXPECT_EQ(sink.added[0].what, "bitmap-link");
    EXPECT_EQ(sink.added[0].picture, c.path) << c.name;
    EXPECT_EQ(sink.added[0].indentMode, 1);
  }
  // Every case uses its own parser, so a cached folder cannot explain the single call: it belongs
  // to map.bmp alone.
  EXPECT_EQ(host.bookPathAsks, 1);  // refused names never reach the host
}

TEST_F(PageParserTest, PicturesOfTheHostComeFromMediaRequests) {
  host.media = "/books/pictures/7.bmp";
  // The first record is 6 bytes: flag 32, number 5 and the value 77. The second has flag 64 and
  // therefore 8 more bytes, and its text stays hidden until code 250.
  parse(code(249) + "\x20\x05"s + u32(77) + "x" + code(249) + "\x40\x06"s + u32(78) + u32(1) + u32(2) + "hidden" +
        code(250) + "shown" + code(9));
  ASSERT_EQ(host.asks.size(), 2u);
  EXPECT_EQ(host.asks[0].kind, 1);
  EXPECT_EQ(host.asks[0].number, 5);
  EXPECT_EQ(host.asks[0].value, 77u);
  ASSERT_EQ(sink.added.size(), 4u);
  EXPECT_EQ(sink.added[0].what, "bitmap");
  EXPECT_EQ(sink.added[0].picture, host.media);
  EXPECT_EQ(sink.added[1].text, "x");
  EXPECT_EQ(sink.added[2].what, "bitmap-link");
  EXPECT_EQ(sink.added[3].text, "shown");  // "hidden" was suppressed
  EXPECT_EQ(sink.added[3].colour, 0x00FF00FFu);

  host.media.clear();  // a host that does not answer: no picture
  sink.added.clear();
  // With flag 32 alone an empty path adds no element, not even a placeholder.
  parse(code(249) + "\x20\x05"s + u32(77));
  EXPECT_TRUE(sink.added.empty());
}

TEST_F(PageParserTest, SoundsAndSpansMakeIconsAndLinkText) {
  const std::string sound = "\x00\x03\x00\x00\x00"s;
  // Code 251 opens a span, so "hear" becomes link text with the sound's record until 252 closes
  // it. Code 19 adds just its icon. Code 17 opens a span that lasts to code 18, which covers
  // "button".
  parse(code(251) + sound + "hear" + code(252) + "plain" + code(9) + code(19) + "\x00"s + u32(100) + u32(50) +
        code(17) + std::string(9, '\x01') + "button" + code(18));
  ASSERT_EQ(sink.added.size(), 6u);
  EXPECT_EQ(sink.added[0].what, "icon");
  EXPECT_EQ(sink.added[0].record, "\xFB"s + sound);
  EXPECT_EQ(sink.added[1].what, "link");
  EXPECT_EQ(sink.added[1].record, "\xFB"s + sound);
  EXPECT_EQ(sink.added[2].what, "text");
  EXPECT_EQ(sink.added[3].what, "icon");
  EXPECT_EQ(sink.added[3].record, "\x13\x00"s + u32(100) + u32(50));
  EXPECT_EQ(sink.added[4].what, "bitmap-link");
  EXPECT_EQ(sink.added[5].what, "link");
  EXPECT_EQ(sink.added[5].text, "button");
}

TEST_F(PageParserTest, AddressesShowTheirLabelOrPicture) {
  // Code 34 ends each address, so the next text is plain again. The last code 25 is not followed
  // by "<http:" and is skipped without consuming any of the text.
  parse(code(25) + "<http://example.org/a text=Example>" + code(34) + code(25) +
        "<http://example.org/b image=logo.bmp>" + code(34) + code(25) + "not an address" + code(9));
  ASSERT_EQ(sink.added.size(), 3u);
  EXPECT_EQ(sink.added[0].what, "link");
  EXPECT_EQ(sink.added[0].text, "Example");
  // The angle brackets are gone and a NUL is appended, so the s suffix is needed to compare the
  // final byte.
  EXPECT_EQ(sink.added[0].record, "\x19http://example.org/a text=Example\0"s);
  EXPECT_EQ(sink.added[1].what, "bitmap-link");
  EXPECT_EQ(sink.added[1].picture, "/books/logo.bmp");
  EXPECT_EQ(sink.added[2].text, "not an address");  // an unknown code 25 use is skipped
}

TEST_F(PageParserTest, HashPictureLinksTakeTheirNameByFlags) {
  host.media = "/books/host.bmp";
  // The four data lengths differ by flags: 11 bytes without a name, 9 plus the bracketed name for
  // 0x20, 9 plus a counted block of 4 for 0x30, and 17 plus the name for 0x40.
  parse(code(35) + "\x00"s + u32(1) + u32(2) + "\x00\x00"s + code(35) + "\x20"s + u32(1) + u32(2) + "[a.bmp]" +
        code(35) + "\x30"s + u32(9) + u32(2) + "\x04\x00\x00\x00"s + code(35) + "\x40"s + u32(1) + u32(2) + u32(3) +
        u32(4) + "[b.bmp]");
  ASSERT_EQ(sink.added.size(), 4u);
  EXPECT_EQ(sink.added[0].picture, "");
  EXPECT_EQ(sink.added[1].picture, "/books/a.bmp");
  EXPECT_EQ(sink.added[2].picture, "/books/host.bmp");
  // The host is asked for the first number after the flags, not for anything inside the counted
  // block.
  EXPECT_EQ(host.asks.at(0).value, 9u);
  EXPECT_EQ(sink.added[3].picture, "/books/b.bmp");
}

}  // namespace
}  // namespace entryview
