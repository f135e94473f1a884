// Huffman decoding of dictionary records.
//
// A table is an array of u16 nodes: a node below 0x200 is internal (a 1 bit
// moves to the next node, a 0 bit to the node its value names), a node of
// 0x200 or more is a leaf whose low byte is the symbol. Bits are taken most
// significant first, one reader running across all three tables of a record:
// T0 codes single bytes (0xFF switches to double-byte mode, 0 ends the
// text), T1 lead bytes (0xFF switches back), T2 trail bytes.
//
// The ".dec" file: three u16 byte sizes s0, s1, s2, then T0, T1, T2.
//
// Decoding is table-driven (kStepBits bits per step) with the bit-by-bit
// walk as the fallback; both give identical results, failures included. For any
// table and any coded bytes the decoder stays inside both and finishes: a
// node index past its table, or a text that needs more bits than the body
// holds, is reported as damage.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "status.h"

namespace lexcore {

class ReadFile;

constexpr uint16_t kLeafFlag = 0x200;
constexpr unsigned char kModeSwitch = 0xFF;

// Reads the coded bits of one record body, most significant first.
class BitReader {
 public:
  BitReader(const unsigned char* data, size_t length) : data_(data), bitLength_(length * 8) {}
  size_t bitsLeft() const { return bitLength_ - bitPos_; }
  // Next bit; false (and *bit untouched) when the body is exhausted.
  bool take(int* bit);
  // The next `count` bits (1-24), zero-padded past the end, without
  // consuming them.
  unsigned peek(unsigned count) const {
    const size_t byte = bitPos_ >> 3;
    const size_t byteLength = bitLength_ >> 3;
    uint32_t word;
    if (byte + 4 <= byteLength) {
      std::memcpy(&word, data_ + byte, 4);
      if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
    } else {
      // The last bytes of the body, then zeros.
      word = 0;
      const size_t left = byte < byteLength ? byteLength - byte : 0;
      for (size_t i = 0; i < left; ++i) word |= uint32_t{data_[byte + i]} << (24 - 8 * i);
    }
    return (word << (bitPos_ & 7)) >> (32 - count);
  }
  void skip(unsigned bits) { bitPos_ += bits; }

 private:
  const unsigned char* data_;
  size_t bitLength_;
  size_t bitPos_ = 0;
};

class HuffmanTable {
 public:
  HuffmanTable() = default;
  // `bytes` holds `byteSize` bytes of little-endian u16 nodes; an odd last
  // byte belongs to no node.
  HuffmanTable(const unsigned char* bytes, size_t byteSize);

  size_t nodeCount() const { return nodes_.size(); }
  const std::vector<uint16_t>& nodes() const { return nodes_; }

  // Bits resolved by one table step: codes up to this long take one step.
  static constexpr unsigned kStepBits = 11;

  // The next symbol (0-255), or -1 when the table is damaged or the bits
  // run out. Table-driven; inline, as it runs once per decoded byte.
  int decode(BitReader& reader) const { return decodeAt(reader.peek(kStepBits), reader); }
  // The same, given the reader's next kStepBits bits.
  int decodeAt(unsigned pattern, BitReader& reader) const {
    const Step& step = steps_[pattern];
    if (step.kind == Step::kLeaf) {
      // A pattern padded past the body: the walk needed bits that are not there.
      if (step.bits > reader.bitsLeft()) return -1;
      reader.skip(step.bits);
      return step.value;
    }
    if (step.kind == Step::kInner && reader.bitsLeft() >= kStepBits) {
      reader.skip(kStepBits);
      return walkFrom(step.value, reader);
    }
    return walkFrom(0, reader);
  }
  // The same, walking one bit at a time exactly as the format defines it.
  int decodeBitwise(BitReader& reader) const;

  // Two symbols whose codes both lie in the next kStepBits bits, so one
  // step decodes both; bits is 0 when there is no such pair. Decoding the
  // pair is the same as two calls of decode() once bits <= bitsLeft().
  struct Pair {
    uint8_t first = 0, second = 0, bits = 0;
  };
  // `pattern` is the reader's next kStepBits bits.
  Pair pairAt(unsigned pattern) const {
    const Step& step = steps_[pattern];
    return {static_cast<uint8_t>(step.value), step.second, step.pairBits};
  }

 private:
  struct Step {
    enum Kind : uint8_t { kSlow, kLeaf, kInner } kind = kSlow;
    uint8_t bits = 0;      // bits consumed
    uint16_t value = 0;    // symbol (kLeaf) or node reached (kInner)
    uint8_t second = 0;    // kLeaf: the symbol whose code follows within the pattern,
    uint8_t pairBits = 0;  // and the bits of both codes (0: none)
  };
  // Where the walk from `node` ends within `count` bits of `pattern`.
  Step stepFor(unsigned pattern, unsigned count) const;
  int walkFrom(size_t node, BitReader& reader) const;
  void buildSteps();

  std::vector<uint16_t> nodes_;
  Step steps_[1u << kStepBits];
};

// The three tables of a set, loaded from its ".dec" file.
class DecodingTables {
 public:
  static Result<std::unique_ptr<DecodingTables>> load(const std::filesystem::path& path);
  // The bytes of a ".dec" file that parse() reads: its header and its three
  // tables (whatever follows them is not read).
  static Result<std::vector<unsigned char>> readFileBytes(const std::filesystem::path& path);
  static Result<std::vector<unsigned char>> readFileBytes(const ReadFile& file);
  // From the bytes of a whole ".dec" file; a truncated header or a table
  // running past the bytes is damage.
  static Result<std::unique_ptr<DecodingTables>> parse(const unsigned char* bytes, size_t length);

  const HuffmanTable& single() const { return single_; }
  const HuffmanTable& lead() const { return lead_; }
  const HuffmanTable& trail() const { return trail_; }
  // For each kStepBits-bit pattern, what taking the single-byte table's
  // symbol pair at once does to the text decoder's line state (0: the pair
  // is not taken at once). Filled by parse().
  uint8_t pairEffect(unsigned pattern) const { return pairEffects_[pattern]; }

 private:
  HuffmanTable single_, lead_, trail_;
  std::array<uint8_t, 1u << HuffmanTable::kStepBits> pairEffects_{};
};

// The headword of a coded body: the text up to the first CR or LF decoded
// in single-byte mode. Written NUL-terminated to out; fails when the stored
// length reaches `capacity`. Returns the length.
Result<size_t> decodeHeadword(const DecodingTables& tables, const unsigned char* body, size_t bodyLength, char* out,
                              size_t capacity);

// The whole text of a coded body, up to the end symbol 0 or a "~!" that is
// the first tilde pair of its line (kept in the output). NUL-terminated;
// fails when the length reaches `capacity`. Returns the length.
Result<size_t> decodeContent(const DecodingTables& tables, const unsigned char* body, size_t bodyLength, char* out,
                             size_t capacity);

// The length decodeContent would produce, without writing; fails like it
// (limit stands in for the capacity: texts that would reach it fail).
Result<size_t> measureContent(const DecodingTables& tables, const unsigned char* body, size_t bodyLength,
                              size_t limit = size_t{1} << 24);

}  // namespace lexcore
