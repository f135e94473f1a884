// Read files a dictionary handle keeps open from one call to the next.
//
// Opening a file costs more than everything else a step to the next word
// does, so a handle keeps the files it reads. Callers may still replace or
// delete the files between calls; each call must read the files the paths
// name at that moment. So at the start of every call the kept files are
// checked, cheaply: the dictionary folder is watched for entries created,
// deleted or renamed (FolderWatch), and a file named in such a notice is
// closed and opened again when next used. A file is confirmed by its own
// path once, at the first call after it was opened; a file reached through
// a symbolic link (whose target the watch cannot see), and every file when
// the folder cannot be watched (FolderWatch::start), is checked by its path
// at every call. Writes
// in place need no check: a kept descriptor reads them like a fresh one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_id.h"
#include "file_set_paths.h"
#include "folder_watch.h"
#include "read_file.h"
#include "status.h"

namespace lexcore {

class KeptFiles {
 public:
  KeptFiles() = default;
  KeptFiles(const KeptFiles&) = delete;
  KeptFiles& operator=(const KeptFiles&) = delete;

  // Brings the kept files up to date at the start of a call reading from
  // `folder`: drops each one its path no longer names, and empties the
  // block caches of the others (the files may have been written since).
  void beginCall(const std::string& folder);

  // The file of `fileSetId` and `kind` in this call's folder, kept or
  // opened now. The pointer lives until the next beginCall.
  Result<ReadFile*> file(DictionaryId fileSetId, FileKind kind);

 private:
  struct Kept {
    DictionaryId fileSetId;
    FileKind kind;
    std::string name;
    std::unique_ptr<ReadFile> file;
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

  std::string folder_;
  FileIdentity folderIdentity_;
  FolderWatch watch_;
  std::vector<Kept> kept_;
};

}  // namespace lexcore
