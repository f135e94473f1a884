#include "named_presence.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "runtime_object.h"

namespace platform::internal {
namespace fs = std::filesystem;

namespace {

// Exclusive hold of a guard file for the life of the object.
class Guard {
 public:
  static Result<Guard> take(const fs::path& path) {
    Result<int> fd = openLockedRuntimeFile(path, true, path.string());
    if (!fd.ok()) return fd.status();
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
  // An exclusive lock we can take means no one else holds the object.
  bool existed = false;
  Result<int> fd = openLockedRuntimeFile(*file, false, file->string());
  if (fd.fault() == Fault::kBusy) {
    existed = true;
    fd = openRuntimeFile(*file);
  }
  if (!fd.ok()) return fd.status();
  // Other holders only ever hold shared locks outside the guard, so this
  // cannot wait; converting from exclusive is fine for the same reason.
  Status joined;
  if (flockRetrying(*fd, LOCK_SH) != 0) joined = Status::fromErrno(errno, "cannot lock " + file->string());
  if (joined.ok() && onJoin) joined = onJoin(*fd, existed);
  if (!joined.ok()) {
    ::close(*fd);
    return joined;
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
    if (flockRetrying(fd_, LOCK_EX | LOCK_NB) == 0) ::unlink(file_.c_str());
  }
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform::internal
