#include "huffman_decoder.h"

#include <algorithm>
#include <array>

#include "read_file.h"

namespace lexcore {

bool BitReader::take(int* bit) {
  if (bitPos_ >= bitLength_) return false;
  *bit = (data_[bitPos_ >> 3] >> (7 - (bitPos_ & 7))) & 1;
  ++bitPos_;
  return true;
}

HuffmanTable::HuffmanTable(const unsigned char* bytes, size_t byteSize) {
  nodes_.reserve(byteSize / 2);
  for (size_t i = 0; i + 1 < byteSize; i += 2) nodes_.push_back(loadU16(bytes + i));
  buildSteps();
}

// Where the walk from node 0 ends within the top `count` of kStepBits bits
// of `pattern`: a leaf, an inner node after all of them, or (kSlow) a node
// index past the table, which the bitwise walk then reports.
HuffmanTable::Step HuffmanTable::stepFor(unsigned pattern, unsigned count) const {
  size_t node = 0;
  for (unsigned used = 0;; ++used) {
    if (node >= nodes_.size()) return {};  // kSlow
    const uint16_t value = nodes_[node];
    if (value >= kLeafFlag) return {Step::kLeaf, static_cast<uint8_t>(used), static_cast<uint16_t>(value & 0xFF)};
    if (used == count) return {Step::kInner, static_cast<uint8_t>(used), static_cast<uint16_t>(node)};
    const int bit = (pattern >> (kStepBits - 1 - used)) & 1;
    node = bit ? node + 1 : value;
  }
}

// For every kStepBits-bit pattern the first step, and when the code after a
// leaf also ends within the pattern, that second symbol.
void HuffmanTable::buildSteps() {
  for (unsigned pattern = 0; pattern < (1u << kStepBits); ++pattern) {
    Step step = stepFor(pattern, kStepBits);
    // A leaf of no bits (a one-node table) would pair with itself forever.
    if (step.kind == Step::kLeaf && step.bits > 0) {
      const unsigned rest = kStepBits - step.bits;
      const Step next = stepFor((pattern << step.bits) & ((1u << kStepBits) - 1), rest);
      if (next.kind == Step::kLeaf && next.bits > 0) {
        step.second = static_cast<uint8_t>(next.value);
        step.pairBits = static_cast<uint8_t>(step.bits + next.bits);
      }
    }
    steps_[pattern] = step;
  }
}

int HuffmanTable::walkFrom(size_t node, BitReader& reader) const {
  // Every step takes a bit, so the walk ends with the body even on a table
  // whose links form a loop.
  while (true) {
    if (node >= nodes_.size()) return -1;
    uint16_t value = nodes_[node];
    if (value >= kLeafFlag) return value & 0xFF;
    int bit;
    if (!reader.take(&bit)) return -1;
    node = bit ? node + 1 : value;
  }
}

int HuffmanTable::decodeBitwise(BitReader& reader) const { return walkFrom(0, reader); }

namespace {

// What a symbol means to the text rules.
enum SymbolClass : uint8_t { kPlain, kBang, kLineEnd, kTilde, kStop, kClassCount };
constexpr std::array<uint8_t, 256> kSymbolClass = [] {
  std::array<uint8_t, 256> c{};
  c['!'] = kBang;
  c['\r'] = c['\n'] = kLineEnd;
  c['~'] = kTilde;
  c[0] = c[kModeSwitch] = kStop;
  return c;
}();

// What taking two symbols of one step at once does to the line state: only
// plain symbols ('!' included) and line ends in any order, or a tilde pair
// whose code is plain and not the end mark's '!', are taken this way.
enum PairEffect : uint8_t { kNotAPair, kSameLine, kLineStarts, kTildePairSeen };
constexpr PairEffect kPairEffect[kClassCount][kClassCount] = {
    //            kPlain          kBang           kLineEnd     kTilde      kStop
    /* kPlain */ {kSameLine, kSameLine, kLineStarts, kNotAPair, kNotAPair},
    /* kBang */ {kSameLine, kSameLine, kLineStarts, kNotAPair, kNotAPair},
    /* kLineEnd */ {kLineStarts, kLineStarts, kLineStarts, kNotAPair, kNotAPair},
    /* kTilde */ {kTildePairSeen, kNotAPair, kNotAPair, kNotAPair, kNotAPair},
    /* kStop */ {kNotAPair, kNotAPair, kNotAPair, kNotAPair, kNotAPair},
};

}  // namespace

Result<std::unique_ptr<DecodingTables>> DecodingTables::parse(const unsigned char* bytes, size_t length) {
  if (length < 6) return Status(Fault::kDamaged, "decoding-table header is truncated");
  size_t s0 = loadU16(bytes), s1 = loadU16(bytes + 2), s2 = loadU16(bytes + 4);
  if (length - 6 < s0 + s1 + s2) return Status(Fault::kDamaged, "decoding tables past the file");
  auto tables = std::make_unique<DecodingTables>();
  const unsigned char* block = bytes + 6;
  tables->single_ = HuffmanTable(block, s0);
  tables->lead_ = HuffmanTable(block + s0, s1);
  tables->trail_ = HuffmanTable(block + s0 + s1, s2);
  for (unsigned pattern = 0; pattern < tables->pairEffects_.size(); ++pattern) {
    const HuffmanTable::Pair pair = tables->single_.pairAt(pattern);
    if (pair.bits != 0)
      tables->pairEffects_[pattern] = kPairEffect[kSymbolClass[pair.first]][kSymbolClass[pair.second]];
  }
  return tables;
}

Result<std::vector<unsigned char>> DecodingTables::readFileBytes(const std::filesystem::path& path) {
  Result<ReadFile> file = ReadFile::open(path);
  if (!file) return file.status();
  return readFileBytes(*file);
}

Result<std::vector<unsigned char>> DecodingTables::readFileBytes(const ReadFile& file) {
  unsigned char header[6];
  if (!file.readExactlyAt(0, header, sizeof header).ok()) {
    return Status(Fault::kDamaged, "decoding-table header is truncated");
  }
  size_t tableBytes = size_t{loadU16(header)} + loadU16(header + 2) + loadU16(header + 4);
  std::vector<unsigned char> bytes(sizeof header + tableBytes);
  std::copy(header, header + sizeof header, bytes.begin());
  if (!file.readExactlyAt(sizeof header, bytes.data() + sizeof header, tableBytes).ok()) {
    return Status(Fault::kDamaged, "decoding tables past the file");
  }
  return bytes;
}

Result<std::unique_ptr<DecodingTables>> DecodingTables::load(const std::filesystem::path& path) {
  Result<std::vector<unsigned char>> bytes = readFileBytes(path);
  if (!bytes) return bytes.status();
  return parse(bytes->data(), bytes->size());
}

namespace {

// Where decoded bytes go: a buffer with a capacity, or only a count.
class Output {
 public:
  Output(char* out, size_t capacity) : out_(out), capacity_(capacity) {}
  // Stores one byte; false when the length reaches the capacity.
  bool put(int byte) {
    if (out_) out_[length_] = static_cast<char>(byte);
    return ++length_ < capacity_;
  }
  size_t finish() {
    if (out_) out_[length_] = '\0';
    return length_;
  }

