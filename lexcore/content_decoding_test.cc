// The content decoder takes shortcuts (table steps, two symbols per step);
// here its results are held against a decoder that walks one bit at a time
// and applies the text rules symbol by symbol.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "huffman_decoder.h"
#include "huffman_encoder.h"

namespace lexcore {
namespace {

// The text rules over the bitwise walk: mode switches (a switch that takes
// no bits and reads no pair ends as damage), the end symbol, "~!" as the
// first tilde pair of a line, and the capacity. Empty optional = failure.
std::optional<std::string> referenceDecode(const DecodingTables& t, const std::vector<unsigned char>& body,
                                           size_t capacity) {
  BitReader r(body.data(), body.size());
  std::string out;
  auto put = [&](int c) {
    out.push_back(static_cast<char>(c));
    return out.size() < capacity;
  };
  auto doubleBytes = [&](size_t bitsAtSwitch) {
    for (bool first = true;; first = false) {
      const int lead = t.lead().decodeBitwise(r);
      if (lead < 0) return false;
      if (lead == kModeSwitch) return !(first && r.bitsLeft() == bitsAtSwitch);
      const int trail = put(lead) ? t.trail().decodeBitwise(r) : -1;
      if (trail < 0 || !put(trail)) return false;
    }
  };
  bool lineStart = true;
  for (;;) {
    const size_t before = r.bitsLeft();
    int c = t.single().decodeBitwise(r);
    if (c < 0) return std::nullopt;
    if (c == kModeSwitch) {
      if (!doubleBytes(before)) return std::nullopt;
      continue;
    }
    if (c == 0) return out;
    if (!put(c)) return std::nullopt;
    if (c == '~') {
      const size_t atSecond = r.bitsLeft();
      const int second = t.single().decodeBitwise(r);
      if (second < 0) return std::nullopt;
      if (second == kModeSwitch) {
        if (!doubleBytes(atSecond)) return std::nullopt;
        continue;
      }
      if (!put(second)) return std::nullopt;
      if (lineStart) {
        lineStart = false;
        if (second == '!') return out;
        continue;
      }
      c = second;
    }
    if (c == '\r' || c == '\n') lineStart = true;
  }
}

// A code over a few symbols, short and long codes mixed, with the text
// symbols (tilde, line ends, end, switch) among them.
HuffmanCode randomCode(std::mt19937& random) {
  static const unsigned char kSpecial[] = {0, kModeSwitch, '~', '!', '\r', '\n'};
  SymbolCounts counts{};
  for (unsigned char s : kSpecial) counts[s] = 1 + random() % 50;
  for (int i = 0, n = 2 + random() % 60; i < n; ++i)
    counts[random() % 256] += 1 + (random() % 4 == 0 ? random() % 5000 : random() % 20);
  return HuffmanCode::build(counts);
}

// The tables of three random codes; in a third of them a few nodes are
// overwritten with values anywhere (loops, links past the end, stray leaves).
std::unique_ptr<DecodingTables> randomTables(std::mt19937& random) {
  std::vector<unsigned char> dec = decodingTableFile(randomCode(random), randomCode(random), randomCode(random));
  const size_t nodes = (dec.size() - 6) / 2;
  if (random() % 3 == 0) {
    for (int k = 0, n = 1 + random() % 3; k < n; ++k) {
      const auto value = static_cast<uint16_t>(random() % 2 ? random() % (nodes + 3) : kLeafFlag | (random() & 0xFF));
      const size_t at = 6 + 2 * (random() % nodes);
      dec[at] = static_cast<unsigned char>(value & 0xFF);
      dec[at + 1] = static_cast<unsigned char>(value >> 8);
    }
  }
  auto parsed = DecodingTables::parse(dec.data(), dec.size());
  return parsed ? std::move(parsed).value() : nullptr;
}

TEST(ContentDecoding, EqualsTheSymbolBySymbolDecodingOfTheBitwiseWalk) {
  std::mt19937 random(1218);
  int texts = 0;
  for (int round = 0; round < 4000; ++round) {
    auto tables = randomTables(random);
    ASSERT_NE(tables, nullptr);
    std::vector<unsigned char> body(random() % 200);
    for (unsigned char& b : body) b = static_cast<unsigned char>(random());
    const size_t capacity = random() % 4 == 0 ? 1 + random() % 40 : 4096;
    const auto expected = referenceDecode(*tables, body, capacity);
    std::string out(capacity + 1, '\x7F');
    const auto got = decodeContent(*tables, body.data(), body.size(), out.data(), capacity);
    ASSERT_EQ(got.ok(), expected.has_value()) << "round " << round;
    const auto measured = measureContent(*tables, body.data(), body.size(), capacity);
    ASSERT_EQ(measured.ok(), expected.has_value()) << "round " << round;
    if (!expected) continue;
    ++texts;
    ASSERT_EQ(*got, expected->size()) << "round " << round;
    ASSERT_EQ(*measured, expected->size()) << "round " << round;
    ASSERT_EQ(out.substr(0, *got), *expected) << "round " << round;
    ASSERT_EQ(out[*got], '\0');
  }
  // Enough rounds must end in texts, not in failures, to test the texts.
  EXPECT_GT(texts, 500);
}

// Texts where the line rules meet, coded with short codes so that most
// symbols go two at a time: where a text stops, and what it keeps.
TEST(ContentDecoding, LineRulesAcrossPairsOfSymbols) {
  struct Case {
    const char* text;  // coded with a closing end symbol
    const char* decoded;
  };
  const Case cases[] = {
      {"ab\n!~!xy", "ab\n!~!"},  // '!' starts no tilde pair: the line's first is "~!"
      {"~a\n!~!x", "~a\n!~!"},   // the same on a line after one with a tilde pair
      {"~a!\n~!x", "~a!\n~!"},
      {"a\r\n~!b", "a\r\n~!"},
      {"~a~!b\n~!c", "~a~!b\n~!"},  // "~!" after the line's first pair is text
      {"~!", "~!"},
      {"a!b~ab\n\n~!", "a!b~ab\n\n~!"},
      {"~~~!\n~b", "~~~!\n~b"},  // "~~" is the line's first pair
      {"b\n~a\r~!", "b\n~a\r~!"},
      {"ab", "ab"},
  };
  SymbolCounts counts{};
  for (unsigned char c : std::string("ab!~\r\nxyc")) counts[c] = 10;
  counts[0] = counts[kModeSwitch] = 1;
  const HuffmanCode code = HuffmanCode::build(counts);
  const HuffmanCode none = HuffmanCode::build(SymbolCounts{{1, 1}});
  const auto dec = decodingTableFile(code, none, none);
  auto tables = DecodingTables::parse(dec.data(), dec.size());
  ASSERT_TRUE(tables.ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BitWriter writer;
    for (unsigned char ch : std::string(c.text)) writer.put(code.bits(ch), code.length(ch));
    writer.put(code.bits(0), code.length(0));
    const std::vector<unsigned char> body = writer.finish();
    std::string out(64, '\0');
    const auto got = decodeContent(**tables, body.data(), body.size(), out.data(), out.size());
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(out.substr(0, *got), c.decoded);
    EXPECT_EQ(referenceDecode(**tables, body, out.size()), c.decoded);
  }
}

}  // namespace
}  // namespace lexcore
