/*
 * Turns dictionary entries into a new-word package: the file itself and the decoding tables its
 * records need. Entries are checked by the main-set compiler, sorted, and coded one by one into
 * the data image while their offsets are collected for the index image. The codes are always read
 * back from the table bytes, whether these were passed in or freshly made, so both cases share one
 * path. The first failure ends the call and no package is returned.
 */
#include "new_word_writer.h"

#include <algorithm>
#include <array>

#include "collation.h"
#include "huffman_decoder.h"
#include "huffman_encoder.h"
#include "little_endian_fields.h"
#include "new_word_file.h"
#include "read_file.h"
#include "record_encoder.h"

namespace lexcore {
namespace {

// An index entry has 24 bits for the offset below its set byte, and a record header has 24 bits
// for the body length below its level.
constexpr size_t kMaxDataSize = size_t{1} << 24;

// The code of every leaf of one table, read back from its node array.
struct TableCodes {
  std::array<uint64_t, 256> bits{};
  std::array<uint8_t, 256> lengths{};
  std::array<bool, 256> present{};

  // Nodes are stored depth first: the 1 branch follows its parent directly, and the parent's value
  // is the index of the 0 branch. Values from 0x200 up are leaves with the symbol in the low byte.
  // For {2, 0x241, 0x242}, symbol 0x41 gets the one-bit code 1 and symbol 0x42 the code 0.
  void walk(const std::vector<uint16_t>& nodes, size_t i, uint64_t code, unsigned depth) {
    if (i >= nodes.size() || depth > 56) return;
    const uint16_t value = nodes[i];
    if (value >= 0x200) {
      const unsigned symbol = value & 0xFF;
      // If a symbol sits on several leaves, the first one reached is kept, and 1 branches are
      // walked first.
      if (!present[symbol]) bits[symbol] = code, lengths[symbol] = static_cast<uint8_t>(depth), present[symbol] = true;
      return;
    }
    walk(nodes, i + 1, code << 1 | 1, depth + 1);
    walk(nodes, value, code << 1, depth + 1);
  }
};

// The three tables of a ".dec" file as codes; false when it does not parse.
bool codesOf(const std::vector<unsigned char>& dec, std::array<TableCodes, 3>& codes) {
  // The file starts with three 16-bit table sizes in bytes; the node arrays follow in the same
  // order.
  if (dec.size() < 6) return false;
  size_t at = 6;
  for (int t = 0; t < 3; ++t) {
    const size_t bytes = loadU16(dec.data() + 2 * t);
    // `at` never passes the end, because each table is checked before it is stepped over, so the
    // subtraction cannot wrap.
    if (bytes % 2 != 0 || dec.size() - at < bytes) return false;
    std::vector<uint16_t> nodes(bytes / 2);
    for (size_t n = 0; n < nodes.size(); ++n) nodes[n] = loadU16(dec.data() + at + 2 * n);
    at += bytes;
    codes[t].walk(nodes, 0, 0, 0);
  }
  return true;
}

std::vector<unsigned char> freshTables() {
  // Every byte value gets a code, the usual ones short: the tables of a
  // dictionary's first package must serve its later ones too.
  SymbolCounts all;
  // With the same count for every value, the codes do not depend on the text of the first package.
  all.fill(1);
  const HuffmanCode code = HuffmanCode::build(all);
  return decodingTableFile(code, code, code);
}

std::vector<TextSegment> segmentsOf(const SourceEntry& entry, DictionaryId id) {
  static constexpr std::string_view kLineFeed = "\n";
  // A headword with lines a and b becomes "headword\na\nb": a line feed follows the headword and
  // separates the lines, but none follows the last line.
  std::vector<TextSegment> segments{{entry.headword, headwordLanguage(id)}, {kLineFeed, kEnglish}};
  for (size_t i = 0; i < entry.lines.size(); ++i) {
    if (i > 0) segments.push_back({kLineFeed, kEnglish});
    segments.push_back({entry.lines[i], explanationLanguage(id)});
  }
  return segments;
}

// The coded body, or false when a symbol has no code in the tables.
bool encode(const SourceEntry& entry, DictionaryId id, const std::array<TableCodes, 3>& codes,
            std::vector<unsigned char>& body) {
  BitWriter writer;
  bool ok = true;
  forEachSymbol(segmentsOf(entry, id), [&](CodeTable table, unsigned char symbol) {
    const TableCodes& c = codes[static_cast<int>(table)];
    // A table that is a single leaf gives its symbol a code of length 0: the symbol is present,
    // but there are no bits to write. After a missing symbol the body is incomplete and must be
    // dropped.
    if (!c.present[symbol])
      ok = false;
    else if (c.lengths[symbol] > 0)
      writer.put(c.bits[symbol], c.lengths[symbol]);
  });
  body = writer.finish();
  return ok;
}

}  // namespace

// `problems` must not be null, since every failure found here is appended to it. Of the
// compileMainSet result only the status is used; the records are coded again below with the update
// tables.
Result<NewWordPackage> compileNewWordPackage(DictionaryId id, std::vector<SourceEntry> entries,
                                             std::vector<std::string>* problems,
                                             const std::vector<unsigned char>* updateTables) {
  // The main-set compiler checks headwords, duplicates and storable text.
  if (Result<CompiledSet> checked = compileMainSet(id, entries, problems); !checked) return checked.status();
  const Collation& collation = collationFor(headwordLanguage(id));
  // The merge takes entries in index order and stops at a level-0 record, so this order decides
  // which words come before the stop.
  std::stable_sort(entries.begin(), entries.end(), [&](const SourceEntry& a, const SourceEntry& b) {
    return collation.compare(a.headword.c_str(), b.headword.c_str()) < 0;
  });

  NewWordPackage package;
  package.tables = updateTables ? *updateTables : freshTables();
  std::array<TableCodes, 3> codes;
  if (!codesOf(package.tables, codes)) {
    problems->push_back("the update tables do not parse");
    return Status(Fault::kDamaged, problems->back());
  }
  std::string index, data;
  uint32_t largest = 0;
  std::vector<uint32_t> offsets;
  for (const SourceEntry& entry : entries) {
    std::vector<unsigned char> body;
    if (!encode(entry, id, codes, body)) {
      problems->push_back("line " + std::to_string(entry.line) + ": entry '" + entry.headword +
                          "' holds a character the update tables cannot code");
      return Status(Fault::kInvalid, problems->back());
    }
    if (data.size() + 4 + body.size() > kMaxDataSize) {
      problems->push_back("line " + std::to_string(entry.line) + ": the data would pass 16 MiB");
      return Status(Fault::kTooLarge, problems->back());
    }
    // Taken before the append, so it points at the record's header. A level 2 record with a 9-byte
    // body at offset 0 gets the header 0x02000009, and the next offset is 13, stored in the index
    // as 0x8000000D.
    offsets.push_back(static_cast<uint32_t>(data.size()));
    appendU32(data, (uint32_t{entry.level} << 24) | static_cast<uint32_t>(body.size()));
    data.append(body.begin(), body.end());
    largest = std::max(largest, static_cast<uint32_t>(body.size()));
  }
  appendU32(index, static_cast<uint32_t>(offsets.size()));
  appendU32(index, largest);
  for (uint32_t offset : offsets) appendU32(index, (kStagingSetByte << 24) | offset);
  package.file = buildNewWordFile(id, index, data);
  package.entryCount = static_cast<uint32_t>(offsets.size());
  return package;
}

}  // namespace lexcore
