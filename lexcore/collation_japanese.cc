// Japanese order (Shift-JIS headwords): kana order by syllable whatever
// their script, size or voicing; hiragana before katakana and plain before
// voiced forms only break ties; a long-vowel mark after a kana sorts as that
// kana's vowel; kanji and full-width letters order by code; everything else
// only breaks ties.
#include "collation.h"

namespace lexcore {
namespace {

using uc = unsigned char;

// Syllable of each hiragana, trails 0x9F..0xF1, in the order a i u e o,
// ka ... n (0..47).
constexpr uint8_t kHiraganaSyllable[83] = {
    0,  0,  1,  1,  2,  2,  3,  3,  4,  4,                       // a i u e o, small and plain
    5,  5,  6,  6,  7,  7,  8,  8,  9,  9,                       // ka .. ko and voiced
    10, 10, 11, 11, 12, 12, 13, 13, 14, 14,                      // sa .. so
    15, 15, 16, 16, 17, 17, 17, 18, 18, 19, 19,                  // ta .. to, small tsu
    20, 21, 22, 23, 24,                                          // na .. no
    25, 25, 25, 26, 26, 26, 27, 27, 27, 28, 28, 28, 29, 29, 29,  // ha .. ho, voiced, semi-voiced
    30, 31, 32, 33, 34,                                          // ma .. mo
    35, 35, 36, 36, 37, 37,                                      // ya yu yo, small and plain
    38, 39, 40, 41, 42,                                          // ra .. ro
    43, 43, 44, 45, 46, 47,                                      // wa (small), wa, wi, we, wo, n
};
constexpr int kSyllableN = 47;
constexpr int kSyllableWi = 44;

enum class Kind { kOther, kHiragana, kKatakana, kKanji, kFullWidth, kLongVowel };

struct Character {
  const uc* at;
  int length;  // 1 or 2
  Kind kind;
  uc lead() const { return at[0]; }
  uc trail() const { return length == 2 ? at[1] : 0; }
  bool isKana() const { return kind == Kind::kHiragana || kind == Kind::kKatakana; }
};

Kind kindOf(uc lead, uc trail) {
  if (lead == 0x82 && trail >= 0x9F && trail <= 0xF1) return Kind::kHiragana;
  if (lead == 0x83 && trail >= 0x40 && trail <= 0x96 && trail != 0x7F) return Kind::kKatakana;
  if ((lead == 0x88 && trail >= 0x9F) || (lead >= 0x89 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA)) {
    return Kind::kKanji;
  }
  if (lead == 0x82 &&
      ((trail >= 0x4F && trail <= 0x58) || (trail >= 0x60 && trail <= 0x79) || (trail >= 0x81 && trail <= 0x9A))) {
    return Kind::kFullWidth;
  }
  if (lead == 0x81 && trail == 0x5B) return Kind::kLongVowel;
  return Kind::kOther;
}

bool isSingleByte(uc c) { return c < 0x80 || (c >= 0xA6 && c <= 0xDF); }

// The character at s (not at its end); a lead byte at the very end counts
// as one byte.
Character characterAt(const uc* s) {
  if (isSingleByte(*s) || s[1] == 0) return {s, 1, Kind::kOther};
  return {s, 2, kindOf(s[0], s[1])};
}

int syllableOf(const Character& c) {
  if (c.kind == Kind::kHiragana) return kHiraganaSyllable[c.trail() - 0x9F];
  uc t = c.trail();
  if (t == 0x94) return 2;  // vu sorts as u
  if (t == 0x95) return 5;  // small ka
  if (t == 0x96) return 8;  // small ke
  return kHiraganaSyllable[(t < 0x7F ? t + 0x5F : t + 0x5E) - 0x9F];
}

// The key of a long-vowel mark after a kana of that syllable: its vowel,
// u after wi, below every kana after n.
int vowelKey(int syllable) {
  if (syllable < 5) return syllable;
  if (syllable == kSyllableN) return -1;
  if (syllable == kSyllableWi) return 2;
  static constexpr int kRowVowels[] = {0, 2, 4};  // ya yu yo
  if (syllable >= 35 && syllable <= 37) return kRowVowels[syllable - 35];
  if (syllable >= 43) return syllable == 43 ? 0 : syllable == 45 ? 3 : 4;  // wa we wo
  if (syllable >= 38) return (syllable - 38) % 5;
  return (syllable - 5) % 5;
}

// Walks one string character by character, remembering the kana before.
class Cursor {
 public:
  explicit Cursor(const uc* s) : s_(s) {}
  bool atEnd() const { return atWordEnd(s_); }
  const uc* position() const { return s_; }
  Character current() const { return characterAt(s_); }
  // A long-vowel mark directly after a hiragana or katakana.
  bool currentIsKanaLike() const {
    Character c = current();
    return c.isKana() || (c.kind == Kind::kLongVowel && previousSyllable_ >= 0);
  }
  int previousSyllable() const { return previousSyllable_; }
  void advance() {
    Character c = current();
    previousSyllable_ = c.isKana() ? syllableOf(c) : -1;
    s_ += c.length;
  }
  // Whether the rest (to the end or "@") holds a significant character; a
  // long-vowel mark counts only after a kana.
  bool restHoldsSignificant() const {
    Cursor probe = *this;
    while (!probe.atEnd()) {
      Character c = probe.current();
      if (c.kind != Kind::kOther && (c.kind != Kind::kLongVowel || probe.previousSyllable_ >= 0)) return true;
      probe.advance();
    }
    return false;
  }

