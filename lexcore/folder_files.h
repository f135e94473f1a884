// The files of one dictionary folder kept open for the process, checked at
// the start of each call against the folder's change notices (KeptFiles
// tells the rules). Shared by handles; every member locks.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_id.h"
#include "file_set_paths.h"
#include "folder_watch.h"
#include "read_file.h"
#include "status.h"

namespace lexcore {

class FolderFiles {
 public:
  explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}
  FolderFiles(const FolderFiles&) = delete;
  FolderFiles& operator=(const FolderFiles&) = delete;

  // The set of `folder`, shared with the other handles of the process.
  static std::shared_ptr<FolderFiles> forFolder(const std::string& folder);

  const std::string& folder() const { return folder_; }
  void beginCall();
  Result<std::shared_ptr<const ReadFile>> file(DictionaryId fileSetId, FileKind kind);

 private:
  struct Kept {
    DictionaryId fileSetId;
    FileKind kind;
    std::string name;
    std::shared_ptr<ReadFile> file;  // null: the folder has no such file (absence)
    Status absence;                  // why it could not be opened
    FileIdentity identity;
    bool watched;  // confirmed by its path while the folder was watched
  };

  // Starts the folder watch; false (and no watch) when the folder could not
  // be watched or changed while the watch started.
  bool startWatching();
  void takeNotices();
  // Whether the folder entry still names kept.file; sets kept.watched when
  // the entry is the file itself rather than a link to it.
  bool stillNamed(Kept& kept) const;
  void forget(std::string_view name);
  // Puts a mapping of the same file in kept.file's place; false when the
  // path no longer names it or it cannot be mapped.
  bool replaceByMapping(Kept& kept);

  std::mutex mutex_;
  const std::string folder_;
  FileIdentity folderIdentity_;
  FolderWatch watch_;
  std::vector<Kept> kept_;
};

}  // namespace lexcore
