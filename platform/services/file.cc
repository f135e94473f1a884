/*
 * Wraps a POSIX descriptor in a movable File that owns it, with positioned calls underneath and a
 * file pointer kept in memory on top. read and write pass position_ to readAt and writeAt and
 * advance it only on success, so the kernel's own offset plays no part. writeAt and truncate first
 * ask the write-fault hook for a verdict, which lets a test make a chosen call fail, tear or kill
 * the process. open admits regular files only, and readWholeFile and removeFile work from a path
 * alone.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "fault_hook.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

int openFlags(FileAccess access) {
  switch (access) {
    case FileAccess::kRead: return O_RDONLY;
    case FileAccess::kUpdate: return O_RDWR;
    case FileAccess::kCreateOrTruncate: return O_RDWR | O_CREAT | O_TRUNC;
    case FileAccess::kOpenOrCreate: return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

Status injectedFailure(const fs::path& path) {
  return Status(Fault::kInjected, "write to " + path.string() + " failed by the test hook");
}

// Compares by subtraction because offset + size could wrap round in 64 bits. At offset == limit a
// size of 0 fits and a size of 1 does not, since 1 > limit - offset.
bool offsetFits(uint64_t offset, size_t size) {
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<off_t>::max());
  return offset <= limit && size <= limit - offset;
}

// pwrite may store fewer bytes than asked, so the loop advances all three cursors and goes on. An
// error part-way leaves the earlier pieces in the file.
Status writeFully(int fd, uint64_t offset, const unsigned char* bytes, size_t size, const fs::path& path) {
  while (size > 0) {
    ssize_t written = pwrite(fd, bytes, size, static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR) continue;
      return Status::fromErrno(errno, "cannot write " + path.string());
    }
    bytes += written;
    size -= static_cast<size_t>(written);
    offset += static_cast<uint64_t>(written);
  }
  return Status();
}

}  // namespace

Result<File> File::open(const fs::path& path, FileAccess access) {
  if (path.empty()) return Status(Fault::kInvalidArgument, "empty file name");
  // Non-blocking only while opening: a pipe opened for reading would
  // otherwise wait for a writer before we could see it is no plain file.
  int fd = ::open(path.c_str(), openFlags(access) | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return Status::fromErrno(errno, "cannot open " + path.string());
  struct stat info {};
  // The type is checked on the open descriptor, not the path, so the file judged is the one that
  // will be used even if the name is changed meanwhile.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Status(Fault::kInvalidArgument, path.string() + " is not a plain file");
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    // close may overwrite errno, so the cause is saved first.
    const int err = errno;
    ::close(fd);
    return Status::fromErrno(err, "cannot open " + path.string());
  }
  return File(fd, path);
}

File::File(File&& other) noexcept : fd_(other.fd_), position_(other.position_), path_(std::move(other.path_)) {
  // Marks the source as closed; otherwise both destructors would close the same descriptor number.
  other.fd_ = -1;
}

File& File::operator=(File&& other) noexcept {
  // Without this test, assigning a File to itself would close its descriptor and lose it.
  if (this != &other) {
    close();
    fd_ = other.fd_;
    position_ = other.position_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

File::~File() { close(); }

void File::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  position_ = 0;
}

// Repeats pread until the buffer is full or the file ends, so a successful count below size means
// end of file. A read starting past the end returns 0, not an error.
Result<size_t> File::readAt(uint64_t offset, void* buffer, size_t size) const {
  if (fd_ < 0) return Status(Fault::kInvalidArgument, "read from a closed file");
  if (!offsetFits(offset, size)) return Status(Fault::kInvalidArgument, "read beyond the largest file offset");
  auto* bytes = static_cast<unsigned char*>(buffer);
  size_t total = 0;
  while (total < size) {
    ssize_t got = pread(fd_, bytes + total, size - total, static_cast<off_t>(offset + total));
    if (got < 0) {
      if (errno == EINTR) continue;
      return Status::fromErrno(errno, "cannot read " + path_.string());
    }
    if (got == 0) break;  // end of file
    total += static_cast<size_t>(got);
  }
  return total;
}

Status File::writeAt(uint64_t offset, const void* data, size_t size) {
  if (fd_ < 0) return Status(Fault::kInvalidArgument, "write to a closed file");
  if (!offsetFits(offset, size)) return Status(Fault::kInvalidArgument, "write beyond the largest file offset");
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Asked after the argument checks, so a refused call is not counted, and once per call however
  // many pwrite calls follow.
  const internal::WriteVerdict verdict = internal::nextWriteVerdict();
  switch (verdict) {
    case internal::WriteVerdict::kProceed: return writeFully(fd_, offset, bytes, size, path_);
    case internal::WriteVerdict::kFail: return injectedFailure(path_);
    // Stores the first half, rounded down: 4 bytes leave 2, and 1 byte leaves none.
    case internal::WriteVerdict::kTear:
      (void)writeFully(fd_, offset, bytes, size / 2, path_);
      return injectedFailure(path_);
    case internal::WriteVerdict::kTearAtPage:
    case internal::WriteVerdict::kTearAtPageThenDie: {
      const uint64_t kept = internal::bytesBeforeLastPageBoundary(offset, size);
      (void)writeFully(fd_, offset, bytes, static_cast<size_t>(kept), path_);
      // The kept bytes are written before this. SIGKILL cannot be caught, so no destructor or
      // cleanup runs, as in a real crash.
      if (verdict == internal::WriteVerdict::kTearAtPageThenDie) ::kill(::getpid(), SIGKILL);
      return injectedFailure(path_);
    }
  }
  return injectedFailure(path_);
}

Result<size_t> File::read(void* buffer, size_t size) {
  Result<size_t> got = readAt(position_, buffer, size);
  if (got.ok()) position_ += *got;
  return got;
}

Status File::write(const void* data, size_t size) {
  Status status = writeAt(position_, data, size);
  // After a failure the pointer stays put, even if some bytes reached the file, so a retry
  // overwrites the same range.
  if (status.ok()) position_ += size;
  return status;
}

// Moving past the end is allowed and does not change the file until a write or setEnd follows.
Status File::seek(uint64_t offset) {
  if (fd_ < 0) return Status(Fault::kInvalidArgument, "seek in a closed file");
  if (!offsetFits(offset, 0)) return Status(Fault::kInvalidArgument, "seek beyond the largest file offset");
  position_ = offset;
  return Status();
}

Result<uint64_t> File::size() const {
  if (fd_ < 0) return Status(Fault::kInvalidArgument, "size of a closed file");
  struct stat info {};
  if (fstat(fd_, &info) != 0) return Status::fromErrno(errno, "cannot read the size of " + path_.string());
  return static_cast<uint64_t>(info.st_size);
}

Status File::setEnd() { return truncate(position_); }

Status File::truncate(uint64_t length) {
  if (fd_ < 0) return Status(Fault::kInvalidArgument, "truncate a closed file");
  if (!offsetFits(length, 0)) return Status(Fault::kInvalidArgument, "length beyond the largest file offset");
  // A length change counts as a write-class call but has no half-done form, so both plain tear
  // verdicts fail it with the length untouched.
  const internal::WriteVerdict verdict = internal::nextWriteVerdict();
  if (verdict == internal::WriteVerdict::kTearAtPageThenDie) ::kill(::getpid(), SIGKILL);
  if (verdict != internal::WriteVerdict::kProceed) return injectedFailure(path_);
  while (ftruncate(fd_, static_cast<off_t>(length)) != 0) {
    if (errno != EINTR) return Status::fromErrno(errno, "cannot set the end of " + path_.string());
  }
  return Status();
}

Status File::sync() {
  if (fd_ < 0) return Status(Fault::kInvalidArgument, "sync a closed file");
  if (fsync(fd_) != 0) return Status::fromErrno(errno, "cannot sync " + path_.string());
  return Status();
}

Result<std::string> readWholeFile(const fs::path& path) {
  Result<File> file = File::open(path, FileAccess::kRead);
  if (!file.ok()) return file.status();
  std::string content;
  char chunk[8192];
  // Reads until a zero count instead of relying on a size taken beforehand, so a file that grows
  // or shrinks meanwhile does not break the loop.
  for (;;) {
    Result<size_t> got = file->read(chunk, sizeof chunk);
    if (!got.ok()) return got.status();
    if (*got == 0) break;
    content.append(chunk, *got);
  }
  return content;
}

Status removeFile(const fs::path& path) {
  if (path.empty()) return Status(Fault::kInvalidArgument, "empty file name");
  struct stat info {};
  // lstat does not follow links, so a link to a folder is removed as a link and its target is left
  // alone.
  if (lstat(path.c_str(), &info) != 0) return Status::fromErrno(errno, "cannot delete " + path.string());
  if (S_ISDIR(info.st_mode)) return Status(Fault::kInvalidArgument, path.string() + " is a folder, not a file");
  if (::unlink(path.c_str()) != 0) return Status::fromErrno(errno, "cannot delete " + path.string());
  return Status();
}

}  // namespace platform
