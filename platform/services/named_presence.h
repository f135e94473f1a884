// Internal: "does a named object already exist?" across processes.
//
// A named kernel object on the device lived while some process held a handle
// to it and vanished with the last holder, crashed or not. Here every holder
// keeps a shared flock(2) on the object's file in the runtime folder; the host
// drops the lock of a process that ends however it ends. Joining happens under
// an exclusive guard lock, so "no other holder" is decided atomically: the
// joiner tries an exclusive lock on the object file first; if it gets it, no
// one else holds the object and it is new (the caller may reset its content
// while still inside the guard).
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/status.h"

namespace platform::internal {

class PresenceHold {
 public:
  // Joins object `name` of `kind`. `onJoin(fd, existed)` runs inside the
  // guard for every join, so a joiner that finds the object new (existed is
  // false) may reset its backing file before anyone else can join; its
  // failure fails the join.
  static Result<PresenceHold> join(std::string_view kind, std::string_view name,
                                   const std::function<Status(int fd, bool existed)>& onJoin = {});

  PresenceHold() = default;
  PresenceHold(PresenceHold&& other) noexcept;
  PresenceHold& operator=(PresenceHold&& other) noexcept;
  PresenceHold(const PresenceHold&) = delete;
  PresenceHold& operator=(const PresenceHold&) = delete;
  ~PresenceHold();

  bool held() const { return fd_ >= 0; }
  bool alreadyExisted() const { return existed_; }
  int fd() const { return fd_; }
  // Leaves the object; the last holder to leave also removes its file.
  void leave();

 private:
  PresenceHold(int fd, bool existed, std::filesystem::path file, std::filesystem::path guard)
      : fd_(fd), existed_(existed), file_(std::move(file)), guard_(std::move(guard)) {}
  int fd_ = -1;
  bool existed_ = false;
  std::filesystem::path file_;
  std::filesystem::path guard_;
};

}  // namespace platform::internal
