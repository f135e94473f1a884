#include "folder_watch.h"

#include <linux/magic.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>

namespace lexcore {

namespace {

// Entries appearing, disappearing, renamed or written (a write or a
// truncation: kept files are read from mappings of what they held), and
// the folder itself moved or deleted.
constexpr uint32_t kWatchedEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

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
    case TMPFS_MAGIC: return true;
    default: return false;
  }
}

}  // namespace

// What one watch has been told since it last looked.
struct FolderWatch::Subscription {
  int descriptor = -1;  // the kernel's watch of the folder
  bool ended = false;   // the folder went, or notices were lost: `everything`
  Changes changes;
};

namespace {

// The process's one inotify instance, never closed, and the watches on it.
class Notices {
 public:
  static Notices& instance() {
    static auto* notices = [] {
      auto* made = new Notices;  // lives to the end: handles may outlive static destruction
      ::pthread_atfork([] { instance().mutex_.lock(); }, [] { instance().mutex_.unlock(); },
                       [] { instance().leaveParentsInstance(); });
      return made;
    }();
    return *notices;
  }

  std::shared_ptr<FolderWatch::Subscription> subscribe(const std::string& folder) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return nullptr;
    // Notices already queued belong to the watches before this one.
    distribute();
    int descriptor = ::inotify_add_watch(fd_, folder.c_str(), kWatchedEvents);
    if (descriptor < 0) return nullptr;
    auto subscription = std::make_shared<FolderWatch::Subscription>();
    subscription->descriptor = descriptor;
    subscriptions_.push_back(subscription);
    return subscription;
  }

  void unsubscribe(const std::shared_ptr<FolderWatch::Subscription>& subscription) {
    std::lock_guard<std::mutex> hold(mutex_);
    std::erase_if(subscriptions_, [&](const auto& s) { return s == subscription; });
  }

  FolderWatch::Changes take(FolderWatch::Subscription& subscription) {
    std::lock_guard<std::mutex> hold(mutex_);
    distribute();
    FolderWatch::Changes changes = std::move(subscription.changes);
    subscription.changes = {};
    if (subscription.ended) changes.everything = true;
    return changes;
  }

 private:
  // Reads every queued notice and hands it to the watches it concerns.
  // A child of fork shares the parent's instance: what one read, the other
  // would never be told. So the child closes its copy (the parent's stays
  // open) and its watches end, to start again on an instance of its own.
  void leaveParentsInstance() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    for (auto& s : subscriptions_) s->ended = true;
    subscriptions_.clear();
    mutex_.unlock();
  }

  void distribute() {
    alignas(inotify_event) char buffer[4096];
    while (fd_ >= 0) {
      ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;  // EAGAIN: nothing (more) happened
      for (ssize_t at = 0; at < got;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        if (event.mask & IN_Q_OVERFLOW) {
          for (auto& s : subscriptions_) s->changes.everything = true;
        } else {
          deliver(event, buffer + at + offsetof(inotify_event, name));
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
      }
    }
  }

  void deliver(const inotify_event& event, const char* name) {
    bool folderGone = event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT);
    for (auto& s : subscriptions_) {
      if (s->descriptor != event.wd || s->ended) continue;
      if (folderGone) {
        s->ended = true;
      } else if (event.len > 0) {
        s->changes.names.emplace_back(name, ::strnlen(name, event.len));
      }
    }
  }

  std::mutex mutex_;
  int fd_ = -1;
  std::vector<std::shared_ptr<FolderWatch::Subscription>> subscriptions_;
};

}  // namespace

bool FolderWatch::start(const std::string& folder) {
  stop();
  if (!noticesEveryChange(folder)) return false;
  subscription_ = Notices::instance().subscribe(folder);
  return subscription_ != nullptr;
}

void FolderWatch::stop() {
  if (subscription_) Notices::instance().unsubscribe(subscription_);
  subscription_.reset();
}

FolderWatch::Changes FolderWatch::takeChanges() {
  if (!subscription_) return {};
  Changes changes = Notices::instance().take(*subscription_);
  if (subscription_->ended) stop();
  return changes;
}

}  // namespace lexcore
