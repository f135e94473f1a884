// The tag block that follows the diagram code of an entry: a few tags such as
// <headword>word and <diagram len=N> followed by N bytes of bitmap file.
//
// For any bytes the reader stays inside [data, data + length): a "len" that
// reaches past the block is ignored, an overlong or interrupted tag is skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace entryview {

struct TagBlock {
  std::string headword;      // at most 287 bytes
  std::string_view picture;  // the last diagram's bytes, inside the input
};

TagBlock parseTagBlock(std::string_view block);

}  // namespace entryview
