/*
 * Checks the owner-word format from both sides: expected files are put together byte by byte with
 * appendU32 and compared with what buildOwnerWordFile writes, and the result is then fed to
 * parseOwnerWordFile. Damage is made by overwriting one 32-bit field of a sound file, so a case
 * can be tied to one fault. The last tests use no file and run exportEntryText and importEntryText
 * on text alone, where some lines are expected to be lost on the way back.
 */
#include "owner_word_file.h"

#include <gtest/gtest.h>

#include <string>

#include "little_endian_fields.h"
#include "owner_word_text.h"

namespace lexcore {
namespace {

// The low three bytes number the dictionary, and the second lowest, 03 here, is what
// explanationLanguage reads to choose the tag line.
constexpr uint32_t kBig5English = 0x00010301;

OwnerWordEntry Entry(std::string word, std::string text, bool memo = false) {
  OwnerWordEntry e;
  e.word = std::move(word);
  e.text = std::move(text);
  e.memo = memo;
  return e;
}

TEST(OwnerWordFile, EmptyExportIsThirtyTwoBytes) {
  const std::string file = buildOwnerWordFile(kBig5English, {}, {}, true);
  std::string expect = "FWOS";
  // The magic and these seven fields make 4 + 28 = 32 bytes; the closing 16 is the section size,
  // which counts the section header itself.
  for (uint32_t v : {1u, 1u, 32u, kBig5English, 0u, 0u, 16u}) appendU32(expect, v);
  EXPECT_EQ(file, expect);
  OwnerWordSection section;
  ASSERT_EQ(parseOwnerWordFile(file, kBig5English, section), OwnerWordFault::kNone);
  EXPECT_TRUE(section.entries.empty());
}

TEST(OwnerWordFile, EntriesByteForByte) {
  const std::string file =
      buildOwnerWordFile(kBig5English, {Entry("hello", "~Ahello\r\n~!\r\n")}, {Entry("", "x")}, true);
  std::string expect = "FWOS";
  // Explicit lengths keep the NULs inside the literals: 4 + 9 bytes for the word field, then 4 +
  // 14 for the text, where 14 is 13 characters and the NUL.
  const std::string entry1 =
      std::string("\x09\0\0\0hello\0\0\0\xB8", 13) + std::string("\x0E\0\0\0~Ahello\r\n~!\r\n\0", 18);
  const std::string entry2(4, '\0');  // an empty word makes an empty entry
  // 16 + 31 + 4 = 51, so the total size field holds 67.
  const uint32_t section = 16 + uint32_t(entry1.size() + entry2.size());
  for (uint32_t v : {1u, 1u, 16 + section, kBig5English, 1u, 1u, section}) appendU32(expect, v);
  expect += entry1 + entry2;
  EXPECT_EQ(file, expect);

  OwnerWordSection parsed;
  ASSERT_EQ(parseOwnerWordFile(file, kBig5English, parsed), OwnerWordFault::kNone);
  ASSERT_EQ(parsed.entries.size(), 2u);
  EXPECT_EQ(parsed.entries[0].word, "hello");
  EXPECT_EQ(parsed.entries[0].text, "~Ahello\r\n~!\r\n");
  EXPECT_FALSE(parsed.entries[0].memo);
  EXPECT_TRUE(parsed.entries[1].empty);
  EXPECT_TRUE(parsed.entries[1].memo);
  // Non-English headwords carry no 0xB8 byte.
  const std::string chinese = buildOwnerWordFile(0x00010303, {Entry("w", "t")}, {}, false);
  EXPECT_EQ(chinese.substr(32, 8), std::string("\x04\0\0\0w\0\0\0", 8));
}

TEST(OwnerWordFile, PicksItsSectionAmongSeveral) {
  const std::string a = buildOwnerWordFile(0x00010201, {Entry("gb", "t1")}, {}, true);
  const std::string b = buildOwnerWordFile(kBig5English, {Entry("big", "t2")}, {}, true);
  std::string file = a.substr(0, 16) + a.substr(16) + b.substr(16);
  // The joined file still carries the header of `a`, so the section count at 8 and the total size
  // at 12 are rewritten; the sections keep their own sizes.
  std::string v;
  appendU32(v, 2);
  file.replace(8, 4, v);
  v.clear();
  appendU32(v, static_cast<uint32_t>(file.size()));
  file.replace(12, 4, v);
  OwnerWordSection section;
  ASSERT_EQ(parseOwnerWordFile(file, kBig5English, section), OwnerWordFault::kNone);
  ASSERT_EQ(section.entries.size(), 1u);
  EXPECT_EQ(section.entries[0].word, "big");
  EXPECT_EQ(parseOwnerWordFile(file, 0x00010101, section), OwnerWordFault::kNoSection);
}

TEST(OwnerWordFile, DamageIsRejected) {
  const std::string good = buildOwnerWordFile(kBig5English, {Entry("hello", "~Ahello\r\n~!\r\n")}, {}, true);
  // Offsets: file header 0-15, section header 16-31, F at 32, field 36-44,
  // T at 45, text 49-62.
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    OwnerWordFault fault;
  };
  // Limits are probed one step off: the file has 63 bytes and its section 47, so 64 and 48 are
  // just too large, as is 15 for a text of 14. A field of 132 is an allowed length but only 27
  // bytes are left, which separates that case from 133. One user word plus 0xFFFFFFFF memos comes
  // to 0 in 32 bits, so a sum taken that way would hide the excess.
  const std::vector<Case> cases = {
      {"magic", 0, 0x534F5758, OwnerWordFault::kBadMagic},
      {"version", 4, 0, OwnerWordFault::kBadVersion},
      {"no sections", 8, 0, OwnerWordFault::kNoSections},
      {"total size differs", 12, 64, OwnerWordFault::kSizeMismatch},
      {"section smaller than its header", 28, 15, OwnerWordFault::kBadSectionSize},
      {"section past the file", 28, 48, OwnerWordFault::kBadSectionSize},
      {"more entries than the section holds", 20, 1000000, OwnerWordFault::kEntryPastSection},
      {"counts that wrap", 24, 0xFFFFFFFF, OwnerWordFault::kEntryPastSection},
      {"word field too long", 32, 133, OwnerWordFault::kWordTooLong},
      {"word field past the section", 32, 132, OwnerWordFault::kEntryPastSection},
      {"empty text", 45, 0, OwnerWordFault::kEmptyText},
      {"text past the section", 45, 15, OwnerWordFault::kEntryPastSection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = good;
    std::string v;
    appendU32(v, c.value);
    file.replace(c.at, 4, v);
    OwnerWordSection section;
    EXPECT_EQ(parseOwnerWordFile(file, kBig5English, section), c.fault);
    EXPECT_TRUE(section.entries.empty());
  }
  OwnerWordSection section;
  EXPECT_EQ(parseOwnerWordFile(good.substr(0, 15), kBig5English, section), OwnerWordFault::kTooShort);
}

TEST(OwnerWordText, UserWordExportAndImport) {
  const std::string stored = "hello\n~Mhel\n~Cn. greeting\n~Inote\n";
  const std::string text = exportEntryText(stored, "hello", kBig5English, false);
  EXPECT_EQ(text,
            "~Ahello\r\n~M[\xFAh\xFA"
            "e\xFAl]\r\n~I[\xA6\xDB\xAB\xD8\xA6\x72]\r\n"
            "~Cn. greeting\r\n~Inote\r\n~!\r\n");
  // Only H, I, J, M and N lines come back; the tag line is dropped.
  EXPECT_EQ(importEntryText(text, kBig5English, false), "hello\n~Mhel\n~Inote\n");
  // English explanations get the English tag.
  EXPECT_EQ(exportEntryText("w\nx\n", "w", 0x00010101, false), "~Aw\r\n~J[User-defined]\r\nx\r\n~!\r\n");
  // Without a line feed, export stops after the ~A line and writes neither the tag nor ~!.
  EXPECT_EQ(exportEntryText("no line feed", "w", kBig5English, false), "~Aw\r\n");
}

TEST(OwnerWordText, MemoExportAndImport) {
  const std::string stored = "apple\n~Mapl\n~Cmy note\nplain\n";
  const std::string text = exportEntryText(stored, "apple", 0x00010101, true);
  EXPECT_EQ(text,
            "~Aapple\r\n~I[\xFA"
            "a\xFAp\xFAl]\r\n~Imy note\r\nplain\r\n~!\r\n");
  // In an English-explained dictionary the memo lines come back as "~J".
  EXPECT_EQ(importEntryText(text, 0x00010101, true),
            "apple\n~J[\xFA"
            "a\xFAp\xFAl]\n~Jmy note\n");
  EXPECT_EQ(importEntryText(text, kBig5English, true),
            "apple\n~I[\xFA"
            "a\xFAp\xFAl]\n~Imy note\n");
}

}  // namespace
}  // namespace lexcore
