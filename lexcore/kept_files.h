// Read files the dictionary handles of a process keep open from one call to
// the next, shared by every handle reading the same folder.
//
// Opening a file costs more than everything else a step to the next word
// does, and BookCore makes a new handle for every call; so the files a
// handle reads are kept, once for the process, in the set of their folder
// (a few recently used folders are kept; the rest go with their last
// handle). Callers may still write, replace or delete the files between
// calls; each call must read what the paths name at that moment. So at the
// start of every call the kept files are checked, cheaply: the dictionary
// folder is watched for entries created, deleted, renamed or written
// (FolderWatch), and a file named in such a notice is closed and opened
// again when next used. A file is confirmed by its own path once, at the
// first call after it was opened; from then on, while the watch holds, it
// is mapped (ReadFile::map) and a warm call reads it from memory. A file
// reached through a symbolic link (whose target the watch cannot see), and
// every file when the folder cannot be watched (FolderWatch::start), is
// checked by its path at every call and read with system calls, its block
// cache emptied at each call (a write in place would go unseen).
//
// Thread-safe: the set of a folder is locked while a call checks it or
// takes a file, and a call holds the files it took (FileSession) should
// another drop them meanwhile.
#pragma once

#include <memory>
#include <string>

#include "dictionary_id.h"
#include "file_set_paths.h"
#include "read_file.h"
#include "status.h"

namespace lexcore {

class FolderFiles;

class KeptFiles {
 public:
  KeptFiles() = default;
  KeptFiles(const KeptFiles&) = delete;
  KeptFiles& operator=(const KeptFiles&) = delete;

  // Brings the kept files of `folder` up to date at the start of a call:
  // drops each one whose path no longer names it or that was written.
  void beginCall(const std::string& folder);

  // The file of `fileSetId` and `kind` in this call's folder, kept or
  // opened now.
  Result<std::shared_ptr<const ReadFile>> file(DictionaryId fileSetId, FileKind kind);

 private:
  std::shared_ptr<FolderFiles> files_;
};

}  // namespace lexcore