 private:
  const uc* s_;
  int previousSyllable_ = -1;
};

bool isEmpty(const uc* s) { return s == nullptr || *s == 0; }

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

class JapaneseOrder {
 public:
  int compare(const uc* textA, const uc* textB) {
    if (isEmpty(textA) || isEmpty(textB)) return isEmpty(textA) == isEmpty(textB) ? 0 : (isEmpty(textA) ? 1 : -1);
    Cursor a(textA), b(textB);
    while (!a.atEnd()) {
      if (b.atEnd()) return a.restHoldsSignificant() ? 1 : (s_ != 0 ? s_ : 1);
      Character x = a.current(), y = b.current();
      bool xs = x.kind != Kind::kOther, ys = y.kind != Kind::kOther;
      if (xs && ys) {
        if (int decided = bothSignificant(a, b, x, y)) return decided;
      } else if (xs) {
        significantAgainstOther(a, b, x, y, 1);
      } else if (ys) {
        significantAgainstOther(b, a, y, x, -1);
      } else {
        neitherSignificant(x, y);
        a.advance();
        b.advance();
      }
    }
    if (b.atEnd()) {
      if (s_ != 0) return s_;
      if (t_ != 0) return t_;
      return compareHomographNumbers(a.position(), b.position());
    }
    return b.restHoldsSignificant() ? -1 : (s_ != 0 ? s_ : -1);
  }

 private:
  void noteS(int value) {
    if (s_ == 0) s_ = value;
  }
  void noteT(int value) {
    if (t_ == 0) t_ = value;
  }

  // Returns a decided order, or 0 after advancing.
  int bothSignificant(Cursor& a, Cursor& b, const Character& x, const Character& y) {
    bool xMark = x.kind == Kind::kLongVowel, yMark = y.kind == Kind::kLongVowel;
    bool xKanaLike = a.currentIsKanaLike(), yKanaLike = b.currentIsKanaLike();
    if (xMark && yMark) {
      a.advance();
      b.advance();
      return 0;
    }
    if (xMark && !xKanaLike) {
      noteS(1);
      a.advance();
      return 0;
    }
    if (yMark && !yKanaLike) {
      noteS(-1);
      b.advance();
      return 0;
    }
    if (xKanaLike != yKanaLike) {
      const Character& other = xKanaLike ? y : x;
      int kanaSide = other.lead() == 0x82 ? 1 : -1;  // after full-width letters, before kanji
      return xKanaLike ? kanaSide : -kanaSide;
    }
    if (xKanaLike) {  // both kana-like, at most one of them a mark
      if (xMark || yMark) {
        int markKey = vowelKey(xMark ? a.previousSyllable() : b.previousSyllable());
        int kanaKey = syllableOf(xMark ? y : x);
        int difference = xMark ? markKey - kanaKey : kanaKey - markKey;
        if (difference != 0) return sign(difference);
        if (s_ == 0 && t_ == 0) t_ = xMark ? -1 : 1;
      } else {
        int difference = syllableOf(x) - syllableOf(y);
        if (difference != 0) return sign(difference);
        if (s_ == 0) noteT(x.lead() != y.lead() ? x.lead() - y.lead() : x.trail() - y.trail());
      }
      a.advance();
      b.advance();
      return 0;
    }
    if (x.lead() != y.lead()) return x.lead() - y.lead();
    if (x.trail() != y.trail()) return x.trail() - y.trail();
    a.advance();
    b.advance();
    return 0;
  }

  // `sig` holds the significant character s, `other` the other string's
  // character o; direction 1 when sig is a, -1 when it is b.
  void significantAgainstOther(Cursor& sig, Cursor& other, const Character& s, const Character& o, int direction) {
    if (s.kind == Kind::kLongVowel && !sig.currentIsKanaLike()) {
      int difference = 0x81 - o.lead();
      if (difference == 0) difference = 0x5B - o.trail();
      noteS(direction * difference);
      sig.advance();
      return;
    }
    if (s_ == 0) {
      s_ = -direction;
    } else {
      noteT(-direction);
    }
    other.advance();
  }

