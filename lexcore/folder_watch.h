// Change notices for one folder (inotify): which of its entries were
// created, deleted or renamed since the last look. One non-blocking read
// answers for every file of the folder, where looking each file's path up
// would cost a system call per file.
#pragma once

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
  bool active() const { return fd_ >= 0; }

  struct Changes {
    bool everything = false;          // notices lost, or the folder itself moved
    std::vector<std::string> names;   // entries created, deleted or renamed
  };
  // What changed since the last call. When `everything` is set because the
  // folder itself was moved or deleted, the watch has stopped.
  Changes takeChanges();

 private:
  int fd_ = -1;
};

}  // namespace lexcore
