// English order: letters and spaces compared case-insensitively decide at
// once; then length; then digits; then punctuation after the first letter;
// then letter case; then leading punctuation; then the homograph number.
#include "collation.h"

namespace lexcore {
namespace {

using uc = unsigned char;

bool isLetterOrSpace(uc c) { return isAsciiLetter(c) || isWhiteSpace(c); }
bool isLetterOrDigit(uc c) { return isAsciiLetter(c) || isAsciiDigit(c); }
bool isOther(uc c) { return !isAsciiLetter(c) && !isAsciiDigit(c) && !isWhiteSpace(c); }

const uc* skipSpace(const uc* s) {
  while (isWhiteSpace(*s)) ++s;
  return s;
}
bool isBlank(const uc* s) { return *skipSpace(s) == 0; }

// True when s, up to its end or "@", holds a byte that passes `test`.
template <typename Test>
bool anyBeforeEnd(const uc* s, Test test) {
  for (; !atWordEnd(s); ++s) {
    if (test(*s)) return true;
  }
  return false;
}

struct TieBreaks {
  int digits = 0;              // D
  int laterPunctuation = 0;    // P2: after the first matched letter
  int letterCase = 0;          // K
  int leadingPunctuation = 0;  // P1: before any letter matched
  unsigned matched = 0;        // m

  void punctuation(int value) {
    if (laterPunctuation != 0) return;
    if (matched > 0) {
      laterPunctuation = value;
    } else if (leadingPunctuation == 0) {
      leadingPunctuation = value;
    }
  }
  int punctuationOr(int fallback) const {
    if (matched == 0 && leadingPunctuation != 0) return leadingPunctuation;
    if (matched > 0 && laterPunctuation != 0) return laterPunctuation;
    return fallback;
  }
};

int compareEnglish(const uc* a, const uc* b) {
  if (a == nullptr && b == nullptr) return 0;
  if (a == nullptr) return isBlank(b) ? 0 : -1;
  if (b == nullptr) return isBlank(a) ? 0 : 1;
  a = skipSpace(a);
  b = skipSpace(b);
  TieBreaks t;
  while (!atWordEnd(a)) {
    if (atWordEnd(b)) {
      // b ended, a has more.
      a = skipSpace(a);
      if (atWordEnd(a)) break;
      if (t.digits != 0) return anyBeforeEnd(a, isAsciiLetter) ? 1 : t.digits;
      if (anyBeforeEnd(a, isLetterOrDigit)) return 1;
      return t.punctuationOr(1);
    }
    uc x = *a, y = *b;
    if (isOther(x)) {
      if (isOther(y)) {
        t.punctuation(x - y);
        ++a, ++b;
      } else {
        t.punctuation(1);
        ++a;
      }
    } else if (isAsciiDigit(x) && !isOther(y)) {
      if (isAsciiDigit(y)) {
        if (t.digits == 0) t.digits = x - y;
        ++a, ++b;
      } else {
        if (t.digits == 0) t.digits = 1;
        ++a;
      }
    } else if (isOther(y)) {
      t.punctuation(-1);
      ++b;
    } else if (isAsciiDigit(y)) {  // x is a letter or space
      if (t.digits == 0) t.digits = -1;
      ++b;
    } else {  // both letters or spaces
      uc fx = foldCase(x), fy = foldCase(y);
      if (fx != fy) return static_cast<signed char>(fx) - static_cast<signed char>(fy);
      ++t.matched;
      if (t.letterCase == 0) t.letterCase = x - y;
      ++a, ++b;
    }
  }
  if (atWordEnd(a) && !atWordEnd(skipSpace(b))) {
    // a ended, b is longer.
    b = skipSpace(b);
    if (t.digits == 0) {
      if (anyBeforeEnd(b, isLetterOrDigit)) return -1;
      return t.punctuationOr(-1);
    }
    return anyBeforeEnd(b, isAsciiLetter) ? -1 : t.digits;
  }
  b = skipSpace(b);
  for (int value : {t.digits, t.laterPunctuation, t.letterCase, t.leadingPunctuation}) {
    if (value != 0) return value;
  }
  return compareHomographNumbers(a, b);
}

// Counts leading bytes passing `counted` that match under `same`, other
// bytes skipped in both; kWholeMatch when both run out together.
template <typename Same>
uint32_t countSkipping(const uc* a, const uc* b, Same same) {
  uint32_t count = 0;
  while (true) {
    while (*a && !isLetterOrSpace(*a)) ++a;
    while (*b && !isLetterOrSpace(*b)) ++b;
    if (*a == 0 && *b == 0) return kWholeMatch;
    if (*a == 0 || *b == 0 || !same(*a, *b)) return count;
    ++count, ++a, ++b;
  }
}

// Only white space, optionally followed by "@", digits and white space.
bool onlyMarkRemains(const uc* s) {
  s = skipSpace(s);
  if (*s == '@') {
    ++s;
    while (isAsciiDigit(*s) || isWhiteSpace(*s)) ++s;
  }
  return *s == 0;
}

class EnglishCollation final : public Collation {
 public:
  bool normalise(const char* key, std::string* out) const override {
    out->clear();
    if (key == nullptr) return false;
    const uc* s = skipSpace(reinterpret_cast<const uc*>(key));
    if (*s == 0) return false;
    bool digitsOnly = false;  // inside a homograph number
    for (; *s; ++s) {
      uc c = *s;
      if (c >= 0x80) return false;
      if (digitsOnly) {
        // After the first digit of a mark only digits count; anything else
        // is passed over.
        if (isAsciiDigit(c) && !push(out, c)) return false;
        continue;
      }
      if (isWhiteSpace(c)) {
        if (out->empty() || out->back() != ' ') {
          if (!push(out, ' ')) return false;
        }
        continue;
      }
      if (c == '@') {
        if (!out->empty() && out->back() == ' ') out->pop_back();
        if (!push(out, '@')) return false;
        while (isWhiteSpace(s[1])) ++s;
        if (isAsciiDigit(s[1])) digitsOnly = true;
        continue;
      }
      if (!push(out, c)) return false;
    }
    if (!out->empty() && out->back() == ' ') out->pop_back();
    return !out->empty();
  }

