/*
 * Serves positioned reads of one open file, and hands such files out to a session that opens each
 * file at most once successfully. An unmapped read touching one or two blocks is copied out of a
 * small block cache; a longer one goes straight to pread, which uses no shared file position. The
 * cache state changes only under the block lock, even though the reading methods are const.
 * FileSession adds a layer on top: it takes files from KeptFiles when it was given one, and
 * otherwise opens them itself.
 */
#include "read_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "kept_files.h"

namespace lexcore {

Result<ReadFile> ReadFile::open(const std::filesystem::path& path) { return open(path.native()); }

Result<ReadFile> ReadFile::open(const std::string& path) {
  int fd;
  // Reads need not touch the access time; O_NOATIME is refused for files
  // of other users, which are then opened plainly. O_NONBLOCK keeps a named
  // pipe planted in place of a file from waiting for a writer (its reads
  // then fail); it changes nothing for regular files.
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  // A signal can interrupt open before it finishes, which says nothing about the file, so EINTR
  // repeats the call.
  do {
    fd = ::open(path.c_str(), kFlags | O_NOATIME);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0 && errno == EPERM) {
    do {
      fd = ::open(path.c_str(), kFlags);
    } while (fd < 0 && errno == EINTR);
  }
  if (fd < 0) {
    // Only ENOENT becomes kNotFound, so callers can tell an absent file from one that exists but
    // cannot be opened, such as a refused permission (kIo).
    Fault fault = errno == ENOENT ? Fault::kNotFound : Fault::kIo;
    return Status(fault, "cannot open " + path + ": " + std::strerror(errno));
  }
  return ReadFile(fd);
}

// The member defaults (no descriptor, no mapping) are in place before the assignment runs, so its
// release steps find nothing to free.
ReadFile::ReadFile(ReadFile&& other) noexcept { *this = std::move(other); }

// Releases this object's own mapping and descriptor before taking over the other's. The exchanges
// leave the source with -1 and null, so its destructor frees nothing twice. The source also loses
// its lock, so afterwards it may only be destroyed or assigned to, not read.
ReadFile& ReadFile::operator=(ReadFile&& other) noexcept {
  if (this != &other) {
    unmap();
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    mapped_ = std::exchange(other.mapped_, false);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappedLength_ = std::exchange(other.mappedLength_, 0);
    blockLock_ = std::move(other.blockLock_);
    for (size_t i = 0; i < kCachedBlocks; ++i) blocks_[i] = std::move(other.blocks_[i]);
    nextVictim_ = other.nextVictim_;
  }
  return *this;
}

ReadFile::~ReadFile() {
  unmap();
  if (fd_ >= 0) ::close(fd_);
}

// Calling it again after success does nothing. A refusal changes no state, so reads go on through
// the block cache and pread.
bool ReadFile::map() {
  if (mapped_) return true;
  struct stat info;
  if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  uint64_t length = static_cast<uint64_t>(info.st_size);
  if (length > kLargestMapping) return false;
  mapped_ = length == 0;  // nothing to map (mmap refuses a length of 0)
  if (mapped_) return true;
  void* at = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_SHARED, fd_, 0);
  if (at == MAP_FAILED) return false;
  mapping_ = static_cast<const unsigned char*>(at);
  mappedLength_ = length;
  mapped_ = true;
  return true;
}

void ReadFile::unmap() {
  // munmap needs the length that was mapped, so the fields are cleared only afterwards; clearing
  // them makes a second call harmless.
  if (mapping_) ::munmap(const_cast<unsigned char*>(mapping_), static_cast<size_t>(mappedLength_));
  mapped_ = false;
  mapping_ = nullptr;
  mappedLength_ = 0;
}

// The caller must hold the block lock. The returned block stays valid only until a later miss
// reuses its slot, so readAt copies from it before asking for the next one.
const ReadFile::Block* ReadFile::block(uint64_t number, Status* status) const {
  for (const Block& cached : blocks_) {
    if (cached.number == number) return &cached;
  }
  Block& slot = blocks_[nextVictim_];
  // Slots are replaced in turn, 0, 1, 2, 3, 0, whatever their recent use; hits do not move the
  // position.
  nextVictim_ = (nextVictim_ + 1) % kCachedBlocks;
  if (!slot.bytes) slot.bytes.reset(new unsigned char[kBlockSize]);
  // The read overwrites the old bytes, so the slot gives up its number first. If the read fails,
  // the slot matches no block instead of offering mixed bytes under the old number.
  slot.number = UINT64_MAX;
  // A block is read with one system call: looping to confirm a short read
  // would cost a second call for every file smaller than a block (a memo
  // index of a few entries) at every step to the next word.
  Result<size_t> got = readOnce(number * kBlockSize, slot.bytes.get(), kBlockSize);
  if (!got) {
    *status = got.status();
    return nullptr;
  }
  slot.number = number;
  slot.length = *got;
  return &slot;
}

