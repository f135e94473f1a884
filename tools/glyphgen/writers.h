// Output files of the generator.
#pragma once

#include <string>
#include <vector>

#include "art_builder.h"
#include "code_tables.h"

namespace glyphgen {

// The C++ source defining the tables of glyphtext/glyph_art.h.
std::string writeArtSource(const GlyphArt& art, const std::string& path);

// The header glyphtext/phonetic_code_table.h for C++ code that shows
// phonetic codes as IPA text.
std::string writeCodeHeader(const std::vector<PhoneticCode>& codes, const std::string& path);

// An 8-bit grey PNG of a canvas, scaled up `zoom` times (for docs and eyes).
std::string writePreviewPng(const Canvas& canvas, bool inkIsWhite, int zoom, const std::string& path);

}  // namespace glyphgen
