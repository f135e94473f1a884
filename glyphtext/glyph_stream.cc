#include "glyph_stream.h"

#include <cstring>

#include "glyph_art.h"

namespace glyphtext {
namespace {

constexpr unsigned char kPhoneticPrefix = 0xFA;

unsigned char byteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

bool stripHasGlyph(int glyph) { return glyph >= 1 && glyph <= 72 && kStripMetrics[glyph].start != -1; }
bool phoneticRowHasGlyph(int glyph) { return glyph >= 1 && glyph <= 64 && kPhonetic16Metrics[glyph].start != 0; }
bool extensionHasGlyph(int set, int index) {
  return set >= 1 && set <= 7 && index >= 0 && index <= 95 && kExtension16Metrics[set - 1][index].start != 0;
}

// The extension set a Shift-JIS lead byte starts, or 0.
int extensionSetOfLead(unsigned char lead) {
  switch (lead) {
    case 0x85: return 1;
    case 0x86: return 2;
    case 0xEF: return 3;
    case 0x88: return 4;
    case 0xEB: return 5;
    case 0xEC: return 6;
    case 0xFD: return 7;
    default: return 0;
  }
}

void addText(GlyphStream& stream, std::string_view bytes, std::size_t from, std::size_t to) {
  if (to <= from) return;
  std::size_t length = to - from;
  if (length > kMaxTextRun) length = kMaxTextRun;
  stream.items.push_back({StreamItem::Kind::kText, bytes.substr(from, length), 0, 0});
}

void addGlyph(GlyphStream& stream, int set, int code) {
  stream.items.push_back({StreamItem::Kind::kGlyph, {}, set, code});
}

// Tags "E" and "J": text runs among two-byte glyph codes. A code starts at a
// byte for which `startsCode` holds; inside a text run such a byte (or a NUL)
// only ends the run when the byte before it is below `trailFloor`, since
// after a lead byte it is the trail of a double-byte character. At a code,
// a NUL or the end of the text ends the whole text; otherwise
// `takeCode(first, second)` adds the glyph it names (if any) and answers how
// many bytes the code used (1 or 2).
template <typename StartsCode, typename TakeCode>
void convertRunsAndCodes(std::string_view bytes, GlyphStream& stream, unsigned char trailFloor, StartsCode startsCode,
                         TakeCode takeCode) {
  std::size_t i = 0;
  std::size_t runStart = 0;
  bool inRun = false;
  while (i < bytes.size()) {
    unsigned char c = byteAt(bytes, i);
    bool boundary = (startsCode(c) || c == 0) && (!inRun || byteAt(bytes, i - 1) < trailFloor);
    if (!boundary) {
      if (!inRun) runStart = i;
      inRun = true;
      ++i;
      continue;
    }
    if (inRun) addText(stream, bytes, runStart, i);
    inRun = false;
    if (c == 0 || i + 1 >= bytes.size()) return;
    unsigned char second = byteAt(bytes, i + 1);
    if (second == 0) return;
    i += takeCode(c, second);
  }
  if (inRun) addText(stream, bytes, runStart, bytes.size());
}

// Tag "E": 0xFA x is phonetic glyph x - 63; 0xFA 0xFA drops the first 0xFA.
void convertPhonetic(std::string_view bytes, GlyphStream& stream) {
  convertRunsAndCodes(
      bytes, stream, 0x80, [](unsigned char c) { return c == kPhoneticPrefix; },
      [&stream](unsigned char, unsigned char x) -> std::size_t {
        if (x == kPhoneticPrefix) return 1;  // the second one starts the pair
        int glyph = x - 63;
        if (x >= 64 && x <= 127 && phoneticRowHasGlyph(glyph)) addGlyph(stream, 0, glyph);
        return 2;
      });
}

// Tag "J": an extension lead byte and a trail above 32 are glyph trail - 33
// of the lead's set.
void convertJapanese(std::string_view bytes, GlyphStream& stream) {
  convertRunsAndCodes(
      bytes, stream, 0x81, [](unsigned char c) { return extensionSetOfLead(c) != 0; },
      [&stream](unsigned char lead, unsigned char trail) -> std::size_t {
        const int set = extensionSetOfLead(lead);
        if (trail > 32 && extensionHasGlyph(set, trail - 33)) addGlyph(stream, set, trail - 33);
        return 2;
      });
}

void convertCodes(std::string_view bytes, GlyphStream& stream) {
  for (std::size_t i = 0; i < bytes.size() && byteAt(bytes, i) != 0; ++i) {
    addGlyph(stream, 1, byteAt(bytes, i));
  }
}

// The strip glyph a plain byte (outside 0xFA pairs) stands for, or 0.
int plainStripGlyph(unsigned char c) {
  switch (c) {
    case '[': return 63;
    case ']': return 64;
    case ' ': return 66;
    case '(': return 67;
    case ')': return 68;
    case 'K': return 69;
    case 'D': return 70;
    case 'J': return 71;
    case ':': return 72;
    default: return 0;
  }
}

}  // namespace

bool isSimpleRunType(int runType) { return (runType & 0xFF) == 1; }

StreamTag tagForRunType(int runType) {
  switch (runType & 0xFF) {
    case 2: return StreamTag::kPhonetic;
    case 5:
    case 6: return StreamTag::kJapanese;
    default: return StreamTag::kCodes;
  }
}

GlyphStream convertToStream(std::string_view bytes, int runType) {
  GlyphStream stream;
  stream.tag = tagForRunType(runType);
  switch (stream.tag) {
    case StreamTag::kPhonetic: convertPhonetic(bytes, stream); break;
    case StreamTag::kJapanese: convertJapanese(bytes, stream); break;
    case StreamTag::kCodes: convertCodes(bytes, stream); break;
  }
  return stream;
}

std::vector<int> convertToStripGlyphs(std::string_view bytes) {
  std::vector<int> glyphs;
  std::size_t i = 0;
  while (i < bytes.size()) {
    unsigned char c = byteAt(bytes, i);
    if (c == kPhoneticPrefix) {
      if (i + 1 >= bytes.size()) break;
      unsigned char x = byteAt(bytes, i + 1);
      if (x == 0) break;
      if (x == kPhoneticPrefix) {
        ++i;
        continue;
      }
      if (x >= 64 && x <= 127 && stripHasGlyph(x - 63)) glyphs.push_back(x - 63);
      i += 2;
      continue;
    }
    if (c == 0xA1 && i + 1 < bytes.size() && byteAt(bytes, i + 1) == 0xFE) {
      glyphs.push_back(65);
      i += 2;
      continue;
    }
    if (int glyph = plainStripGlyph(c); glyph != 0) glyphs.push_back(glyph);
    ++i;
  }
  return glyphs;
}

std::string_view callerBytes(const char* text, int length) {
  if (!text || length == 0 || length < -1) return {};
  if (length == -1) return std::string_view(text, std::strlen(text));
  return std::string_view(text, std::size_t(length));
}

}  // namespace glyphtext
