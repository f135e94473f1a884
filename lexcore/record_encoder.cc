/*
 * Breaks a record's text into Huffman symbols and checks, counts or codes them. All three jobs
 * walk the text through forEachSymbol, so they see the same mode switches and end symbol. For a
 * given text, counting comes before coding, since the codes are built from symbol counts.
 */
#include "record_encoder.h"

namespace lexcore {

// Language 1 and unknown numbers have no pairs, so their bytes are all coded singly. In Big5, 0xA4
// 0x7E is a pair but 0xA4 0x80 is not, as the trail falls in the gap between the two ranges.
bool isDoubleByteCharacter(uint8_t language, unsigned char lead, unsigned char trail) {
  switch (language) {
    case 2:  // GB2312 and its GBK extension
      return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
    case 3:  // Big5
      return lead >= 0x81 && lead <= 0xFE && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
    case 4:  // Shift-JIS; 0xA1-0xDF are single half-width katakana
      return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) && trail >= 0x40 && trail <= 0xFC &&
             trail != 0x7F;
    case 5:  // Unified Hangul Code
      return lead >= 0x81 && lead <= 0xFE &&
             ((trail >= 0x41 && trail <= 0x5A) || (trail >= 0x61 && trail <= 0x7A) || (trail >= 0x81 && trail <= 0xFE));
    default: return false;
  }
}

std::string storageProblem(const std::vector<TextSegment>& segments) {
  // Replays the content decoder's reading of tildes on the symbols.
  std::vector<std::pair<CodeTable, unsigned char>> symbols;
  forEachSymbol(segments, [&](CodeTable table, unsigned char symbol) { symbols.emplace_back(table, symbol); });
  // Stays true until the line's first tilde pair, not its first character: "ab~!" is refused,
  // while "~A~!" passes because "~A" came first.
  bool lineStart = true;
  for (size_t i = 0; i + 1 < symbols.size(); ++i) {  // the last one is the end symbol
    auto [table, symbol] = symbols[i];
    if (table != CodeTable::kSingle) continue;
    // A real mode switch is followed by a lead symbol. A 0xFF byte of the text is followed by
    // another single symbol, even when that is itself the switch.
    bool switchesMode = symbol == 0xFF && symbols[i + 1].first != CodeTable::kSingle;
    if (symbol == 0) return "holds the byte 0, which ends a record";
    if (symbol == 0xFF && !switchesMode) return "holds the byte 0xFF outside a double-byte character";
    if (symbol == '~') {
      auto [nextTable, next] = symbols[i + 1];
      if (nextTable == CodeTable::kSingle && next == 0 && i + 2 == symbols.size()) {
        return "ends with a lone '~', which would swallow the end of the record";
      }
      // A 0xFF after the tilde is left for the next round, which tells a mode switch from a stray
      // byte.
      if (nextTable == CodeTable::kSingle && next != 0xFF) {
        ++i;
        if (next == 0) return "holds the byte 0, which ends a record";
        if (lineStart) {
          lineStart = false;
          if (next == '!') return "holds '~!' as the first tilde code of a line, which would end the entry there";
          continue;
        }
        symbol = next;
      }
    }
    if (symbol == '\r' || symbol == '\n') lineStart = true;
  }
  return {};
}

// Switches and the end symbol are counted too, since encodeText has to write codes for them.
void TableCounts::add(const std::vector<TextSegment>& segments) {
  forEachSymbol(segments, [this](CodeTable table, unsigned char symbol) {
    SymbolCounts& counts = table == CodeTable::kSingle ? single : table == CodeTable::kLead ? lead : trail;
    ++counts[symbol];
  });
}

std::vector<unsigned char> encodeText(const std::vector<TextSegment>& segments, const HuffmanCode& single,
                                      const HuffmanCode& lead, const HuffmanCode& trail) {
  BitWriter writer;
  forEachSymbol(segments, [&](CodeTable table, unsigned char symbol) {
    const HuffmanCode& code = table == CodeTable::kSingle ? single : table == CodeTable::kLead ? lead : trail;
    writer.put(code.bits(symbol), code.length(symbol));
  });
  return writer.finish();
}

}  // namespace lexcore
