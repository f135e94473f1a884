/*
 * Tests the source reader in three stages: parsing alone, parsing followed by compilation in
 * memory, and a full round trip through written dictionary files. Sources are string literals, and
 * expected problems are matched by their opening words, line number included. Tests of the later
 * stages first require a parse without problems, so a refusal there can come only from the
 * compiler.
 */
#include "source_parser.h"

#include <gtest/gtest.h>

#include <memory>

#include "huffman_decoder.h"
#include "index_file.h"
#include "record_reader.h"
#include "test_dictionary_folder.h"

namespace lexcompile {
namespace {

using lexcore::SourceEntry;

std::vector<std::string> problemsOf(std::string_view text) {
  std::vector<std::string> problems;
  parseSource(text, &problems);
  return problems;
}

TEST(SourceParser, ReadsHeaderEntriesLevelsAndConversions) {
  std::vector<std::string> problems;
  // Mixes a byte order mark, CRLF and LF endings and a double blank line, none of which may show
  // up in the entries.
  ParsedSource source = parseSource(
      "\xEF\xBB\xBF!dictionary 0x00010301\r\n!level 2\r\n\r\n"
      "apple\n~Mapl\n~Cn. \xE8\x98\x8B\xE6\x9E\x9C\n\n\n"
      "!level 7\nbank@2\n!not a directive here\n~C\\\\ and \\x80\\xFF\n",
      &problems);
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(source.id, 0x00010301u);
  ASSERT_EQ(source.entries.size(), 2u);
  const SourceEntry& apple = source.entries[0];
  EXPECT_EQ(apple.headword, "apple");
  // "apple" has no level of its own and takes the header's 2; "bank@2" below replaces it with 7
  // for itself alone.
  EXPECT_EQ(apple.level, 2);
  EXPECT_EQ(apple.line, 4);
  // The Chinese text is stored as Big5, the explanation language's code page.
  EXPECT_EQ(apple.lines, (std::vector<std::string>{"~Mapl", "~Cn. \xC4\xAB\xAA\x47"}));
  const SourceEntry& bank = source.entries[1];
  EXPECT_EQ(bank.level, 7);
  // A '!' is reserved at the start of a headword only, so this line stays text. The doubled
  // backslash gives one, and the two escapes give raw bytes that no code page has touched.
  EXPECT_EQ(bank.lines, (std::vector<std::string>{"!not a directive here", "~C\\ and \x80\xFF"}));
}

TEST(SourceParser, NamesTheLineOfEachProblem) {
  struct Case {
    const char* text;
    const char* expected;  // the start of the first problem
  };
  const Case cases[] = {
      {"apple\n", "line 1: the source must start with a header block"},
      {"!level 1\n\napple\n", "line 1: the header has no !dictionary line"},
      {"!dictionary 0x02010301\n", "line 1: the dictionary identifier must have top byte 0"},
      {"!dictionary 0x00010309\n", "line 1: the dictionary identifier names an unknown language"},
      {"!dictionary 0x00010301\n!colour red\n", "line 2: unknown header line"},
      {"!dictionary 0x00010301\n\n!level 300\napple\n", "line 3: a level is a number from 0 to 255"},
      {"!dictionary 0x00010301\n\n\\x21Kung\n~Cok\n\napple\n~C\\q\n", "line 7: unknown escape"},
      {"!dictionary 0x00010301\n\n!Kung\n", "line 3: a headword starting with '!'"},
      // U+00E9 is not in code page 950; U+4E00 is not in 1252.
      {"!dictionary 0x00010301\n\napple\n~C caf\xC3\xA9\n", "line 4: text that code page 950 cannot hold"},
      {"!dictionary 0x00010101\n\n\xE4\xB8\x80\n", "line 3: text that code page 1252 cannot hold"},
      {"!dictionary 0x00010103\n\n\xE6\x9B\xB8\n~C\xE6\x9B\xB8\n", "line 4: text that code page 1252 cannot hold"},
      {"!dictionary 0x00010103\n!text-code-page 65001\n", "line 2: the text code page is one of"},
      {"!dictionary 0x00010103\n!text-code-page big5\n", "line 2: the text code page is one of"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems = problemsOf(c.text);
    ASSERT_FALSE(problems.empty()) << c.text;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(problems.front().rfind(c.expected, 0), 0u) << problems.front();
  }
}

TEST(SourceParser, CompilerRefusesWhatCannotBeSearchedOrStored) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"!dictionary 0x00010301\n\napple\n~Ca\n\nApple\n~Cb\n\napple\n~Cc\n",
       "line 9: headword 'apple' duplicates line 3 'apple'"},
      {"!dictionary 0x00010301\n\nbank pie\n~Ca\n\nBank pie\n~Cb\n\nbank pie  \n~Cc\n",
       "line 9: headword 'bank pie  ' duplicates line 3"},
      // English headwords are ASCII; Chinese ones need a Chinese character.
      {"!dictionary 0x00010301\n\ncaf\\xE9\n~Ca\n", "line 3: headword 'caf"},
      {"!dictionary 0x00030103\n\nabc\n~Ca\n", "line 3: headword 'abc' is not accepted"},
      {"!dictionary 0x00010301\n\napple\n~Ca\n~!\n~Cb\n", "line 3: entry 'apple' holds '~!'"},
      {"!dictionary 0x00010301\n\napple\n~Ca~\n", "line 3: entry 'apple' ends with a lone '~'"},
      {"!dictionary 0x00010301\n\napple\n~C\\x00\n", "line 3: entry 'apple' holds the byte 0"},
      {"!dictionary 0x00010101\n\napple\n~C\\xFF\n", "line 3: entry 'apple' holds the byte 0xFF"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    ParsedSource source = parseSource(c.text, &problems);
    // Without this check, a parse problem could pass for the compiler's refusal.
    ASSERT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(lexcore::compileMainSet(source.id, source.entries, &problems).ok()) << c.text;
    ASSERT_FALSE(problems.empty()) << c.text;
    EXPECT_EQ(problems.front().rfind(c.expected, 0), 0u) << problems.front();
  }
}

// "!text-code-page" converts the entry lines (not the headword) with its
// code page and codes their double-byte characters as such: a Big5
// character whose trail byte is '~' may end an entry, which it could not
// as single bytes.
TEST(SourceParser, TextCodePageConvertsAndCodesTheLines) {
  const std::string zhuyinHe = "\xE3\x84\x8F";  // Big5 A3 7E
  std::vector<std::string> problems;
  const std::string text =
      "!dictionary 0x00010103\n!text-code-page 950\n\n"
      "\xE6\x9B\xB8\n~Cbook \xE6\x9B\xB8\n~F" +
      zhuyinHe + "\n";
  ParsedSource source = parseSource(text, &problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  // 3 is the language code for page 950, the same number as the low byte of this identifier.
  // Headword and lines therefore share Big5, and the character gives AE D1 in both.
  EXPECT_EQ(source.options.textLanguage, 3);
  ASSERT_EQ(source.entries.size(), 1u);
  EXPECT_EQ(source.entries[0].headword, "\xAE\xD1");
  EXPECT_EQ(source.entries[0].lines, (std::vector<std::string>{"~Cbook \xAE\xD1", "~F\xA3\x7E"}));
  EXPECT_TRUE(lexcore::compileMainSet(source.id, source.entries, &problems, source.options).ok()) << problems.front();
  // The same bytes coded as the English explanation language's single bytes.
  EXPECT_FALSE(lexcore::compileMainSet(source.id, source.entries, &problems).ok());
  ASSERT_FALSE(problems.empty());
  // Read as single bytes, the final A3 7E ends in 7E, which is '~' with nothing after it. The same
  // pair was one character in the compile above.
  EXPECT_NE(problems.back().find("lone '~'"), std::string::npos) << problems.back();
}

// A "~!" that is not the first tilde code of its line, and a tilde pair that
// is, followed by "!" later, are ordinary text.
TEST(SourceParser, TildeBangInsideALineIsText) {
  std::vector<std::string> problems;
  // The first line opens with the code "~C", and "~~!" reads as the pair "~~" followed by '!'. A
  // line that opens with "~!" itself is refused, as the compiler test above shows.
  ParsedSource source = parseSource("!dictionary 0x00010301\n\napple\n~Ca ~! b\n~~!\n", &problems);
  ASSERT_TRUE(problems.empty());
  EXPECT_TRUE(lexcore::compileMainSet(source.id, source.entries, &problems).ok()) << problems.front();
}

// Every compiled entry decodes back to exactly its stored text, in a Big5
// and an English dictionary, across mode switches and raw bytes.
TEST(SourceParser, CompiledEntriesDecodeBackToTheirText) {
  // Between them the sources cover plain ASCII, double-byte text, switches between the two within
  // a line, raw bytes and a separate text code page.
  const std::string sources[] = {
      std::string("!dictionary 0x00010301\n\napple\n~Mapl\n~Cn. \xE8\x98\x8B\xE6\x9E\x9C\n~*Cpome\n\n") +
          "apple pie\n~Cn. \xE8\x98\x8B\xE6\x9E\x9C\xE6\xB4\xBE!\n\nbank@2\n~C\\x81\\x40 raw pair\n\nzebra\n",
      "!dictionary 0x00030103\n\n\xE8\x98\x8B\xE6\x9E\x9C\n~Capple\n\nA\xE4\xB8\x80\n~Cone\n",
      "!dictionary 0x00010101\n\ncafe\n~Cdu caf\xC3\xA9 \\x80\\x81\n",
      "!dictionary 0x00010103\n!text-code-page 950\n\n"
      "\xE6\x9B\xB8\n~Cbook \xE6\x9B\xB8 \xE3\x84\x8F\n~F\xE3\x84\x8F\n",
  };
  for (const std::string& text : sources) {
    // A new folder for each source means the readers below find only the files written in this
    // round.
    lexcore::testing::TestDictionaryFolder folder;
    std::vector<std::string> problems;
    ParsedSource source = parseSource(text, &problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    // The options must go along, or the last source's lines would be coded for the wrong language.
    ASSERT_TRUE(
        lexcore::writeDictionary(folder.dictionaryFolder(), source.id, source.entries, &problems, source.options).ok());

    auto tables = lexcore::DecodingTables::load(folder.path(source.id, lexcore::FileKind::kTables));
    ASSERT_TRUE(tables.ok());
    lexcore::FileSession session;
    auto index = lexcore::IndexReader::open(session, source.id);
    ASSERT_TRUE(index.ok());
    ASSERT_EQ(index->count(), source.entries.size());
    // Texts are gathered first and looked up afterwards, because the index need not keep the order
    // of the source.
    std::vector<std::string> decodedTexts;
    for (uint32_t i = 0; i < index->count(); ++i) {
      // The header's largest record length sizes the buffer, so any record of this index fits.
      std::vector<unsigned char> record(index->header().largestLength);
      auto length = lexcore::readRecord(session, source.id, *index->entry(i), record.data(), record.size());
      ASSERT_TRUE(length.ok());
      // Ample for these short entries; a longer one added to the sources may need more room.
      std::string decoded(4096, '\0');
      auto got = lexcore::decodeContent(**tables, record.data(), *length, decoded.data(), decoded.size());
      ASSERT_TRUE(got.ok());
      // Cuts the buffer to the decoded length, since leftover zero bytes would make the comparison
      // fail.
      decodedTexts.push_back(decoded.substr(0, *got));
    }
    for (const SourceEntry& entry : source.entries) {
      // storedText gives the form the compiler encodes, so the match is on whole entries, byte for
      // byte. With the equal counts checked above, no entry can be missing or extra.
      EXPECT_NE(std::find(decodedTexts.begin(), decodedTexts.end(), lexcore::storedText(entry)), decodedTexts.end())
          << entry.headword;
    }
  }
}

}  // namespace
}  // namespace lexcompile
