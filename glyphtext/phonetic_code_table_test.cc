// The generated code header and the generated artwork come from the same
// table: a byte has a row exactly when its glyph has artwork.
#include "glyphtext/phonetic_code_table.h"

#include <gtest/gtest.h>

#include <string>

#include "glyph_art.h"

namespace glyphtext {
namespace {

TEST(PhoneticCodeTableTest, RowsMatchTheArtwork) {
  for (int byte = 64; byte <= 127; ++byte) {
    const bool hasArt = kPhonetic16Metrics[byte - 63].start != 0;
    EXPECT_EQ(phoneticIpa(static_cast<unsigned char>(byte)) != nullptr, hasArt) << byte;
  }
  for (const auto& code : kPhoneticCodes) {
    EXPECT_EQ(code.glyph, code.byte - 63);
    EXPECT_EQ(phoneticByte(code.ipa), code.byte) << code.name;
  }
}

TEST(PhoneticCodeTableTest, ConvertsATranscription) {
  // KK [ˈwɔtɚ], DJ [ˈwɔːtə], [dʒʌdʒ] as stored.
  const struct {
    const char* stored;
    const char* ipa;
  } cases[] = {{"`qOtR", "ˈwɔtɚ"}, {"`qO[t@", "ˈwɔːtə"}, {"dBVdB", "dʒʌdʒ"}, {"TYN", "θɪŋ"}, {"~x\x7F", "[æ]"}};
  for (const auto& c : cases) {
    std::string ipa;
    for (const char* p = c.stored; *p; ++p) ipa += phoneticIpa(static_cast<unsigned char>(*p));
    EXPECT_EQ(ipa, c.ipa) << c.stored;
  }
  EXPECT_EQ(phoneticIpa('C'), nullptr);
  EXPECT_EQ(phoneticIpa('w'), nullptr);
  EXPECT_EQ(phoneticByte("ʔ"), 0);
  // Plain-text stand-ins.
  EXPECT_EQ(phoneticByte("g"), 'g');
  EXPECT_EQ(phoneticByte(":"), '[');
  EXPECT_EQ(phoneticByte("'"), '`');
}

}  // namespace
}  // namespace glyphtext
