/*
 * Feeds literal blocks to parseTagBlock and checks the headword and picture that come out of
 * well-formed, damaged and overlong tags.
 */
#include "tag_block.h"

#include <gtest/gtest.h>

#include <string>

namespace entryview {
namespace {

TEST(TagBlockTest, KeepsHeadwordAndLastDiagram) {
  // The second diagram replaces "AB", and the type attribute is passed over while looking for len.
  TagBlock block = parseTagBlock("<HeadWord>heron\r\n<diagram type=1 len=2>AB<DIAGRAM len = 3>CDE<end>");
  EXPECT_EQ(block.headword, "heron");
  EXPECT_EQ(block.picture, "CDE");
}

TEST(TagBlockTest, BadTagsAreSkipped) {
  // In the oversize case the 254th "a" breaks the tag off, and reading resumes at the next "<", so
  // the diagram after it still counts.
  struct Case {
    std::string bytes;
    std::string picture;
  } cases[] = {
      {"<diagram len=5>abc", ""},                                // len past the block
      {"<diagram len=x3>abc", ""},                               // not a number
      {"<diagram>abc", ""},                                      // no len
      {"<" + std::string(254, 'a') + "><diagram len=1>z", "z"},  // oversize tag skipped
      {"<diagram len=1<diagram len=1>y", "y"},                   // interrupted by "<"
      {"<diagram\r\n len=1>w", "w"},                             // line breaks dropped
      {"<end><diagram len=1>v", ""},
      {"<diagram len=1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(parseTagBlock(c.bytes).picture, c.picture);
  }
}

TEST(TagBlockTest, HeadwordIsCutAtItsLimit) {
  EXPECT_EQ(parseTagBlock("<headword>" + std::string(400, 'h')).headword.size(), 287u);
  EXPECT_EQ(parseTagBlock("<headword>ab~cd").headword, "ab");
}

}  // namespace
}  // namespace entryview