Result<size_t> ReadFile::readAt(uint64_t offset, void* buffer, size_t length) const {
  if (mapped_ && offset <= mappedLength_) {
    // The mapped length is the file's length for as long as it is kept.
    size_t take = static_cast<size_t>(std::min<uint64_t>(length, mappedLength_ - offset));
    if (take) std::memcpy(buffer, mapping_ + offset, take);
    return take;
  }
  // Held through the read and the copy, because another thread's miss could otherwise refill the
  // slot being copied.
  std::lock_guard<std::mutex> hold(*blockLock_);
  uint64_t first = offset / kBlockSize;
  // The block of the last byte wanted, not of the one after it: 4096 bytes at offset 0 end in
  // block 0, while 10 bytes at 4090 end at 4099, in block 1.
  uint64_t last = (offset + length - (length ? 1 : 0)) / kBlockSize;
  // A read over three or more blocks would push out most of the four slots, so it bypasses them:
  // 9000 bytes at offset 0 reach block 2 and go direct.
  if (length == 0 || last - first > 1) return readDirect(offset, buffer, length);
  auto* out = static_cast<unsigned char*>(buffer);
  size_t done = 0;
  for (uint64_t number = first; number <= last && done < length; ++number) {
    Status status;
    const Block* cached = block(number, &status);
    if (!cached) return status;
    // Where the copy starts inside this block. For 10 bytes at 4090, block 0 gives 6 bytes from
    // 4090, then block 1 gives 4 from 4090 + 6 - 4096 = 0.
    size_t from = static_cast<size_t>(offset + done - number * kBlockSize);
    if (from >= cached->length) break;  // end of file
    size_t take = std::min(length - done, cached->length - from);
    std::memcpy(out + done, cached->bytes.get() + from, take);
    done += take;
    // A short block is the file's last, so asking for the next one would cost a system call for
    // nothing.
    if (cached->length < kBlockSize) break;
  }
  return done;
}

// pread may return less than asked before the end of the file, so the loop goes on until the
// buffer is full or a read returns 0.
Result<size_t> ReadFile::readDirect(uint64_t offset, void* buffer, size_t length) const {
  auto* out = static_cast<unsigned char*>(buffer);
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(fd_, out + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status(Fault::kIo, std::string("read failed: ") + std::strerror(errno));
    }
    if (n == 0) break;  // end of file
    done += static_cast<size_t>(n);
  }
  return done;
}

Result<size_t> ReadFile::readOnce(uint64_t offset, void* buffer, size_t length) const {
  for (;;) {
    ssize_t n = ::pread(fd_, buffer, length, static_cast<off_t>(offset));
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return Status(Fault::kIo, std::string("read failed: ") + std::strerror(errno));
  }
}

// On a short read the bytes before the end of the file are already in the buffer, although the
// status is a failure.
Status ReadFile::readExactlyAt(uint64_t offset, void* buffer, size_t length) const {
  Result<size_t> got = readAt(offset, buffer, length);
  if (!got) return got.status();
  if (*got != length) return Status(Fault::kIo, "short read");
  return Status();
}

Result<uint64_t> ReadFile::size() const {
  if (mapped_) return mappedLength_;
  struct stat info;
  if (::fstat(fd_, &info) != 0) return Status(Fault::kIo, "cannot stat file");
  return static_cast<uint64_t>(info.st_size);
}

Result<FileIdentity> ReadFile::identity() const {
  struct stat info;
  if (::fstat(fd_, &info) != 0) return Status(Fault::kIo, "cannot stat file");
  return FileIdentity{info.st_dev, info.st_ino};
}

void ReadFile::forgetCachedBlocks() {
  std::lock_guard<std::mutex> hold(*blockLock_);
  // No real block has this number: a 64-bit offset divided by 4096 stays far below it.
  for (Block& block : blocks_) block.number = UINT64_MAX;
}

// A failed open is not recorded, so the next request for the same file tries again. Returned
// pointers survive growth of the slot list, since the slots hold shared pointers and the file
// itself does not move.
const ReadFile* FileSession::file(DictionaryId fileSetId, FileKind kind, Status* status) {
  for (const Slot& slot : slots_) {
    if (slot.fileSetId == fileSetId && slot.kind == kind) return slot.file.get();
  }
  Result<std::shared_ptr<const ReadFile>> file = open(fileSetId, kind);
  if (!file) {
    if (status) *status = file.status();
    return nullptr;
  }
  slots_.push_back({fileSetId, kind, std::move(file).value()});
  return slots_.back().file.get();
}

Result<std::shared_ptr<const ReadFile>> FileSession::open(DictionaryId fileSetId, FileKind kind) {
  // An empty folder name marks the session's first open. That open alone calls beginCall, and does
  // so before any file is taken from the kept set.
  bool firstFile = folder_.empty();
  if (firstFile) folder_ = dictionaryFolderString();
  if (kept_) {
    if (firstFile) kept_->beginCall(folder_);
    return kept_->file(fileSetId, kind);
  }
  Result<ReadFile> opened = ReadFile::open(fileSetPathString(folder_, fileSetId, kind));
  if (!opened) return opened.status();
  return std::shared_ptr<const ReadFile>(std::make_shared<ReadFile>(std::move(opened).value()));
}

}  // namespace lexcore
