#include "folder_watch.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace lexcore {

namespace {

// Entries appearing, disappearing or renamed, and the folder itself moved
// or deleted. Writes into a file are not asked for: a kept descriptor reads
// them like a fresh one.
constexpr uint32_t kWatchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                    IN_MOVE_SELF | IN_ONLYDIR;

// Notices cover only changes made through this machine's kernel: a folder
// on a network or user-space file system can change under the watch
// without a word. Watch only folders on local disk and memory file systems.
bool noticesEveryChange(const std::string& folder) {
  struct statfs system;
  if (::statfs(folder.c_str(), &system) != 0) return false;
  switch (static_cast<unsigned long>(system.f_type)) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool FolderWatch::start(const std::string& folder) {
  stop();
  if (!noticesEveryChange(folder)) return false;
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return false;
  if (::inotify_add_watch(fd_, folder.c_str(), kWatchedEvents) < 0) {
    stop();
    return false;
  }
  return true;
}

void FolderWatch::stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

FolderWatch::Changes FolderWatch::takeChanges() {
  Changes changes;
  alignas(inotify_event) char buffer[4096];
  while (fd_ >= 0) {
    ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // EAGAIN: nothing (more) happened
    for (ssize_t at = 0; at < got;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
        changes.everything = true;
        stop();
      } else if (event.mask & IN_Q_OVERFLOW) {
        changes.everything = true;
      } else if (event.len > 0) {
        const char* name = buffer + at + offsetof(inotify_event, name);
        changes.names.emplace_back(name, ::strnlen(name, event.len));
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
    }
  }
  return changes;
}

}  // namespace lexcore
