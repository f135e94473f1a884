#include "named_presence.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "runtime_object.h"

namespace platform::internal {
namespace fs = std::filesystem;

namespace {

int lockRetrying(int fd, int operation) {
  int result;
  do {
    result = flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

// Exclusive hold of a guard file for the life of the object.
class Guard {
 public:
  static Result<Guard> take(const fs::path& path) {
    Result<int> fd = openRuntimeFile(path);
    if (!fd.ok()) return fd.status();
    if (lockRetrying(*fd, LOCK_EX) != 0) {
      const int err = errno;
      ::close(*fd);
      return Status::fromErrno(err, "cannot lock " + path.string());
    }
    return Guard(*fd);
  }
  Guard(Guard&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Guard& operator=(Guard&&) = delete;
  ~Guard() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  explicit Guard(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace

Result<PresenceHold> PresenceHold::join(std::string_view kind, std::string_view name,
                                        const std::function<Status(int fd, bool existed)>& onJoin) {
  Result<fs::path> file = runtimeObjectPath(kind, name);
  if (!file.ok()) return file.status();
  const fs::path guardPath = file->string() + ".guard";
  Result<Guard> guard = Guard::take(guardPath);
  if (!guard.ok()) return guard.status();
  Result<int> fd = openRuntimeFile(*file);
  if (!fd.ok()) return fd.status();
  bool existed = false;
  if (lockRetrying(*fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      const int err = errno;
      ::close(*fd);
      return Status::fromErrno(err, "cannot lock " + file->string());
    }
    existed = true;
  }
  // Other holders only ever hold shared locks outside the guard, so this
  // cannot wait; converting from exclusive is fine for the same reason.
  if (lockRetrying(*fd, LOCK_SH) != 0) {
    const int err = errno;
    ::close(*fd);
    return Status::fromErrno(err, "cannot lock " + file->string());
  }
  if (onJoin) {
    if (Status status = onJoin(*fd, existed); !status.ok()) {
      ::close(*fd);
      return status;
    }
  }
  return PresenceHold(*fd, existed, *file, guardPath);
}

PresenceHold::PresenceHold(PresenceHold&& other) noexcept
    : fd_(other.fd_), existed_(other.existed_), file_(std::move(other.file_)), guard_(std::move(other.guard_)) {
  other.fd_ = -1;
}

PresenceHold& PresenceHold::operator=(PresenceHold&& other) noexcept {
  if (this != &other) {
    leave();
    fd_ = other.fd_;
    existed_ = other.existed_;
    file_ = std::move(other.file_);
    guard_ = std::move(other.guard_);
    other.fd_ = -1;
  }
  return *this;
}

PresenceHold::~PresenceHold() { leave(); }

void PresenceHold::leave() {
  if (fd_ < 0) return;
  // Inside the guard no one is joining; if our lock can become exclusive we
  // are the last holder and the file can go. The guard file stays: removing
  // it could let two joiners lock different files of one name.
  if (Result<Guard> guard = Guard::take(guard_); guard.ok()) {
    if (lockRetrying(fd_, LOCK_EX | LOCK_NB) == 0) ::unlink(file_.c_str());
  }
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform::internal
