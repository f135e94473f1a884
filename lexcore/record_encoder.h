// Turning a record's text into the symbols of its three Huffman tables (the
// writing side of the record coding in huffman_decoder.h).
//
// A record's text is the headword (in the headword language's code page), a
// line feed, and the entry's lines joined by line feeds (in the explanation
// language's code page). In a double-byte language a lead byte followed by
// a trail byte is one character, coded in double-byte mode; every other byte
// is coded in single-byte mode. The text ends with the end symbol 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "huffman_encoder.h"

namespace lexcore {

enum class CodeTable : uint8_t { kSingle, kLead, kTrail };

struct TextSegment {
  std::string_view bytes;
  uint8_t language;  // 1 English, 2 GB2312, 3 Big5, 4 Shift-JIS, 5 Korean
};

// True when lead/trail form a double-byte character of the language.
bool isDoubleByteCharacter(uint8_t language, unsigned char lead, unsigned char trail);

// Calls emit(CodeTable, symbol) for every symbol of the text, the mode
// switches and the final end symbol included.
template <typename Emit>
void forEachSymbol(const std::vector<TextSegment>& segments, Emit&& emit) {
  bool doubleMode = false;
  for (const TextSegment& segment : segments) {
    std::string_view s = segment.bytes;
    for (size_t i = 0; i < s.size(); ++i) {
      auto lead = static_cast<unsigned char>(s[i]);
      bool pair =
          i + 1 < s.size() && isDoubleByteCharacter(segment.language, lead, static_cast<unsigned char>(s[i + 1]));
      if (pair != doubleMode) {
        emit(pair ? CodeTable::kSingle : CodeTable::kLead, 0xFF);
        doubleMode = pair;
      }
      if (pair) {
        emit(CodeTable::kLead, lead);
        emit(CodeTable::kTrail, static_cast<unsigned char>(s[++i]));
      } else {
        emit(CodeTable::kSingle, lead);
      }
    }
  }
  if (doubleMode) emit(CodeTable::kLead, 0xFF);
  emit(CodeTable::kSingle, 0);
}

// Why the text cannot be stored so that it decodes back to itself, or an
// empty string when it can: a byte 0, a single byte 0xFF, a "~!" as the
// first tilde pair of a line, a final lone "~".
std::string storageProblem(const std::vector<TextSegment>& segments);

// Symbol counts of the three tables.
struct TableCounts {
  SymbolCounts single{}, lead{}, trail{};
  void add(const std::vector<TextSegment>& segments);
};

// The coded body of a text with the three codes.
std::vector<unsigned char> encodeText(const std::vector<TextSegment>& segments, const HuffmanCode& single,
                                      const HuffmanCode& lead, const HuffmanCode& trail);

}  // namespace lexcore