 private:
  char* out_;
  size_t capacity_;
  size_t length_ = 0;
};

Status damaged() { return Status(Fault::kDamaged, "coded text does not decode with its tables"); }
Status tooLong() { return Status(Fault::kTooLarge, "decoded text does not fit its buffer"); }

// Double-byte mode: lead/trail pairs until the lead 0xFF. `bitsAtSwitch` is
// what was left before the symbol that switched here: tables whose switch
// symbols take no bits would otherwise flip modes forever. False on
// failure, with *status set.
// Inlined so that the reader and the output never leave registers: a store
// through the char output could otherwise alias them.
[[gnu::always_inline]] inline bool copyDoubleBytes(const DecodingTables& tables, BitReader& reader, size_t bitsAtSwitch,
                                                   Output& output, Status* status) {
  bool first = true;
  while (true) {
    int lead = tables.lead().decode(reader);
    if (lead < 0) return *status = damaged(), false;
    if (lead == kModeSwitch) {
      if (first && reader.bitsLeft() == bitsAtSwitch) {
        return *status = Status(Fault::kDamaged, "mode switches that take no bits never end"), false;
      }
      return true;
    }
    first = false;
    if (!output.put(lead)) return *status = tooLong(), false;
    int trail = tables.trail().decode(reader);
    if (trail < 0) return *status = damaged(), false;
    if (!output.put(trail)) return *status = tooLong(), false;
  }
}

// Takes the two symbols of one step when their effect allows, storing
// them and setting the line state exactly as the symbol-by-symbol rules
// would; false leaves them to those rules. `full` reports a full output.
bool takePair(const DecodingTables& tables, unsigned pattern, BitReader& reader, Output& output, bool& lineStart,
              bool& full) {
  const auto effect = static_cast<PairEffect>(tables.pairEffect(pattern));
  if (effect == kNotAPair) return false;
  const HuffmanTable::Pair pair = tables.single().pairAt(pattern);
  if (pair.bits > reader.bitsLeft()) return false;
  full = !output.put(pair.first) || !output.put(pair.second);
  reader.skip(pair.bits);
  if (effect != kSameLine) lineStart = effect == kLineStarts;
  return true;
}

Result<size_t> decodeText(const DecodingTables& tables, const unsigned char* body, size_t bodyLength, Output output) {
  BitReader reader(body, bodyLength);
  Status status;
  bool lineStart = true;  // no tilde pair seen on this line yet
  while (true) {
    // Most text is plain symbols with short codes: two per step.
    const unsigned pattern = reader.peek(HuffmanTable::kStepBits);
    bool full = false;
    if (takePair(tables, pattern, reader, output, lineStart, full)) {
      if (full) return tooLong();
      continue;
    }
    size_t bitsBefore = reader.bitsLeft();
    int symbol = tables.single().decodeAt(pattern, reader);
    if (symbol < 0) return damaged();
    if (symbol == kModeSwitch) {
      if (!copyDoubleBytes(tables, reader, bitsBefore, output, &status)) return status;
      continue;
    }
    if (symbol == 0) return output.finish();
    if (!output.put(symbol)) return tooLong();
    if (symbol == '~') {
      size_t bitsAtSecond = reader.bitsLeft();
      int second = tables.single().decode(reader);
      if (second < 0) return damaged();
      if (second == kModeSwitch) {
        if (!copyDoubleBytes(tables, reader, bitsAtSecond, output, &status)) return status;
        continue;
      }
      if (!output.put(second)) return tooLong();
      if (lineStart) {
        lineStart = false;
        if (second == '!') return output.finish();
        continue;
      }
      symbol = second;
    }
    if (symbol == '\r' || symbol == '\n') lineStart = true;
  }
}

}  // namespace

Result<size_t> decodeHeadword(const DecodingTables& tables, const unsigned char* body, size_t bodyLength, char* out,
                              size_t capacity) {
  if (out == nullptr || capacity == 0) return tooLong();
  BitReader reader(body, bodyLength);
  Output output(out, capacity);
  Status status;
  while (true) {
    size_t bitsBefore = reader.bitsLeft();
    int symbol = tables.single().decode(reader);
    if (symbol < 0) return damaged();
    if (symbol == kModeSwitch) {
      if (!copyDoubleBytes(tables, reader, bitsBefore, output, &status)) return status;
      continue;
    }
    if (symbol == '\r' || symbol == '\n') return output.finish();
    if (!output.put(symbol)) return tooLong();
  }
}

Result<size_t> decodeContent(const DecodingTables& tables, const unsigned char* body, size_t bodyLength, char* out,
                             size_t capacity) {
  if (out == nullptr || capacity == 0) return tooLong();
  return decodeText(tables, body, bodyLength, Output(out, capacity));
}

Result<size_t> measureContent(const DecodingTables& tables, const unsigned char* body, size_t bodyLength,
                              size_t limit) {
  return decodeText(tables, body, bodyLength, Output(nullptr, limit));
}

}  // namespace lexcore
