// An exclusive advisory lock that serialises writers across processes.
//
// On the device, writers were serialised by the kernel's share modes and by
// named mutexes. Here a FileLock holds an exclusive flock(2) on a lock file in
// the runtime folder, named after the absolute path it guards, so it can be
// taken before the guarded file is opened, created, truncated or replaced by a
// rename. Every process and every FileLock object competes for it, including
// two in the same process. It is not recursive: a thread asking again for a
// lock it holds gets kInvalidArgument at once rather than waiting for itself.
// The host drops the lock when the process ends however it ends.
//
// Only cooperating code is held off: readers that do not lock still read.
#pragma once

#include <filesystem>
#include <string>

#include "platform/status.h"

namespace platform {

enum class LockWait { kBlock, kTryOnce };

class FileLock {
 public:
  // Locks the name `guarded` (need not exist). kTryOnce fails with kBusy when
  // another holder has it.
  static Result<FileLock> acquire(const std::filesystem::path& guarded, LockWait wait = LockWait::kBlock);

  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();  // releases

  bool held() const { return fd_ >= 0; }
  void release();

 private:
  FileLock(int fd, std::string key) : fd_(fd), key_(std::move(key)) {}
  int fd_ = -1;
  std::string key_;
};

}  // namespace platform
