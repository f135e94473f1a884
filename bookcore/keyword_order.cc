#include "keyword_order.h"

#include <cstdint>

namespace bookcore {

namespace {

using Byte = unsigned char;

Byte at(const char* p) { return static_cast<Byte>(*p); }
bool closesText(const char* p) { return *p == '\0' || *p == '@'; }
int lowerAscii(Byte c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

const char* skipSpaces(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

bool onlySpaces(const char* p) { return *skipSpaces(p) == '\0'; }

// Every byte c after an optional "@" adds c - 48 to ten times the value; the
// arithmetic wraps like the 32-bit original rather than overflowing.
uint32_t homographNumber(const char* p) {
  if (*p == '@') ++p;
  uint32_t value = 0;
  for (; *p != '\0'; ++p) value = value * 10u + (static_cast<uint32_t>(at(p)) - 48u);
  return value;
}

int compareHomographs(const char* a, const char* b) {
  int32_t difference = static_cast<int32_t>(homographNumber(a) - homographNumber(b));
  return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

}  // namespace

int compareKeywords(const char* a, const char* b) {
  if (a == nullptr && b == nullptr) return 0;
  if (a == nullptr) return onlySpaces(b) ? 0 : -1;
  if (b == nullptr) return onlySpaces(a) ? 0 : 1;
  a = skipSpaces(a);
  b = skipSpaces(b);
  for (;;) {
    if (closesText(a)) {
      b = skipSpaces(b);
      if (!closesText(b)) return -1;
      return compareHomographs(a, b);
    }
    if (closesText(b)) {
      a = skipSpaces(a);
      if (!closesText(a)) return 1;
      return compareHomographs(a, b);
    }
    Byte ca = at(a), cb = at(b);
    if (ca < 0x80 && cb < 0x80) {
      int d = lowerAscii(ca) - lowerAscii(cb);
      if (d != 0) return d;
      ++a, ++b;
    } else if (ca < 0x80) {
      return -1;
    } else if (cb < 0x80) {
      return 1;
    } else {
      if (ca != cb) return ca - cb;
      ++a, ++b;
      if (at(a) != at(b)) return at(a) - at(b);
      // A lead byte at the very end has no trail byte: stay on the NUL.
      if (*a != '\0') ++a, ++b;
    }
  }
}

int matchKeyword(const std::string& keyword, const std::string& key) {
  int c = compareKeywords(keyword.c_str(), key.c_str());
  if (c == 0) return 0;
  size_t n = keyword.size();
  if (n > 2 && keyword.compare(n - 2, 2, "@1") == 0) {
    std::string bare = keyword.substr(0, n - 2);
    while (!bare.empty() && bare.back() == ' ') bare.pop_back();
    if (compareKeywords(bare.c_str(), key.c_str()) == 0) return 0;
  }
  return c;
}

}  // namespace bookcore