  int compare(const char* a, const char* b) const override {
    return compareEnglish(reinterpret_cast<const uc*>(a), reinterpret_cast<const uc*>(b));
  }

  uint32_t prefixBytes(const char* text, uint32_t n) const override {
    const uc* s = reinterpret_cast<const uc*>(text);
    uint32_t seen = 0, i = 0;
    for (; s[i]; ++i) {
      if (isLetterOrSpace(s[i]) && seen++ == n) return i;
    }
    return i;
  }

  uint32_t similarity(const char* a, const char* b) const override {
    return countSkipping(reinterpret_cast<const uc*>(a), reinterpret_cast<const uc*>(b),
                         [](uc x, uc y) { return foldCase(x) == foldCase(y); });
  }

  uint32_t similarityCased(const char* a, const char* b) const override {
    return countSkipping(reinterpret_cast<const uc*>(a), reinterpret_cast<const uc*>(b),
                         [](uc x, uc y) { return x == y; });
  }

  uint32_t similarityAll(const char* text_a, const char* text_b) const override {
    const uc* a = reinterpret_cast<const uc*>(text_a);
    const uc* b = reinterpret_cast<const uc*>(text_b);
    uint32_t count = 0;
    while (*a && *b && foldCase(*a) == foldCase(*b)) ++a, ++b, ++count;
    if (onlyMarkRemains(a) && *skipSpace(b) == 0) return kWholeMatch;
    return count;
  }

  uint32_t identical(const char* text_a, const char* text_b) const override {
    const uc* a = reinterpret_cast<const uc*>(text_a);
    const uc* b = reinterpret_cast<const uc*>(text_b);
    uint32_t count = 0;
    while (*a && *a == *b) ++a, ++b, ++count;
    return *a == 0 && *b == 0 ? kWholeMatch : count;
  }

 private:
  static bool push(std::string* out, uc c) {
    if (out->size() >= kMaxKeyLength) return false;  // a 128th byte
    out->push_back(static_cast<char>(c));
    return true;
  }
};

}  // namespace

const Collation& englishCollation() {
  static const EnglishCollation instance;
  return instance;
}

}  // namespace lexcore
