// The arrays of the generated table (see simplified_keys.h); each sorted by
// code point, characters by their simplified form, words likewise.
#pragma once

#include <cstddef>

namespace common::simplified_keys {

struct CharacterPair {
  char32_t simplified;
  char32_t traditional;
};

struct WordPair {
  const char32_t* simplified;   // a word of two or more characters
  const char32_t* traditional;  // as many characters
};

extern const CharacterPair kCharacters[];
extern const size_t kCharacterCount;
extern const WordPair kWords[];
extern const size_t kWordCount;

}  // namespace common::simplified_keys
