// Reading GlyphText's input: which bytes are glyphs and which are text.
//
// The caller's run type selects the reading (simple mode for run type 1,
// tags "E", "J" and "C" for full mode). Conversion never reads past the
// given bytes and stops at the first NUL where the rules say so. Glyph codes
// that the metric tables mark as having no glyph are dropped here, so a
// stream holds only drawable glyphs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glyphtext {

enum class StreamTag : char {
  kPhonetic = 'E',  // run type 2: 0xFA x pairs among text
  kJapanese = 'J',  // run types 5, 6: Shift-JIS text with extension glyphs
  kCodes = 'C',     // any other run type: every byte a glyph code
};

// The low 8 bits of the caller's run type decide. Run type 1 is simple mode
// and has no tag; isSimpleRunType tells it apart.
bool isSimpleRunType(int runType);
StreamTag tagForRunType(int runType);

// Text runs are cut to this many bytes.
inline constexpr std::size_t kMaxTextRun = 199;

struct StreamItem {
  enum class Kind { kText, kGlyph } kind;
  std::string_view text;  // kText: a view into the caller's bytes
  int set = 0;            // kGlyph, tag "J": extension set 1..7
  int code = 0;           // kGlyph: phonetic glyph 1..64 ("E"), set index 0..95 ("J"), byte 1..255 ("C")
};

struct GlyphStream {
  StreamTag tag = StreamTag::kCodes;
  std::vector<StreamItem> items;
};

// Full-mode conversion of `bytes` read with `runType` (not 1).
GlyphStream convertToStream(std::string_view bytes, int runType);

// Simple-mode conversion: the phonetic strip's glyph codes 1..72.
std::vector<int> convertToStripGlyphs(std::string_view bytes);

// The caller's (text, length) as bytes: length -1 means up to the first NUL;
// other negative lengths mean no text.
std::string_view callerBytes(const char* text, int length);

}  // namespace glyphtext
