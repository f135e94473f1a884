// Collation families: how headwords of one headword language are ordered
// and how a typed key becomes a search key.
//
// Strings are NUL-terminated 8-bit text in the language's code page. A
// headword may end in a homograph mark, "@" and decimal digits, which only
// breaks the last tie. White space is the space and bytes 9-13.
//
// The similarity measures count leading characters two strings share and
// return kWholeMatch (read as the largest unsigned value, better than any
// count) when the strings agree to their ends under the measure's rule.
#pragma once

#include <cstdint>
#include <string>

namespace lexcore {

constexpr uint32_t kWholeMatch = 0xFFFFFFFFu;
constexpr size_t kMaxKeyLength = 127;  // bytes of a search key or headword

class Collation {
 public:
  virtual ~Collation() = default;

  // Turns a typed key into a search key of at most kMaxKeyLength bytes in
  // *out; false when the family rejects the key.
  virtual bool normalise(const char* key, std::string* out) const = 0;
  // Three-way order of two headwords: negative, 0 or positive. Null
  // strings are allowed.
  virtual int compare(const char* a, const char* b) const = 0;
  // Byte length of the prefix of s that holds n counted characters.
  virtual uint32_t prefixBytes(const char* s, uint32_t n) const = 0;
  // Leading counted characters shared, loosely / with case.
  virtual uint32_t similarity(const char* a, const char* b) const = 0;
  virtual uint32_t similarityCased(const char* a, const char* b) const = 0;
  // Leading characters shared, every character counting.
  virtual uint32_t similarityAll(const char* a, const char* b) const = 0;
  // Leading identical characters; kWholeMatch when a equals b.
  virtual uint32_t identical(const char* a, const char* b) const = 0;
};

// The family of a headword language (byte 0 of a dictionary identifier):
// 1 English, 2 GB2312, 3 Big5, 4 Shift-JIS; any other value the null family
// (everything equal, every key rejected, all measures 0).
const Collation& collationFor(uint8_t headwordLanguage);

// Shared by the families.
inline bool isWhiteSpace(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }
inline bool isAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline unsigned char foldCase(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
inline bool atWordEnd(const unsigned char* s) { return *s == 0 || *s == '@'; }

// The homograph tie-break: the digits after one "@" of each (a word without
// a mark counts 0), compared as numbers; a and b are at their end or "@".
int compareHomographNumbers(const unsigned char* a, const unsigned char* b);

}  // namespace lexcore
