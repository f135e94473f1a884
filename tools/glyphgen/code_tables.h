// The two source tables of the glyph artwork, read from their .tsv files.
//
// glyphtext/phonetic_codes.tsv: byte, glyph, ipa, codepoints, name (one header
// line). glyphtext/extension_sets.tsv: set, index, codepoints, name. Both are
// described in docs/phonetic-codes.md and docs/glyph-sheet.md.
#pragma once

#include <string>
#include <vector>

namespace glyphgen {

struct PhoneticCode {
  int byte = -1;    // 64..127, or -1 for a glyph only the plain-byte strip mode reaches
  int glyph = 0;    // 1..72
  std::string ipa;  // UTF-8
  std::vector<char32_t> codepoints;
  std::string name;
};

struct ExtensionGlyph {
  int set = 0;    // 1..7
  int index = 0;  // 0..95
  std::vector<char32_t> codepoints;
  std::string name;
};

// Both readers fail with a message naming the file and line; an empty
// message means success.
std::string readPhoneticCodes(const std::string& path, std::vector<PhoneticCode>* out);
std::string readExtensionSets(const std::string& path, std::vector<ExtensionGlyph>* out);

}  // namespace glyphgen
