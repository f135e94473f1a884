#include "collation.h"

namespace lexcore {

const Collation& englishCollation();
const Collation& chineseCollation(uint8_t language);
const Collation& japaneseCollation();
const Collation& nullCollation();

const Collation& collationFor(uint8_t headwordLanguage) {
  switch (headwordLanguage) {
    case 1: return englishCollation();
    case 2:
    case 3: return chineseCollation(headwordLanguage);
    case 4: return japaneseCollation();
    default: return nullCollation();
  }
}

namespace {
// Each byte c adds c - 48 to ten times the value so far; wraps like the
// 32-bit arithmetic it stands for, so any bytes give an answer.
uint32_t homographNumber(const unsigned char* s) {
  if (*s == '@') ++s;
  uint32_t value = 0;
  for (; *s; ++s) value = value * 10 + (static_cast<uint32_t>(*s) - 48);
  return value;
}
}  // namespace

int compareHomographNumbers(const unsigned char* a, const unsigned char* b) {
  int64_t difference =
      int64_t{static_cast<int32_t>(homographNumber(a))} - int64_t{static_cast<int32_t>(homographNumber(b))};
  return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

}  // namespace lexcore
