// Chinese order (GB2312 and Big5 headwords): double-byte characters order by
// code, lead then trail, and always take precedence; ASCII differences only
// break ties, first case-insensitively, then by case. The two code pages
// differ only in which pairs are characters and in the full-width space.
#include "collation.h"

namespace lexcore {
namespace {

using uc = unsigned char;

// Only normalise and prefixBytes ask isCharacter. The comparison and the similarity measures pair
// bytes by the high bit alone, so pairs outside the code page still order and match.
struct CodePage {
  bool (*isCharacter)(uc lead, uc trail);
  uc spaceLead, spaceTrail;
};

// Lead bytes 0xAA to 0xAF fall between the two ranges and are refused with any trail.
bool isGb2312Character(uc lead, uc trail) {
  bool leadOk = (lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7);
  return leadOk && trail >= 0xA1 && trail <= 0xFE;
}

// Trails 0x7F to 0xA0 are refused for every lead. Three leads have rows that stop early: 0xC8 0xD4
// is accepted, 0xC8 0xD5 is not.
bool isBig5Character(uc lead, uc trail) {
  if (lead < 0xA1 || lead > 0xF9) return false;
  if (!((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE))) return false;
  if (lead == 0xA3) return trail <= 0xBF;
  if (lead == 0xC8) return trail <= 0xD4;
  if (lead == 0xF9) return trail <= 0xDC;
  return true;
}

// Both full-width spaces also pass their page's isCharacter, so normalise has to test for the
// space first or it would keep it as a character.
constexpr CodePage kGb2312{isGb2312Character, 0xA1, 0xA1};
constexpr CodePage kBig5{isBig5Character, 0xA1, 0x40};

bool isEmpty(const uc* s) { return s == nullptr || *s == 0; }

// A byte >= 0x80 in s before its end or "@".
bool holdsHighByte(const uc* s) {
  for (; !atWordEnd(s); ++s) {
    if (*s >= 0x80) return true;
  }
  return false;
}

// A high byte starts a two-byte unit unless it is the last byte.
size_t unitLength(const uc* s) { return (*s >= 0x80 && s[1] != 0) ? 2 : 1; }

class ChineseCollation final : public Collation {
 public:
  explicit ChineseCollation(const CodePage& page) : page_(page) {}

  // Drops white space and full-width spaces, and keeps ASCII without folding its case. A key that
  // would exceed kMaxKeyLength is refused, not cut. After a false return *out may hold the part
  // copied so far.
  bool normalise(const char* key, std::string* out) const override {
    out->clear();
    if (key == nullptr) return false;
    bool anyCharacter = false;
    for (const uc* s = reinterpret_cast<const uc*>(key); *s;) {
      if (isWhiteSpace(*s)) {
        ++s;
      } else if (s[0] == page_.spaceLead && s[1] == page_.spaceTrail) {
        s += 2;
      } else if (*s < 0x80) {
        if (out->size() + 1 > kMaxKeyLength) return false;
        out->push_back(static_cast<char>(*s++));
      } else {
        if (s[1] == 0 || !page_.isCharacter(s[0], s[1])) return false;
        if (out->size() + 2 > kMaxKeyLength) return false;
        out->append(reinterpret_cast<const char*>(s), 2);
        anyCharacter = true;
        s += 2;
      }
    }
    // A key of ASCII alone is rejected, since it has no double-byte character to search by.
    if (!anyCharacter) out->clear();
    return anyCharacter;
  }

