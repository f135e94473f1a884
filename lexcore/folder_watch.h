// Change notices for one folder (inotify): which of its entries were
// created, deleted, renamed or written since the last look. One non-blocking read
// answers for every file of the folder, where looking each file's path up
// would cost a system call per file.
//
// Every watch of the process shares one inotify instance, and a folder once
// watched stays watched: closing an instance (or removing a watch) makes
// the kernel wait for readers of its notices, some 20 ms, and handles come
// and go many times a second (BookCore makes one per call). The notices
// read for one watch are handed to every watch of the same folder. The
// instance is shared under a lock, so watches may live on different
// threads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lexcore {

class FolderWatch {
 public:
  FolderWatch() = default;
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch() { stop(); }

  // Starts watching `folder`, ending any earlier watch. False when the
  // system refuses (its limit of watches reached, no such folder) or when
  // the folder is not on a local file system, whose changes could come
  // from elsewhere unnoticed.
  bool start(const std::string& folder);
  void stop();
  bool active() const { return subscription_ != nullptr; }

  struct Changes {
    bool everything = false;         // notices lost, or the folder itself moved
    std::vector<std::string> names;  // entries created, deleted, renamed or written
  };
  // What changed since the last call. When `everything` is set because the
  // folder itself was moved or deleted, the watch has stopped.
  Changes takeChanges();

  struct Subscription;

 private:
  std::shared_ptr<Subscription> subscription_;
};

}  // namespace lexcore
