// Maps logical fonts (face name, weight, italic, character set) to font
// files installed on this machine, through fontconfig.
//
// The device's face names are not installed here; each is mapped to a
// fitting free family first (table in font_mapper.cc), and the character
// set adds a language so that fontconfig prefers faces that cover it:
// Big5 text gets a Traditional-Chinese face, GB2312 a Simplified one,
// Shift-JIS a Japanese one. Characters missing from the chosen face are
// taken from fallback faces that cover them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::gui {

struct FontFile {
  std::string path;
  int index = 0;  // face index in a collection
  bool operator==(const FontFile&) const = default;
};

struct FontRequest {
  std::u16string face;  // the logical font's face name, may be empty
  int weight = 400;
  bool italic = false;
  int charset = 0;
};

// The free family the mapper chooses first for a face name (exposed for
// tests and for the documentation of the table); empty = by character set.
std::string mapped_family(const std::u16string& face, int charset);

// The fontconfig language of a character set ("zh-tw", "zh-cn", "ja", "ko"
// or "en").
const char* charset_language(int charset);

// The best face for the request and, in order, the faces to try for
// characters it lacks. Never empty while any font is installed.
std::vector<FontFile> resolve_font(const FontRequest& request);

}  // namespace platform::gui
