// Editing an index file (".idx"): insert, remove and overwrite entries,
// raise the largest record length.
//
// Layout: u32 entry count N, u32 largest record length, then N u32 entries.
//
// An edit never moves entries inside the file. The whole index is read into
// an IndexImage, changed there, and written back as a new file that takes
// the old one's name in one rename (platform::replaceFileContent). Whatever
// moment the writer is killed at, even inside the write of a large index cut
// short at a page, the name holds the old index or the new one, each whole:
// no entry is lost or doubled by an edit, and readers in other processes,
// which may hold the old file open, always see a sorted index of the right
// length. (The device shifted entries in place, 1024 at a time; a write cut
// short part-way through such a shift drops an entry.)
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace lexcore {

enum class IndexFault {
  kNone,
  kMissing,      // the file is not there (or is no plain file)
  kIo,           // a read or write failed
  kTooShort,     // the file is shorter than its header or its entries
  kBadPosition,  // the position is past the entries
  kFull,         // the count would overflow
};

const char* indexFaultName(IndexFault fault);

class IndexImage {
 public:
  static constexpr uint32_t kHeaderBytes = 8;

  // Reads the index at `path`; its count must fit the file. Bytes past the
  // last counted entry are left out (and so dropped by the next save).
  static IndexFault load(const std::filesystem::path& path, IndexImage& out);
  static IndexFault parse(std::string_view bytes, IndexImage& out);
  static IndexFault parse(std::string&& bytes, IndexImage& out);

  uint32_t count() const { return static_cast<uint32_t>((bytes_.size() - kHeaderBytes) / 4); }
  uint32_t largest() const { return u32(4); }
  uint32_t entry(uint32_t position) const { return u32(kHeaderBytes + 4ull * position); }
  // The count() entries as stored (little-endian u32 each), for scans.
  const unsigned char* entryBytes() const {
    return reinterpret_cast<const unsigned char*>(bytes_.data()) + kHeaderBytes;
  }

  // Inserts `entry` at `position` (0..N), raising the largest length to `size`.
  IndexFault insert(uint32_t position, uint32_t entry, uint32_t size);
  IndexFault remove(uint32_t position);
  IndexFault overwrite(uint32_t position, uint32_t entry);
  void raiseLargest(uint32_t size);

  // Replaces the file at `path` with this image, in one rename.
  IndexFault save(const std::filesystem::path& path) const;
  const std::string& bytes() const { return bytes_; }

 private:
  uint32_t u32(uint64_t at) const {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + at;
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  }
  void put(uint64_t at, uint32_t value);
  std::string bytes_ = std::string(kHeaderBytes, '\0');
};

}  // namespace lexcore
