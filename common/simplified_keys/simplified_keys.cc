/*
 * Walks a key from left to right, replacing at each position the longest table word that starts
 * there, or else the single character. Both lookups are binary searches, so the tables must stay
 * sorted by code point. The UTF-8 form converts to UTF-16 and back around the same walk.
 */
#include "common/simplified_keys.h"

#include <algorithm>

#include "platform/code_page.h"
#include "simplified_keys_table.h"

namespace common {
namespace {

using simplified_keys::CharacterPair;
using simplified_keys::WordPair;

// The longest word of the table, in characters.
constexpr size_t kLongestWord = 8;

char32_t traditionalCharacter(char32_t c) {
  const CharacterPair* begin = simplified_keys::kCharacters;
  const CharacterPair* end = begin + simplified_keys::kCharacterCount;
  const CharacterPair* found =
      std::lower_bound(begin, end, c, [](const CharacterPair& pair, char32_t key) { return pair.simplified < key; });
  // lower_bound only gives the first entry not below c, which may be another character or the end;
  // then c stays as it is.
  return found != end && found->simplified == c ? found->traditional : c;
}

const WordPair* findWord(std::u16string_view text) {
  const WordPair* begin = simplified_keys::kWords;
  const WordPair* end = begin + simplified_keys::kWordCount;
  // Keys are BMP characters, so UTF-16 units and code points order alike.
  auto less = [](const WordPair& pair, std::u16string_view key) {
    return std::lexicographical_compare(
        pair.simplified, pair.simplified + std::char_traits<char32_t>::length(pair.simplified), key.begin(), key.end(),
        [](char32_t a, char16_t b) { return a < static_cast<char32_t>(b); });
  };
  const WordPair* found = std::lower_bound(begin, end, text, less);
  if (found == end) return nullptr;
  const size_t length = std::char_traits<char32_t>::length(found->simplified);
  if (length != text.size()) return nullptr;
  for (size_t i = 0; i < length; ++i) {
    if (found->simplified[i] != static_cast<char32_t>(text[i])) return nullptr;
  }
  return found;
}

}  // namespace

std::u16string traditionalKey(std::u16string_view key) {
  std::u16string out;
  out.reserve(key.size());
  size_t i = 0;
  while (i < key.size()) {
    // The longest word of the table that starts here, else the character.
    const WordPair* word = nullptr;
    size_t length = std::min(kLongestWord, key.size() - i);
    // When no word matches, a key of 3 characters tries lengths 3 and 2 at the first, 2 at the
    // second, and none at the last, where min gives 1.
    for (; length >= 2; --length) {
      word = findWord(key.substr(i, length));
      if (word != nullptr) break;
    }
    if (word != nullptr) {
      for (const char32_t* c = word->traditional; *c != 0; ++c) out.push_back(static_cast<char16_t>(*c));
      i += length;
      continue;
    }
    const char16_t unit = key[i++];
    // Halves of a surrogate pair are copied one by one, so characters outside the BMP and lone
    // halves pass unchanged.
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    out.push_back(surrogate ? unit : static_cast<char16_t>(traditionalCharacter(unit)));
  }
  return out;
}

std::string traditionalKeyUtf8(std::string_view key) {
  return platform::utf8FromUtf16(traditionalKey(platform::utf16FromUtf8(key)));
}

// The empty table still has one placeholder element, so the count tells, not the array.
bool simplifiedKeysAvailable() { return simplified_keys::kCharacterCount > 0; }

}  // namespace common
