/*
 * Maps object names to files in the runtime folder and opens them, with an exclusive lock if
 * asked. Callers get a path from runtimeObjectPath and pass it to one of the open functions; the
 * returned descriptor is theirs to close, which also ends the lock.
 */
#include "runtime_object.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/folders.h"

namespace platform::internal {
namespace {

constexpr size_t kMaxEncodedName = 180;  // well inside NAME_MAX with kind and hash

bool keptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string encodedName(std::string_view name) {
  std::string encoded;
  for (unsigned char c : name) {
    if (keptAsIs(c)) {
      encoded.push_back(static_cast<char>(c));
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  if (encoded.size() > kMaxEncodedName) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "~%016llx", static_cast<unsigned long long>(stableHash(name)));
    // Gives 180 + 17 = 197 characters. The "~" is otherwise written as %7E, so a cut name cannot
    // equal an uncut one.
    encoded.resize(kMaxEncodedName);
    encoded += suffix;
  }
  return encoded;
}

}  // namespace

uint64_t stableHash(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  // Changing this loop would give long names new files, and processes using the old result would
  // no longer meet them.
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

Result<std::filesystem::path> runtimeObjectPath(std::string_view kind, std::string_view name) {
  Result<std::filesystem::path> folder = runtimeFolder();
  if (!folder.ok()) return folder.status();
  // A dot inside the name becomes %2E, so the first part cannot be confused with it.
  return *folder / (std::string(kind) + "." + encodedName(name));
}

Result<int> openRuntimeFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Status::fromErrno(errno, "cannot open " + path.string());
  struct stat info {};
  // A second name means a hard link someone planted: its other name may be a
  // file of the user's that resetting a block would empty.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() || info.st_nlink != 1) {
    ::close(fd);
    return Status(Fault::kAccessDenied, path.string() + " is not a private file of this user");
  }
  return fd;
}

int flockRetrying(int fd, int operation) {
  int result;
  do {
    result = flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

Result<int> openLockedRuntimeFile(const std::filesystem::path& path, bool wait, const std::string& what) {
  Result<int> fd = openRuntimeFile(path);
  if (!fd.ok()) return fd.status();
  if (flockRetrying(*fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
    // Saved first because close() may overwrite errno.
    const int err = errno;
    ::close(*fd);
    if (err == EWOULDBLOCK) return Status(Fault::kBusy, what + " is held elsewhere");
    return Status::fromErrno(err, "cannot lock " + what);
  }
  return fd;
}

}  // namespace platform::internal