  void neitherSignificant(const Character& x, const Character& y) {
    if (s_ != 0) return;
    bool xAscii = x.length == 1 && x.lead() < 0x80, yAscii = y.length == 1 && y.lead() < 0x80;
    if (xAscii && yAscii) {
      s_ = foldCase(x.lead()) - foldCase(y.lead());
      if (s_ == 0) noteT(x.lead() - y.lead());
    } else if (xAscii != yAscii) {
      s_ = xAscii ? -1 : 1;
    } else {
      s_ = x.lead() - y.lead();
      if (s_ == 0 && x.length == 2 && y.length == 2) s_ = x.trail() - y.trail();
    }
  }

  int s_ = 0, t_ = 0;
};

// Counts leading significant characters equal in both bytes, others skipped.
uint32_t similaritySignificant(const uc* textA, const uc* textB) {
  Cursor a(textA), b(textB);
  uint32_t count = 0;
  auto skip = [](Cursor& c) {
    while (*c.position() && c.current().kind == Kind::kOther) c.advance();
  };
  while (true) {
    skip(a);
    skip(b);
    bool aEnd = *a.position() == 0, bEnd = *b.position() == 0;
    if (aEnd && bEnd) return kWholeMatch;
    if (aEnd || bEnd) return count;
    Character x = a.current(), y = b.current();
    if (x.lead() != y.lead() || x.trail() != y.trail()) return count;
    ++count;
    a.advance();
    b.advance();
  }
}

class JapaneseCollation final : public Collation {
 public:
  bool normalise(const char* key, std::string* out) const override {
    out->clear();
    if (key == nullptr) return false;
    const uc* s = reinterpret_cast<const uc*>(key);
    while (*s) {
      if (isWhiteSpace(*s)) {
        ++s;
      } else if (s[0] == 0x81 && s[1] == 0x40) {
        s += 2;
      } else if (isSingleByte(*s)) {
        if (out->size() + 1 > kMaxKeyLength) return false;
        out->push_back(static_cast<char>(*s++));
      } else {
        bool leadOk = (s[0] >= 0x81 && s[0] <= 0xA5) || (s[0] >= 0xE0 && s[0] <= 0xEA);
        bool trailOk = s[1] >= 0x40 && s[1] <= 0xFC && s[1] != 0x7F;
        if (!leadOk || !trailOk || out->size() + 2 > kMaxKeyLength) return false;
        out->append(reinterpret_cast<const char*>(s), 2);
        s += 2;
      }
    }
    if (!Cursor(reinterpret_cast<const uc*>(out->c_str())).restHoldsSignificant()) {
      out->clear();
      return false;
    }
    return true;
  }

  int compare(const char* a, const char* b) const override {
    return JapaneseOrder().compare(reinterpret_cast<const uc*>(a), reinterpret_cast<const uc*>(b));
  }

  uint32_t prefixBytes(const char* text, uint32_t n) const override {
    Cursor c(reinterpret_cast<const uc*>(text));
    const uc* start = reinterpret_cast<const uc*>(text);
    uint32_t seen = 0;
    while (*c.position()) {
      if (c.current().kind != Kind::kOther && seen++ == n) break;
      c.advance();
    }
    return static_cast<uint32_t>(c.position() - start);
  }

  uint32_t similarity(const char* a, const char* b) const override {
    return similaritySignificant(reinterpret_cast<const uc*>(a), reinterpret_cast<const uc*>(b));
  }
  uint32_t similarityCased(const char* a, const char* b) const override { return similarity(a, b); }

  uint32_t similarityAll(const char* textA, const char* textB) const override {
    const uc* a = reinterpret_cast<const uc*>(textA);
    const uc* b = reinterpret_cast<const uc*>(textB);
    uint32_t count = 0;
    while (*a && *b) {
      Character x = characterAt(a), y = characterAt(b);
      if (x.length != y.length) return count;
      if (x.length == 1 ? foldCase(x.lead()) != foldCase(y.lead()) : (x.lead() != y.lead() || x.trail() != y.trail())) {
        return count;
      }
      ++count, a += x.length, b += y.length;
    }
    return (*a == 0 && *b == 0) ? kWholeMatch : count;
  }

  uint32_t identical(const char* textA, const char* textB) const override {
    const uc* a = reinterpret_cast<const uc*>(textA);
    const uc* b = reinterpret_cast<const uc*>(textB);
    uint32_t count = 0;
    while (*a && *b) {
      Character x = characterAt(a), y = characterAt(b);
      if (x.length != y.length || x.lead() != y.lead() || x.trail() != y.trail()) return count;
      ++count, a += x.length, b += y.length;
    }
    return (*a == 0 && *b == 0) ? kWholeMatch : count;
  }
};

}  // namespace

const Collation& japaneseCollation() {
  static const JapaneseCollation instance;
  return instance;
}

}  // namespace lexcore