  // Walks both strings at once, and the first differing pair of double-byte characters decides
  // immediately. ASCII differences are only remembered: first holds a case-blind difference or an
  // extra ASCII byte on one side, second a difference in case, used only if first stays 0. So with
  // characters X < Y, "aX" sorts after "X" but before "Y". Null and empty strings equal each other
  // and sort after everything else.
  int compare(const char* text_a, const char* text_b) const override {
    const uc* a = reinterpret_cast<const uc*>(text_a);
    const uc* b = reinterpret_cast<const uc*>(text_b);
    if (isEmpty(a) || isEmpty(b)) return isEmpty(a) == isEmpty(b) ? 0 : (isEmpty(a) ? 1 : -1);
    int first = 0, second = 0;  // S, T
    auto note = [&](int value) {
      if (first == 0) {
        first = value;
      } else if (second == 0) {
        second = value;
      }
    };
    while (!atWordEnd(a)) {
      // Double-byte text left in a outweighs any remembered ASCII difference. Otherwise that
      // difference decides, and failing that the longer string sorts later: "ab" against "b" gives
      // -1 from the first letters.
      if (atWordEnd(b)) return holdsHighByte(a) ? 1 : (first != 0 ? first : 1);
      uc x = *a, y = *b;
      if (x < 0x80 && y < 0x80) {
        if (first == 0) {
          first = foldCase(x) - foldCase(y);
          if (first == 0 && second == 0) second = x - y;
        }
        ++a, ++b;
      } else if (x < 0x80) {
        note(1);
        ++a;
      } else if (y < 0x80) {
        note(-1);
        ++b;
      } else {
        if (a[0] != b[0]) return a[0] - b[0];
        if (a[1] != b[1]) return a[1] - b[1];
        // Without this return, the step by two would pass both terminators.
        if (a[1] == 0) return 0;  // both end inside the pair
        // Stepping over the trail byte matters in Big5, where it can be 0x40, the code of "@", and
        // would otherwise be taken for the homograph mark.
        a += 2, b += 2;
      }
    }
    if (atWordEnd(b)) {
      if (first != 0) return first;
      if (second != 0) return second;
      return compareHomographNumbers(a, b);
    }
    return holdsHighByte(b) ? -1 : (first != 0 ? first : -1);
  }

  // Stops at the character after the n-th, so single bytes following the n-th character belong to
  // the prefix. For "aXbY" with double-byte X and Y, n = 1 gives 4 bytes, "aXb". With fewer than n
  // + 1 characters the result is the whole length.
  uint32_t prefixBytes(const char* text, uint32_t n) const override {
    const uc* s = reinterpret_cast<const uc*>(text);
    uint32_t seen = 0, i = 0;
    while (s[i]) {
      size_t length = unitLength(s + i);
      if (length == 2 && page_.isCharacter(s[i], s[i + 1]) && seen++ == n) return i;
      i += length;
    }
    return i;
  }

  // Leading double-byte characters equal in both bytes, single bytes
  // skipped in both.
  uint32_t similarity(const char* text_a, const char* text_b) const override {
    const uc* a = reinterpret_cast<const uc*>(text_a);
    const uc* b = reinterpret_cast<const uc*>(text_b);
    uint32_t count = 0;
    while (true) {
      while (*a && unitLength(a) == 1) ++a;
      while (*b && unitLength(b) == 1) ++b;
      // ASCII left over on either side does not matter here, so "aX" and "Xb" are a whole match. A
      // homograph mark is skipped the same way.
      if (*a == 0 && *b == 0) return kWholeMatch;
      if (*a == 0 || *b == 0 || a[0] != b[0] || a[1] != b[1]) return count;
      ++count, a += 2, b += 2;
    }
  }
  // Single bytes are skipped altogether, so case cannot change the count.
  uint32_t similarityCased(const char* a, const char* b) const override { return similarity(a, b); }

  // ASCII counts here with its case folded: "aXb" and "AXc" share 2, while "aX" and "AX" are a
  // whole match. "@" is compared like any other byte.
  uint32_t similarityAll(const char* text_a, const char* text_b) const override {
    const uc* a = reinterpret_cast<const uc*>(text_a);
    const uc* b = reinterpret_cast<const uc*>(text_b);
    uint32_t count = 0;
    while (*a && *b) {
      size_t la = unitLength(a), lb = unitLength(b);
      if (la != lb) return count;
      if (la == 1 ? foldCase(*a) != foldCase(*b) : (a[0] != b[0] || a[1] != b[1])) return count;
      ++count, a += la, b += lb;
    }
    return (*a == 0 && *b == 0) ? kWholeMatch : count;
  }

  uint32_t identical(const char* text_a, const char* text_b) const override {
    const uc* a = reinterpret_cast<const uc*>(text_a);
    const uc* b = reinterpret_cast<const uc*>(text_b);
    uint32_t count = 0;
    while (*a && *b) {
      size_t la = unitLength(a), lb = unitLength(b);
      if (la != lb || a[0] != b[0] || (la == 2 && a[1] != b[1])) return count;
      ++count, a += la, b += lb;
    }
    return (*a == 0 && *b == 0) ? kWholeMatch : count;
  }

 private:
  // Held by reference, so the page must outlive the collation; the two constants above last for
  // the whole program.
  const CodePage& page_;
};

}  // namespace

// Any value other than 2 gets Big5; collationFor passes only 2 or 3. The static objects are built
// on first use, and the returned reference stays valid afterwards.
const Collation& chineseCollation(uint8_t language) {
  static const ChineseCollation gb2312(kGb2312);
  static const ChineseCollation big5(kBig5);
  return language == 2 ? gb2312 : big5;
}

}  // namespace lexcore
