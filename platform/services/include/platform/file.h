// Files, as the suite's engines use them.
//
// The device opened files with an access mode, a share mode and a creation
// disposition, read and wrote at a file pointer, and could cut a file at that
// pointer (set end of file). Share modes could make a file refuse other
// openers; the suite nearly always shares for reading and writing. Here a
// File is an owned host file descriptor (close-on-exec) with the four opening
// modes the suite uses; share modes are not enforced (every file is shared
// for reading and writing), and writers that must not overlap take a
// FileLock (file_lock.h).
//
// Reads may return fewer bytes than asked only at the end of the file. Writes
// write everything or fail. Every write-class call (write, writeAt, setEnd,
// truncate) passes the test hook of file_fault_injection.h first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/status.h"

namespace platform {

enum class FileAccess {
  kRead,              // read only; the file must exist
  kUpdate,            // read and write; the file must exist
  kCreateOrTruncate,  // read and write; created if missing, emptied if present
  kOpenOrCreate,      // read and write; created empty if missing, kept if present
};

class File {
 public:
  // Opens `path` in mode `access`. New files get mode 0600 (umask applies).
  // A missing file fails with kNotFound for kRead and kUpdate; a folder, a
  // pipe or a device fails at once with kInvalidArgument (never waits).
  static Result<File> open(const std::filesystem::path& path, FileAccess access);

  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  bool isOpen() const { return fd_ >= 0; }
  void close();

  // Reads up to `size` bytes at `offset` (the file pointer is not used or
  // moved); returns the count read, short only at the end of the file.
  Result<size_t> readAt(uint64_t offset, void* buffer, size_t size) const;
  // Writes all `size` bytes at `offset`, growing the file as needed.
  Status writeAt(uint64_t offset, const void* data, size_t size);

  // Sequential access at the file pointer, which starts at 0.
  Result<size_t> read(void* buffer, size_t size);
  Status write(const void* data, size_t size);
  Status seek(uint64_t offset);
  uint64_t position() const { return position_; }

  Result<uint64_t> size() const;
  // Cuts or extends (with zeros) the file at the file pointer, as the device's
  // "set end of file" did.
  Status setEnd();
  // Cuts or extends the file to `length` bytes; the file pointer stays.
  Status truncate(uint64_t length);
  // Asks the host to put the file's data on disk.
  Status sync();

  const std::filesystem::path& path() const { return path_; }
  int nativeHandle() const { return fd_; }

 private:
  File(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

  int fd_ = -1;
  uint64_t position_ = 0;
  std::filesystem::path path_;
};

// Convenience for small files: the whole content, or a failure.
Result<std::string> readWholeFile(const std::filesystem::path& path);

// Deletes a file (never a folder), as the device's delete-file call did;
// kNotFound when it is not there. Open descriptors of it stay usable.
Status removeFile(const std::filesystem::path& path);

}  // namespace platform
