// Generated dictionary sources for the benchmarks: many made-up headwords
// with short entries, written in the compiler's source format. Nothing of
// it is stored in the tree; the same seed gives the same text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lexcompile {

struct GeneratedSource {
  std::string text;                    // the source file's contents
  std::vector<std::string> headwords;  // as written (UTF-8), in source order
};

// English headwords (made of syllables, lower case), Big5 explanations,
// dictionary 0x00010301.
GeneratedSource generateEnglishSource(size_t count, uint32_t seed);

// Traditional Chinese headwords of two to four characters, English
// explanations, dictionary 0x00010103.
GeneratedSource generateBig5Source(size_t count, uint32_t seed);

}  // namespace lexcompile
