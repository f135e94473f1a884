/*
 * Feeds text literals to the pure functions and compares exact bytes, with no dictionary or handle
 * involved. Rewriting and cutting are tested apart: the line cases go through assembleContent,
 * while the cutting tests start from hand-written content that already has its "\r\n" line ends
 * and "~!" mark.
 */
#include "content_assembly.h"

#include <gtest/gtest.h>

#include <string>

namespace lexcore {
namespace {

constexpr uint32_t kBig5 = 0x00010301, kGb = 0x00010201, kPlain = 0x00010101;

TEST(ContentAssembly, LineRewritesOfTheSpecialDictionaries) {
  struct Case {
    const char* what;
    uint32_t id;
    std::string line;
    std::string expect;
  };
  const std::vector<Case> cases = {
      {"synonym label, Big5", kBig5, "~*Cgood", "~*\xA6\x50\xB8\x71:good"},
      {"synonym label, GB2312", kGb, "~*Cgood", "~*\xCD\xAC\xD2\xE5:good"},
      {"see-also antonym, Big5", kBig5, "~*Bbad", "~*\xA4\xCF\xB8\x71\xB0\xD1\xA8\xA3:bad"},
      {"verb forms, GB2312", kGb, "~OBwent", "~O\xB6\xAF\xB1\xE4:went"},
      {"unknown letter loses itself", kBig5, "~*Etext", "~*text"},
      {"unknown form letter", kBig5, "~ODtext", "~Otext"},
      {"code without letter", kBig5, "~*", "~*"},
      {"phonetic bytes each get 0xFA", kBig5, "~Mxy", "~M[\xFAx\xFAy]"},
      {"empty transcription", kGb, "~N", "~N[]"},
      {"other codes unchanged", kBig5, "~Cn. fruit", "~Cn. fruit"},
      {"user-word handle is special too", 0x7F010301, "~Mab",
       "~M[\xFA"
       "a\xFA"
       "b]"},
      {"plain dictionary keeps codes", kPlain, "~*Cgood", "~*Cgood"},
      {"plain dictionary keeps phonetics", kPlain, "~Mxy", "~Mxy"},
      {"memo set is not special", 0xFF010301, "~Mxy", "~Mxy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The line is put second, behind a plain headword, and its line feed comes back as "\r\n"
    // before the mark.
    EXPECT_EQ(assembleContent("apple\n" + c.line + "\n", c.id), "apple\r\n" + c.expect + "\r\n~!");
  }
}

TEST(ContentAssembly, LineEndsAndTheEndMark) {
  // Carriage returns stay before the added "\r\n"; a stored "~!" line is kept.
  EXPECT_EQ(assembleContent("w\r\nx\n", kBig5), "w\r\r\nx\r\n~!");
  // With or without a line feed of its own, the stored "~!" counts as a line, so the mark appears
  // twice.
  EXPECT_EQ(assembleContent("w\n~!", kBig5), "w\r\n~!\r\n~!");
  EXPECT_EQ(assembleContent("w\n~!\n", kBig5), "w\r\n~!\r\n~!");
  EXPECT_EQ(assembleContent("", kBig5), "~!");
  EXPECT_EQ(assembleContent("\n\n", kBig5), "\r\n\r\n~!");
}

TEST(ContentAssembly, CuttingParts) {
  // The letters A and C are left unreplaced, which does not matter here: a marker ends at ~O or
  // ~*, before the letter.
  const std::string content = "apple\r\n~Cn. fruit\r\n~OAapples\r\n~Yidiom\r\n~*Cpome\r\n~!";
  struct Case {
    ContentPart part;
    bool exists;
    std::string expect;
  };
  const std::vector<Case> cases = {
      {ContentPart::kMain, true, "apple\r\n~Cn. fruit\r\n~!"},
      {ContentPart::kWordForms, true, "\r\n~OAapples\r\n~!"},
      {ContentPart::kY, true, "\r\n~Yidiom\r\n~!"},
      {ContentPart::kSynonyms, true, "\r\n~*Cpome\r\n~!"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so text left from the part before cannot satisfy the check.
    std::string out;
    EXPECT_EQ(cutContentPart(content, c.part, out), c.exists);
    EXPECT_EQ(out, c.expect);
  }
}

TEST(ContentAssembly, MissingMarkersAndOrder) {
  std::string out;
  const std::string bare = "apple\r\n~Cn. fruit\r\n~!";
  EXPECT_TRUE(cutContentPart(bare, ContentPart::kMain, out));
  EXPECT_EQ(out, bare);
  for (auto part : {ContentPart::kWordForms, ContentPart::kY, ContentPart::kSynonyms})
    EXPECT_FALSE(cutContentPart(bare, part, out));

  // Word forms without a Y part run to the synonyms; the main part is cut at
  // the word forms even when a Y line comes first in the text.
  const std::string mixed = "a\r\n~Yy\r\n~OAb\r\n~*Cc\r\n~!";
  ASSERT_TRUE(cutContentPart(mixed, ContentPart::kMain, out));
  EXPECT_EQ(out, "a\r\n~Yy\r\n~!");
  ASSERT_TRUE(cutContentPart(mixed, ContentPart::kWordForms, out));
  EXPECT_EQ(out, "\r\n~OAb\r\n~!");
  // ~* alone ends the Y part, so the ~O line behind it is carried along.
  ASSERT_TRUE(cutContentPart(mixed, ContentPart::kY, out));
  EXPECT_EQ(out, "\r\n~Yy\r\n~OAb\r\n~!");

  // A last part runs to the end of the content.
  ASSERT_TRUE(cutContentPart("a\r\n~OAb\r\n~!", ContentPart::kWordForms, out));
  // One end mark, the content's own: none is added to a part that reaches the end.
  EXPECT_EQ(out, "\r\n~OAb\r\n~!");
}

TEST(ContentAssembly, MemoTextFollowsTheFirstLineFeed) {
  std::string_view text;
  // text is a view into the literal, which lives as long as the program, so it can be read after
  // the call. Later line feeds stay in the memo.
  ASSERT_TRUE(memoText("hello\nmy note\nline 2", text));
  EXPECT_EQ(text, "my note\nline 2");
  EXPECT_FALSE(memoText("no line feed", text));
}

}  // namespace
}  // namespace lexcore
