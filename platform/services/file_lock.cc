/*
 * Guards a file by locking a separate runtime file whose name derives from the guarded path, so
 * the guarded file need not exist or be opened. acquire builds the key, checks this thread's held
 * locks, opens the lock file and records it; release undoes the last two.
 */
#include "platform/file_lock.h"

#include <unistd.h>

#include "held_locks.h"
#include "runtime_object.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The same file reached by two spellings must map to one lock.
std::string lockKey(const fs::path& guarded) {
  // weakly_canonical resolves links in the existing part of the path; if it fails, the key falls
  // back to purely textual normalisation.
  std::error_code error;
  fs::path absolute = fs::weakly_canonical(fs::absolute(guarded, error), error);
  if (error) absolute = fs::absolute(guarded, error).lexically_normal();
  return absolute.string();
}

}  // namespace

Result<FileLock> FileLock::acquire(const fs::path& guarded, LockWait wait) {
  if (guarded.empty()) return Status(Fault::kInvalidArgument, "lock for an empty file name");
  const std::string key = lockKey(guarded);
  // Readable prefix for people looking at the folder, hash for uniqueness.
  std::string name = fs::path(key).filename().string().substr(0, 40) + "-" + std::to_string(internal::stableHash(key));
  Result<fs::path> lockPath = internal::runtimeObjectPath("lock", name);
  if (!lockPath.ok()) return lockPath.status();
  // Must come before the open: a blocking request for a lock this thread already holds would wait
  // for itself.
  if (Status mine = internal::checkNotHeldByThisThread(lockPath->string()); !mine.ok()) return mine;
  Result<int> fd = internal::openLockedRuntimeFile(*lockPath, wait == LockWait::kBlock, "lock on " + key);
  if (!fd.ok()) return fd.status();
  internal::noteHeld(lockPath->string());
  return FileLock(*fd, lockPath->string());
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_), key_(std::move(other.key_)) { other.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    key_ = std::move(other.key_);
    other.fd_ = -1;
  }
  return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
  // Makes release repeatable and harmless on a moved-from lock, whose record now belongs to the
  // new owner.
  if (fd_ < 0) return;
  ::close(fd_);  // closing the descriptor drops the flock
  internal::noteReleased(key_);
  fd_ = -1;
}

}  // namespace platform
