// Where a book's bytes come from: an open file (kept open from EBDOpenBook to
// EBDCloseBook) or, for tests and the fuzzer, a block of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"
#include "status.h"

namespace bookcore {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Current length of the source in bytes (files may change while open).
  virtual uint64_t size() const = 0;
  // Copies n bytes from offset into out. Success only when all n arrived:
  // a short read is a kDamaged fault ("past the end of the file"), never a
  // partial answer; a read the host refuses is kDamaged with its reason.
  virtual Status readAt(uint64_t offset, void* out, size_t n) const = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  MemorySource(const uint8_t* data, size_t n) : bytes_(data, data + n) {}
  uint64_t size() const override { return bytes_.size(); }
  Status readAt(uint64_t offset, void* out, size_t n) const override;

 private:
  std::vector<uint8_t> bytes_;
};

// A file opened for reading (shared read, must exist). Owns the descriptor.
class FileSource final : public ByteSource {
 public:
  // Opens the host file for reading; null when it cannot be opened or is
  // not a regular file.
  static std::unique_ptr<FileSource> open(const std::filesystem::path& hostPath);

  uint64_t size() const override;
  Status readAt(uint64_t offset, void* out, size_t n) const override;
  int descriptor() const { return file_.nativeHandle(); }

 private:
  explicit FileSource(platform::File file) : file_(std::move(file)) {}
  platform::File file_;
};

}  // namespace bookcore
