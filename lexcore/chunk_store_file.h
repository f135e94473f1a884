// Positioned byte access to one open file, as the chunked store and the new-word
// merge need it. The engine's own implementation sits
// on the platform file layer (chunk_store_platform_file.h); MemoryStoreFile
// serves fuzzers and unit tests and can be told to fail its n-th write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace lexcore {

class StoreFile {
 public:
  virtual ~StoreFile() = default;
  // Reads exactly n bytes at offset; a short read is a failure.
  virtual bool readAt(uint64_t offset, void* out, size_t n) = 0;
  // Writes exactly n bytes at offset, growing the file when needed.
  virtual bool writeAt(uint64_t offset, const void* data, size_t n) = 0;
  virtual std::optional<uint64_t> size() = 0;
  // Makes the file exactly `size` bytes long.
  virtual bool setEnd(uint64_t size) = 0;

  std::optional<uint32_t> readU32(uint64_t offset) {
    unsigned char b[4];
    if (!readAt(offset, b, 4)) return std::nullopt;
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  bool writeU32(uint64_t offset, uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return writeAt(offset, b, 4);
  }
};

// A file held in memory. `fail_write_at` (1-based) makes that write and every
// later one fail, as a full disk or a pulled card would.
class MemoryStoreFile final : public StoreFile {
 public:
  MemoryStoreFile() = default;
  explicit MemoryStoreFile(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

  bool readAt(uint64_t offset, void* out, size_t n) override {
    if (offset > bytes_.size() || n > bytes_.size() - offset) return false;
    if (n) std::memcpy(out, bytes_.data() + offset, n);
    return true;
  }
  bool writeAt(uint64_t offset, const void* data, size_t n) override {
    ++writes_;
    if (fail_write_at_ && writes_ >= fail_write_at_) return false;
    if (offset + n > kLimit) return false;
    if (offset + n > bytes_.size()) bytes_.resize(offset + n);
    if (n) std::memcpy(bytes_.data() + offset, data, n);
    return true;
  }
  std::optional<uint64_t> size() override { return bytes_.size(); }
  bool setEnd(uint64_t size) override {
    ++writes_;
    if (fail_write_at_ && writes_ >= fail_write_at_) return false;
    if (size > kLimit) return false;
    bytes_.resize(size);
    return true;
  }

  void failWriteAt(unsigned n) {
    fail_write_at_ = n;
    writes_ = 0;
  }
  unsigned writes() const { return writes_; }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  static constexpr uint64_t kLimit = 1u << 28;
  std::vector<unsigned char> bytes_;
  unsigned writes_ = 0;
  unsigned fail_write_at_ = 0;
};

}  // namespace lexcore
