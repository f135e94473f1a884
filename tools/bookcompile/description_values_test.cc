/*
 * Checks encodeText, number, language and hexBytes directly on short inputs, with accepted and
 * refused ones side by side.
 */
#include "description_values.h"

#include <gtest/gtest.h>

namespace bookcompile {
namespace {

TEST(DescriptionValues, TextEscapesAndRawBytesAroundConvertedText) {
  struct Case {
    const char* value;
    uint32_t codePage;
    const char* bytes;  // nullptr: refused
  } cases[] = {
      {"a\\\\b\\r\\n\\t", 1252, "a\\b\r\n\t"},
      {"\\xFF\xe8\x8b\xb1\\x0D", 950, "\xff\xad\x5e\x0d"},  // raw bytes stay raw beside Big5
      {"\xe8\x8b\xb1", kNoConversion, "\xe8\x8b\xb1"},
      {"\\x4", 1252, nullptr},
      {"\\xZZ", 1252, nullptr},
      {"ends\\", 1252, nullptr},
      {"\xc3\xa9", 950, nullptr},  // not in Big5
  };
  for (const auto& c : cases) {
    auto bytes = encodeText(c.value, c.codePage);
    EXPECT_EQ(bytes.ok(), c.bytes != nullptr) << c.value;
    if (bytes.ok() && c.bytes != nullptr) {
      // c.bytes is read as a C string, so a case cannot expect a zero byte in its output.
      EXPECT_EQ(*bytes, c.bytes) << c.value;
    }
  }
}

TEST(DescriptionValues, NumbersLanguagesAndHexBytes) {
  EXPECT_EQ(number("0x00010301"), 0x00010301u);
  EXPECT_EQ(number("4294967295"), 4294967295u);
  // One above the largest 32-bit value, so it must be refused and not wrap round to 0.
  EXPECT_FALSE(number("4294967296").has_value());
  EXPECT_FALSE(number("0x").has_value());
  EXPECT_FALSE(number("-1").has_value());
  EXPECT_EQ(language("zht"), 3);
  EXPECT_EQ(language("5"), 5);
  EXPECT_FALSE(language("0").has_value());
  EXPECT_EQ(*hexBytes("7F 00\t01", 3), (std::vector<uint8_t>{0x7F, 0, 1}));
  // Three well-formed bytes against a limit of two, so only the limit can refuse them.
  EXPECT_FALSE(hexBytes("7F0001", 2).ok());
  EXPECT_FALSE(hexBytes("7G", 2).ok());
}

}  // namespace
}  // namespace bookcompile
