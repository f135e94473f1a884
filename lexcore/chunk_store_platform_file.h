// StoreFile over a file of the platform's file layer, so the store and the
// new-word merge work on the dictionary's real files (and see the platform's
// write-fault test hook).
#pragma once

#include <filesystem>
#include <memory>

#include "chunk_store_file.h"
#include "platform/file.h"

namespace lexcore {

class PlatformStoreFile final : public StoreFile {
 public:
  // Null when the file cannot be opened in that mode.
  static std::unique_ptr<PlatformStoreFile> open(const std::filesystem::path& path, platform::FileAccess access) {
    auto file = platform::File::open(path, access);
    if (!file) return nullptr;
    return std::unique_ptr<PlatformStoreFile>(new PlatformStoreFile(std::move(file.value())));
  }

  bool readAt(uint64_t offset, void* out, size_t n) override {
    auto got = file_.readAt(offset, out, n);
    return got && *got == n;
  }
  bool writeAt(uint64_t offset, const void* data, size_t n) override { return file_.writeAt(offset, data, n).ok(); }
  std::optional<uint64_t> size() override {
    auto s = file_.size();
    if (!s) return std::nullopt;
    return *s;
  }
  bool setEnd(uint64_t size) override { return file_.truncate(size).ok(); }

 private:
  explicit PlatformStoreFile(platform::File file) : file_(std::move(file)) {}
  platform::File file_;
};

}  // namespace lexcore
