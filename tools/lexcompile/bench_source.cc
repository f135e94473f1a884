/*
 * Builds dictionary source text from random syllables and characters, along with the list of
 * headwords in it. Each generator seeds its own engine and takes its choices from it with %, whose
 * result, unlike that of the standard distributions, does not depend on the library. Adding,
 * dropping or reordering a draw therefore changes the text after it. Headwords are distinct, and
 * the Chinese characters come from a list already tested against code page 950.
 */
#include "bench_source.h"

#include <random>
#include <string_view>
#include <unordered_set>

#include "platform/code_page.h"

namespace lexcompile {
namespace {

// Common characters, each kept only when code page 950 holds it.
std::vector<std::string> chineseCharacters() {
  static constexpr std::string_view kCommon =
      "的一是不了人我在有他這中大來上國個到說們為子和你地出道也時年得就那要下以生會自著去之過家學對可她裡後小"
      "麼心多天而能好都然沒日於起還發成事只作當想看文無開手十用主行方又如前所本見經頭面公同三已老從動兩長知民樣"
      "現分將外但身些與高意進把法此實回二理美點月明其種聲全工己話兒者向情部正名定女問力機給等幾很業最間新什打便"
      "位因重被走電四第門相次東政海口使教西再平真聽世氣信北少關並內加化由卻代軍產入先山五太水萬市眼體別處總才場";
  std::vector<std::string> kept;
  for (size_t i = 0; i < kCommon.size();) {
    // The lead byte gives the length of the UTF-8 character. Two is the least, so a one-byte
    // character in the list would put the walk out of step.
    size_t length = (static_cast<unsigned char>(kCommon[i]) >= 0xF0)   ? 4
                    : (static_cast<unsigned char>(kCommon[i]) >= 0xE0) ? 3
                                                                       : 2;
    std::string character(kCommon.substr(i, length));
    bool replaced = false;
    auto big5 = platform::codePageFromUtf8(950, character, &replaced);
    if (big5 && !replaced) kept.push_back(character);
    i += length;
  }
  return kept;
}

std::string englishWord(std::mt19937& random) {
  static constexpr std::string_view kOnsets[] = {"b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",   "l",  "m",  "n",
                                                 "p",  "r",  "s",  "t",  "v",  "w",  "z",  "br",  "ch", "cl", "dr",
                                                 "fl", "gr", "pl", "pr", "sh", "sl", "st", "str", "th", "tr", ""};
  static constexpr std::string_view kVowels[] = {"a", "e", "i", "o", "u", "ea", "ou", "ai", "io", "y"};
  static constexpr std::string_view kCodas[] = {"", "", "", "n", "r", "s", "t", "l", "ck", "nd", "st", "m"};
  std::string word;
  // One to four syllables. Three of the twelve codas are empty, so about a quarter of the
  // syllables end in their vowel part.
  int syllables = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < syllables; ++i) {
    word += kOnsets[random() % std::size(kOnsets)];
    word += kVowels[random() % std::size(kVowels)];
    word += kCodas[random() % std::size(kCodas)];
  }
  return word;
}

// Two to four characters drawn from `characters`.
std::string chineseText(std::mt19937& random, const std::vector<std::string>& characters) {
  std::string text;
  // The list must not be empty, as its size is the divisor below.
  for (int i = 0, n = 2 + static_cast<int>(random() % 3); i < n; ++i) {
    text += characters[random() % characters.size()];
  }
  return text;
}

}  // namespace

GeneratedSource generateEnglishSource(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::string> characters = chineseCharacters();
  GeneratedSource source;
  source.text = "!dictionary 0x00010301\n!level 1\n\n";
  std::unordered_set<std::string> seen;
  while (source.headwords.size() < count) {
    std::string word = englishWord(random);
    // About one headword in eight is a phrase of two words.
    if (random() % 8 == 0) {
      word += ' ';
      word += englishWord(random);
    }
    // A repeat is dropped and drawn again, so the loop ends only if count distinct words can be
    // made.
    if (!seen.insert(word).second) continue;
    source.text += word;
    source.text += "\n~M";
    // The first six bytes, or the whole of a shorter word: "chanstout" gives "chanst". The words
    // are ASCII, so no character is cut.
    source.text += word.substr(0, 6);
    source.text += "\n~Cn. ";
    source.text += chineseText(random, characters);
    source.text += "\n\n";
    // Moved last, because the text above still needs it.
    source.headwords.push_back(std::move(word));
  }
  return source;
}

GeneratedSource generateBig5Source(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::string> characters = chineseCharacters();
  GeneratedSource source;
  source.text = "!dictionary 0x00010103\n\n";
  std::unordered_set<std::string> seen;
  while (source.headwords.size() < count) {
    std::string word = chineseText(random, characters);
    if (!seen.insert(word).second) continue;
    source.text += word;
    source.text += "\n~Cmeaning ";
    source.text += englishWord(random);
    source.text += "\n\n";
    source.headwords.push_back(std::move(word));
  }
  return source;
}

}  // namespace lexcompile
