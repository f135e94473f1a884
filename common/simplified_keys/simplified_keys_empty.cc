// The table of a build without python3 (simplified_keys.h): nothing is converted.
#include "simplified_keys_table.h"

namespace common::simplified_keys {

const CharacterPair kCharacters[] = {{0, 0}};
const size_t kCharacterCount = 0;
const WordPair kWords[] = {{U"", U""}};
const size_t kWordCount = 0;

}  // namespace common::simplified_keys
