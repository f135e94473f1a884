// Read access to the engine's files, and the set of files one call uses.
//
// Within one call (a search probes twenty records) a FileSession gets each
// file once, on first use: from the dictionary handle's KeptFiles, which
// keeps it open for later calls and checks that its path still names it, or
// opened for the session alone and closed when it goes out of scope.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dictionary_id.h"
#include "file_set_paths.h"
#include "status.h"

namespace lexcore {

// Which file an open file is: it stays the same while a path may come to
// name another.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A file opened for reading (the file must exist). Move-only; closes on
// destruction. Small reads are served from a few cached 4 KiB blocks: a
// binary search's last probes fall into the same blocks of the index and
// data files. The cache holds for one call: a file kept open between calls
// forgets its blocks at the start of each (KeptFiles).
//
// A file kept under a folder watch is instead mapped read-only (map):
// reads within the mapped length are copies from memory, with no system
// call, and size() is the length mapped. The mapping shows the file as it
// was when mapped; KeptFiles drops the file the moment a notice says it
// was written, so a call never reads past what the file holds. The pages
// are the kernel's page cache, shared by every process reading the file
// and given back under memory pressure; nothing is copied per process.
// One case a mapping cannot survive: a file cut shorter by another program
// during the very call reading past its new end faults (SIGBUS). The
// engine's writers never cut a file in place (they append, or write a new
// file and rename it over the old), and a cut made between calls drops the
// mapping before the next call reads.
// Reads of a shared file may come from several threads: the block cache
// is locked, the mapping needs no lock.
class ReadFile {
 public:
  static Result<ReadFile> open(const std::filesystem::path& path);
  static Result<ReadFile> open(const std::string& path);

  ReadFile(ReadFile&& other) noexcept;
  ReadFile& operator=(ReadFile&& other) noexcept;
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;
  ~ReadFile();

  // Reads up to `length` bytes at `offset`; fewer only at the end of the
  // file. Returns the number read.
  Result<size_t> readAt(uint64_t offset, void* buffer, size_t length) const;
  // Reads exactly `length` bytes at `offset`; a short read is kIo.
  Status readExactlyAt(uint64_t offset, void* buffer, size_t length) const;
  // Current size of the file.
  Result<uint64_t> size() const;
  Result<FileIdentity> identity() const;
  // Drops the cached blocks (keeping their memory), for a new call.
  void forgetCachedBlocks();
  // Maps the whole file read-only; false (reads stay system calls) when
  // it is larger than kLargestMapping or the system refuses. Only for a
  // file no other thread reads yet: reads do not lock the mapping state.
  bool map();
  bool mapped() const { return mapped_; }
  // The mapped bytes [offset, offset + length), for reading in place; null
  // when the file is not mapped or the range passes the mapped length.
  const unsigned char* mappedAt(uint64_t offset, size_t length) const {
    return mapping_ && offset <= mappedLength_ && length <= mappedLength_ - offset ? mapping_ + offset : nullptr;
  }

  static constexpr uint64_t kLargestMapping = uint64_t{1} << 32;

 private:
  static constexpr size_t kBlockSize = 4096;
  static constexpr size_t kCachedBlocks = 4;
  struct Block {
    uint64_t number = UINT64_MAX;
    size_t length = 0;  // short only at the end of the file
    std::unique_ptr<unsigned char[]> bytes;
  };

  explicit ReadFile(int fd) : fd_(fd), blockLock_(std::make_unique<std::mutex>()) {}
  void unmap();
  Result<size_t> readDirect(uint64_t offset, void* buffer, size_t length) const;
  // One pread: a regular file returns fewer bytes only at its end.
  Result<size_t> readOnce(uint64_t offset, void* buffer, size_t length) const;
  // The cached block `number`, read when missing; null on a read error.
  const Block* block(uint64_t number, Status* status) const;

  int fd_ = -1;
  bool mapped_ = false;  // an empty file is "mapped" with no mapping
  const unsigned char* mapping_ = nullptr;
  uint64_t mappedLength_ = 0;
  std::unique_ptr<std::mutex> blockLock_;  // a pointer, so the file stays movable
  mutable Block blocks_[kCachedBlocks];
  mutable size_t nextVictim_ = 0;
};

class KeptFiles;

// Files of file sets used for the length of one call. The dictionary folder
// is looked up once per session. A session of a dictionary handle takes its
// files from the handle's KeptFiles, checked at the session's first open;
// one without opens and closes them.
class FileSession {
 public:
  explicit FileSession(KeptFiles* kept = nullptr) : kept_(kept) {
    slots_.reserve(4);  // a call uses up to four files
  }

  // The file of `fileSetId` and `kind`, opened on first use; null with
  // `status` set when it cannot be opened. The pointer lives as long as
  // the session (which holds the file even when a kept set lets it go).
  const ReadFile* file(DictionaryId fileSetId, FileKind kind, Status* status);

 private:
  struct Slot {
    DictionaryId fileSetId;
    FileKind kind;
    std::shared_ptr<const ReadFile> file;
  };
  Result<std::shared_ptr<const ReadFile>> open(DictionaryId fileSetId, FileKind kind);

  KeptFiles* kept_;
  std::vector<Slot> slots_;
  std::string folder_;  // the dictionary folder, read at the first open
};

// Little-endian u32 / u16 at p.
inline uint32_t loadU32(const unsigned char* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
inline uint16_t loadU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace lexcore
