// Fuzzes the decoding tables and the Huffman decoders from memory.
// Input: u16 length L, L bytes of a ".dec" file, then a coded record body.
// For any input the decoders must stay in bounds, finish, and the
// table-driven decoder must agree with the bit-by-bit one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "huffman_decoder.h"
#include "plain_record_text.h"

using namespace lexcore;

static void compareDecoders(const HuffmanTable& table, const uint8_t* body, size_t length) {
  BitReader fast(body, length), slow(body, length);
  for (int i = 0; i < 64; ++i) {
    int a = table.decode(fast), b = table.decodeBitwise(slow);
    if (a != b) std::abort();
    if (a < 0) break;
    if (fast.bitsLeft() != slow.bitsLeft()) std::abort();
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t decLength = data[0] | (data[1] << 8);
  data += 2, size -= 2;
  if (decLength > size) decLength = size;
  const uint8_t* body = data + decLength;
  size_t bodyLength = size - decLength;

  // The chunked-record rules see the same bytes as plain text.
  std::vector<char> text(256);
  (void)plainHeadword(reinterpret_cast<const char*>(body), bodyLength, text.data(), 128);
  (void)plainContent(reinterpret_cast<const char*>(body), bodyLength, text.data(), text.size());
  (void)measurePlainContent(reinterpret_cast<const char*>(body), bodyLength);

  auto tables = DecodingTables::parse(data, decLength);
  if (!tables) return 0;
  compareDecoders((*tables)->single(), body, bodyLength);
  compareDecoders((*tables)->lead(), body, bodyLength);
  compareDecoders((*tables)->trail(), body, bodyLength);

  char headword[128];
  (void)decodeHeadword(**tables, body, bodyLength, headword, sizeof headword);
  std::vector<char> content(4096);
  auto decoded = decodeContent(**tables, body, bodyLength, content.data(), content.size());
  auto measured = measureContent(**tables, body, bodyLength, content.size());
  // Measuring and decoding agree on success and on the length.
  if (decoded.ok() != measured.ok()) std::abort();
  if (decoded.ok() && *decoded != *measured) std::abort();
  return 0;
}
