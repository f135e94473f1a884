// Any bytes, any run type: conversion stays inside the input and yields
// items that the glyph arithmetic accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "glyph_geometry.h"
#include "glyph_stream.h"

// The first two bytes become parameters and the rest is the text, so a two-byte input still tests
// empty text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int runType = data[0];
  // Point sizes stay within 0..23, while the run type spans 0..255.
  const int pointSize = data[1] % 24;
  std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  int total = 0;
  for (int glyph : glyphtext::convertToStripGlyphs(bytes)) total += glyphtext::stripGlyphWidth(glyph);
  const glyphtext::GlyphStream stream = glyphtext::convertToStream(bytes, runType);
  for (const auto& item : stream.items) {
    if (item.kind == glyphtext::StreamItem::Kind::kText) {
      // Text items must view the input itself. No byte is read here, so an outside view needs an
      // explicit trap to show up.
      if (item.text.data() < bytes.data() || item.text.data() + item.text.size() > bytes.data() + bytes.size()) {
        __builtin_trap();
      }
      continue;
    }
    for (int height : {12, 16, 21}) {
      total += glyphtext::placeGlyph(stream.tag, item, pointSize, height).width;
      total += glyphtext::measureGlyphWidth(stream.tag, item, pointSize, height);
    }
  }
  return total < 0 ? 0 : 0;
}
