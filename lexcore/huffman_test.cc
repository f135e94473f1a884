#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "dictionary_id.h"
#include "huffman_decoder.h"
#include "huffman_encoder.h"
#include "platform/test_folders.h"
#include "record_encoder.h"
#include "shared_decoding_tables.h"

namespace lexcore {
namespace {

std::vector<unsigned char> tableBytes(const std::vector<uint16_t>& nodes) {
  std::vector<unsigned char> bytes;
  for (uint16_t n : nodes) {
    bytes.push_back(static_cast<unsigned char>(n & 0xFF));
    bytes.push_back(static_cast<unsigned char>(n >> 8));
  }
  return bytes;
}

std::vector<unsigned char> decFile(const std::vector<uint16_t>& t0, const std::vector<uint16_t>& t1,
                                   const std::vector<uint16_t>& t2) {
  std::vector<unsigned char> out;
  for (const auto* t : {&t0, &t1, &t2}) {
    out.push_back(static_cast<unsigned char>((t->size() * 2) & 0xFF));
    out.push_back(static_cast<unsigned char>((t->size() * 2) >> 8));
  }
  for (const auto* t : {&t0, &t1, &t2}) {
    std::vector<unsigned char> b = tableBytes(*t);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

std::unique_ptr<DecodingTables> parsed(const std::vector<unsigned char>& dec) {
  auto tables = DecodingTables::parse(dec.data(), dec.size());
  EXPECT_TRUE(tables.ok());
  return tables ? std::move(tables).value() : nullptr;
}

// Random tables, valid and damaged (node values anywhere, loops, indexes
// past the end), over random bodies: the table-driven decoder gives exactly
// the bit-by-bit result, symbol by symbol and failure for failure.
TEST(HuffmanTable, TableDrivenDecodingEqualsTheBitwiseDefinition) {
  std::mt19937 random(20261218);
  for (int round = 0; round < 3000; ++round) {
    size_t nodeCount = 1 + random() % 40;
    std::vector<uint16_t> nodes(nodeCount);
    for (uint16_t& n : nodes) {
      switch (random() % 3) {
        case 0: n = static_cast<uint16_t>(kLeafFlag | (random() & 0xFF)); break;
        case 1: n = static_cast<uint16_t>(random() % (nodeCount + 3)); break;  // may point past the table
        default: n = static_cast<uint16_t>(random() & 0xFFFF); break;
      }
    }
    std::vector<unsigned char> bytes = tableBytes(nodes);
    HuffmanTable table(bytes.data(), bytes.size());
    std::vector<unsigned char> body(random() % 24);
    for (unsigned char& b : body) b = static_cast<unsigned char>(random());
    BitReader fast(body.data(), body.size()), slow(body.data(), body.size());
    for (int symbol = 0; symbol < 200; ++symbol) {
      int a = table.decode(fast), b = table.decodeBitwise(slow);
      ASSERT_EQ(a, b) << "round " << round << " symbol " << symbol;
      if (a < 0) break;  // decoding stops at a failure; where the reader stands no longer matters
      ASSERT_EQ(fast.bitsLeft(), slow.bitsLeft());
    }
  }
}

// Tables built from random frequencies code random texts that decode back,
// with both decoders.
TEST(HuffmanCode, RandomTextsRoundTrip) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    SymbolCounts counts{};
    size_t alphabet = 1 + random() % 256;
    std::vector<unsigned char> symbols;
    for (size_t i = 0; i < alphabet; ++i) {
      unsigned char s = static_cast<unsigned char>(random());
      counts[s] += 1 + (random() % 3 == 0 ? random() % 100000 : random() % 4);
      symbols.push_back(s);
    }
    HuffmanCode code = HuffmanCode::build(counts);
    std::vector<unsigned char> text(random() % 300);
    for (unsigned char& c : text) c = symbols[random() % symbols.size()];
    BitWriter writer;
    for (unsigned char c : text) writer.put(code.bits(c), code.length(c));
    std::vector<unsigned char> body = writer.finish();
    std::vector<unsigned char> bytes = tableBytes(code.nodes());
    HuffmanTable table(bytes.data(), bytes.size());
    BitReader fast(body.data(), body.size()), slow(body.data(), body.size());
    for (unsigned char c : text) {
      ASSERT_EQ(table.decode(fast), c);
      ASSERT_EQ(table.decodeBitwise(slow), c);
    }
  }
}

TEST(HuffmanCode, FibonacciCountsStayWithinTheWriterLimit) {
  SymbolCounts counts{};
  uint64_t a = 1, b = 1;
  for (int s = 0; s < 90; ++s) {
    counts[s] = a;
    uint64_t next = a + b;
    a = b;
    b = next;
  }
  HuffmanCode code = HuffmanCode::build(counts);
  for (int s = 0; s < 90; ++s) {
    EXPECT_GT(code.length(static_cast<unsigned char>(s)), 0u);
    EXPECT_LE(code.length(static_cast<unsigned char>(s)), 56u);
  }
}

// A table whose node 0 is a leaf yields its symbol without taking bits.
TEST(HuffmanTable, LeafAtNodeZeroTakesNoBits) {
  std::vector<unsigned char> bytes = tableBytes({kLeafFlag | 'a'});
  HuffmanTable table(bytes.data(), bytes.size());
  BitReader reader(nullptr, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table.decode(reader), 'a');
  EXPECT_EQ(reader.bitsLeft(), 0u);
}

TEST(DecodingTables, TruncatedFilesAreDamage) {
  std::vector<unsigned char> dec = decFile({kLeafFlag}, {kLeafFlag | 0xFF}, {kLeafFlag});
  for (size_t length = 0; length < dec.size(); ++length) {
    EXPECT_FALSE(DecodingTables::parse(dec.data(), length).ok()) << length;
  }
  EXPECT_TRUE(DecodingTables::parse(dec.data(), dec.size()).ok());
}

TEST(SharedDecodingTables, TheSameBytesShareTablesAndChangedBytesDoNot) {
  platform::testing::TestFolder folder("lexcore-shared-tables");
  auto write = [&](const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return folder.path() / name;
  };
  std::vector<unsigned char> one = decFile({kLeafFlag | 'a'}, {kLeafFlag}, {kLeafFlag});
  std::vector<unsigned char> two = decFile({2, kLeafFlag | 'a', kLeafFlag | 'b'}, {kLeafFlag}, {kLeafFlag});
  auto first = loadSharedDecodingTables(write("a.dec", one));
  auto again = loadSharedDecodingTables(folder.path() / "a.dec");
  auto copy = loadSharedDecodingTables(write("b.dec", one));  // another file, the same bytes
  ASSERT_TRUE(first.ok() && again.ok() && copy.ok());
  EXPECT_EQ(first->get(), again->get());
  EXPECT_EQ(first->get(), copy->get());

  auto replaced = loadSharedDecodingTables(write("a.dec", two));
  ASSERT_TRUE(replaced.ok());
  EXPECT_NE(replaced->get(), first->get());
  std::vector<unsigned char> bits{0x00};  // a 0 bit is 'b' in the new table, 'a' in the old
  BitReader fresh(bits.data(), bits.size());
  EXPECT_EQ((*replaced)->single().decode(fresh), 'b');

  EXPECT_FALSE(loadSharedDecodingTables(write("cut.dec", std::vector<unsigned char>(one.begin(), one.end() - 1))).ok());
  EXPECT_FALSE(loadSharedDecodingTables(folder.path() / "missing.dec").ok());
}

// T0 with 4 leaves: 1 -> 'a' (node1), 01 -> 0xFF, 001 -> '~'... built by hand
// so that each decoder rule can be driven symbol by symbol.
struct Coded {
  std::unique_ptr<DecodingTables> tables;
  std::vector<unsigned char> body;
};

Coded code(const std::string& text, uint8_t language = kTraditionalChinese) {
  std::vector<TextSegment> segments{{text, language}};
  TableCounts counts;
  counts.add(segments);
  HuffmanCode s = HuffmanCode::build(counts.single), l = HuffmanCode::build(counts.lead),
              t = HuffmanCode::build(counts.trail);
  Coded coded;
  coded.tables = parsed(decodingTableFile(s, l, t));
  coded.body = encodeText(segments, s, l, t);
  return coded;
}

TEST(DecodeContent, StopsAtTildeBangOnlyWhenItIsTheLinesFirstTildeCode) {
  struct Case {
    std::string stored;
    std::string decoded;
  };
  const Case cases[] = {
      {"word\n~Ca\n~!\n~Cafter", "word\n~Ca\n~!"},
      {"word\na~Cb~!c", "word\na~Cb~!c"},         // a tilde code came first on the line
      {"word\n~~!x", "word\n~~!x"},               // "~~" is the first pair
      {"word\n\xA4\x40~!x", "word\n\xA4\x40~!"},  // a double-byte character is no tilde code
      {"word", "word"},
  };
  for (const Case& c : cases) {
    Coded coded = code(c.stored);
    std::string out(256, '\0');
    auto got = decodeContent(*coded.tables, coded.body.data(), coded.body.size(), out.data(), out.size());
    ASSERT_TRUE(got.ok()) << c.stored;
    EXPECT_EQ(out.substr(0, *got), c.decoded);
    auto measured = measureContent(*coded.tables, coded.body.data(), coded.body.size());
    ASSERT_TRUE(measured.ok());
    EXPECT_EQ(*measured, *got);
  }
}

TEST(DecodeHeadword, EndsAtTheFirstLineBreakAndChecksCapacity) {
  Coded coded = code("b\xA4\x40nk\r\n~Cx");
  char out[8];
  auto got = decodeHeadword(*coded.tables, coded.body.data(), coded.body.size(), out, sizeof out);
  ASSERT_TRUE(got.ok());
  EXPECT_STREQ(out, "b\xA4\x40nk");
  // The stored length may not reach the capacity: 5 bytes need 6.
  EXPECT_TRUE(decodeHeadword(*coded.tables, coded.body.data(), coded.body.size(), out, 6).ok());
  EXPECT_FALSE(decodeHeadword(*coded.tables, coded.body.data(), coded.body.size(), out, 5).ok());
}

// A body cut short (as a record longer than its buffer is read) fails
// decoding rather than reading past it; so does a capacity that is reached.
TEST(DecodeContent, ShortBodiesAndSmallBuffersFail) {
  Coded coded = code("apple\n~Ca fruit that grows on trees\n~Cmore");
  std::string out(256, '\0');
  auto whole = decodeContent(*coded.tables, coded.body.data(), coded.body.size(), out.data(), out.size());
  ASSERT_TRUE(whole.ok());
  for (size_t cut = 0; cut < coded.body.size(); ++cut) {
    auto got = decodeContent(*coded.tables, coded.body.data(), cut, out.data(), out.size());
    EXPECT_FALSE(got.ok()) << cut;
  }
  EXPECT_FALSE(decodeContent(*coded.tables, coded.body.data(), coded.body.size(), out.data(), *whole).ok());
  EXPECT_TRUE(decodeContent(*coded.tables, coded.body.data(), coded.body.size(), out.data(), *whole + 1).ok());
}

// A table that decodes without taking bits and never yields the end symbol
// must not make measuring loop forever.
TEST(MeasureContent, EndlessTextIsBounded) {
  std::vector<unsigned char> dec = decFile({kLeafFlag | 'a'}, {kLeafFlag | 0xFF}, {kLeafFlag});
  auto tables = parsed(dec);
  EXPECT_FALSE(measureContent(*tables, nullptr, 0, 1 << 16).ok());
  char out[64];
  EXPECT_FALSE(decodeHeadword(*tables, nullptr, 0, out, sizeof out).ok());
}

// Switch symbols that take no bits in both modes would flip modes forever
// without storing anything.
TEST(DecodeContent, ModeSwitchesWithoutBitsAreDamage) {
  auto tables = parsed(decFile({kLeafFlag | 0xFF}, {kLeafFlag | 0xFF}, {kLeafFlag}));
  const unsigned char body[] = {0x12, 0x34};
  char out[64];
  EXPECT_FALSE(decodeHeadword(*tables, body, sizeof body, out, sizeof out).ok());
  EXPECT_FALSE(decodeContent(*tables, body, sizeof body, out, sizeof out).ok());
  EXPECT_FALSE(measureContent(*tables, body, sizeof body).ok());
}

}  // namespace
}  // namespace lexcore
