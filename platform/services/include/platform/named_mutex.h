// Named mutexes across processes.
//
// On the device, creating a mutex with a name gave a handle and said whether
// the name already existed; the single-instance start of WordSeek and
// WordBook rests on that answer, and the object went away with its last
// holder, however that process ended. Waiting on the mutex serialised
// sequences between processes (the image-store counter).
//
// Here a NamedMutex holds a shared lock on the name's file in the runtime
// folder for its whole life (the "exists" part), and lock() takes an
// exclusive lock on a second file (the "owned" part). Both vanish with the
// process. Unlike the device's mutex, ownership is not recursive: a thread
// that owns the mutex (through any NamedMutex of that name) and asks again
// gets kInvalidArgument at once instead of waiting for itself.
#pragma once

#include <memory>
#include <string_view>

#include "platform/status.h"

namespace platform {
namespace internal {
class PresenceHold;
}

class NamedMutex {
 public:
  // Creates or opens the mutex `name` (any non-empty text). Not owned.
  static Result<NamedMutex> create(std::string_view name);

  NamedMutex();
  NamedMutex(NamedMutex&& other) noexcept;
  NamedMutex& operator=(NamedMutex&& other) noexcept;
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;
  ~NamedMutex();  // unlocks if owned, lets go of the name

  // True when another holder had the name when this one was created.
  bool alreadyExisted() const { return existed_; }

  // Waits until this holder owns the mutex.
  Status lock();
  // Owns it if free now; kBusy otherwise.
  Status tryLock();
  void unlock();
  bool owned() const { return ownerFd_ >= 0; }

 private:
  Status takeOwnership(bool wait);
  std::unique_ptr<internal::PresenceHold> hold_;
  bool existed_ = false;
  std::string ownerFile_;
  int ownerFd_ = -1;
};

// Owns a NamedMutex for one scope.
class NamedMutexLock {
 public:
  explicit NamedMutexLock(NamedMutex& mutex) : mutex_(mutex), status_(mutex.lock()) {}
  ~NamedMutexLock() {
    if (status_.ok()) mutex_.unlock();
  }
  NamedMutexLock(const NamedMutexLock&) = delete;
  NamedMutexLock& operator=(const NamedMutexLock&) = delete;
  const Status& status() const { return status_; }

 private:
  NamedMutex& mutex_;
  Status status_;
};

}  // namespace platform
