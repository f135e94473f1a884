// Building Huffman decoding tables from symbol frequencies, and coding
// symbols with them (the writing side of huffman_decoder.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lexcore {

using SymbolCounts = std::array<uint64_t, 256>;

// One table's codes and its node array in the ".dec" layout.
class HuffmanCode {
 public:
  // A code for every symbol with a non-zero count. With no symbols, or one,
  // the table is a single leaf (that symbol, or 0xFF) and codes take no bits.
  // Codes are kept at 56 bits or fewer by flattening extreme counts.
  static HuffmanCode build(const SymbolCounts& counts);

  const std::vector<uint16_t>& nodes() const { return nodes_; }
  uint64_t bits(unsigned char symbol) const { return bits_[symbol]; }
  unsigned length(unsigned char symbol) const { return lengths_[symbol]; }

 private:
  std::vector<uint16_t> nodes_;
  std::array<uint64_t, 256> bits_{};
  std::array<uint8_t, 256> lengths_{};
  int singleLeaf_ = -1;
};

// Writes bits most significant first into bytes, the last byte zero-padded.
class BitWriter {
 public:
  void put(uint64_t bits, unsigned length);
  // The bytes written so far, the pending bits padded. Ends the writer.
  std::vector<unsigned char> finish();

 private:
  std::vector<unsigned char> bytes_;
  uint64_t pending_ = 0;
  unsigned pendingLength_ = 0;
};

// The bytes of a ".dec" file for three tables.
std::vector<unsigned char> decodingTableFile(const HuffmanCode& single, const HuffmanCode& lead,
                                             const HuffmanCode& trail);

}  // namespace lexcore
