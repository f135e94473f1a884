/*
 * Provides a mutex known by name across processes, built from two separate files. Creating it
 * joins a presence hold, which tells whether anyone else already has the object; owning it means
 * keeping an exclusively locked descriptor on the owner file. Closing that descriptor releases
 * ownership, so a process that dies lets go as well.
 */
#include "platform/named_mutex.h"

#include <unistd.h>

#include "held_locks.h"
#include "named_presence.h"
#include "runtime_object.h"

namespace platform {

using internal::PresenceHold;

Result<NamedMutex> NamedMutex::create(std::string_view name) {
  if (name.empty()) return Status(Fault::kInvalidArgument, "a named mutex needs a name");
  Result<std::filesystem::path> ownerFile = internal::runtimeObjectPath("mutex-owner", name);
  if (!ownerFile.ok()) return ownerFile.status();
  Result<PresenceHold> hold = PresenceHold::join("mutex", name);
  if (!hold.ok()) return hold.status();
  NamedMutex mutex;
  // Read before the hold is moved into the mutex on the next line.
  mutex.existed_ = hold->alreadyExisted();
  mutex.hold_ = std::make_unique<PresenceHold>(std::move(hold).value());
  mutex.ownerFile_ = ownerFile->string();
  return mutex;
}

NamedMutex::NamedMutex() = default;

NamedMutex::NamedMutex(NamedMutex&& other) noexcept
    : hold_(std::move(other.hold_)),
      existed_(other.existed_),
      ownerFile_(std::move(other.ownerFile_)),
      ownerFd_(other.ownerFd_) {
  other.ownerFd_ = -1;
}

NamedMutex& NamedMutex::operator=(NamedMutex&& other) noexcept {
  if (this != &other) {
    // Ownership must end while ownerFile_ still names the old mutex, since the release note is
    // keyed by that path.
    unlock();
    hold_ = std::move(other.hold_);
    existed_ = other.existed_;
    ownerFile_ = std::move(other.ownerFile_);
    ownerFd_ = other.ownerFd_;
    other.ownerFd_ = -1;
  }
  return *this;
}

NamedMutex::~NamedMutex() { unlock(); }

Status NamedMutex::lock() { return takeOwnership(true); }

Status NamedMutex::tryLock() { return takeOwnership(false); }

Status NamedMutex::takeOwnership(bool wait) {
  if (!hold_) return Status(Fault::kInvalidArgument, "lock of a mutex that was never created");
  if (ownerFd_ >= 0) return Status(Fault::kInvalidArgument, "mutex already owned by this holder");
  // Catches a second holder in the same thread, where a waiting lock would block on itself
  // forever.
  if (Status mine = internal::checkNotHeldByThisThread(ownerFile_); !mine.ok()) return mine;
  // A descriptor of our own per ownership, so two holders in one process
  // exclude each other too.
  Result<int> fd = internal::openLockedRuntimeFile(ownerFile_, wait, "mutex " + ownerFile_);
  if (!fd.ok()) return fd.status();
  ownerFd_ = *fd;
  // Noted only once the lock is really held; unlock makes the matching release.
  internal::noteHeld(ownerFile_);
  return Status();
}

void NamedMutex::unlock() {
  if (ownerFd_ < 0) return;
  ::close(ownerFd_);
  internal::noteReleased(ownerFile_);
  ownerFd_ = -1;
}

}  // namespace platform
