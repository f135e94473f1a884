#include "kept_files.h"

#include <sys/stat.h>

#include <algorithm>

namespace lexcore {

namespace {

enum class Links { kFollow, kNoFollow };

bool lookUp(const std::string& path, Links links, struct stat* info) {
  return (links == Links::kFollow ? ::stat(path.c_str(), info) : ::lstat(path.c_str(), info)) == 0;
}

}  // namespace

void KeptFiles::beginCall(const std::string& folder) {
  if (folder != folder_) {
    kept_.clear();
    watch_.stop();
    folder_ = folder;
  }
  if (kept_.empty()) return;  // nothing to check; opens are fresh
  if (watch_.active()) {
    takeNotices();
  } else {
    // Start the watch first, so that nothing changing after the checks
    // below goes unnoticed; then confirm every file by its path.
    startWatching();
    for (Kept& kept : kept_) kept.watched = false;
  }
  bool watching = watch_.active();
  std::erase_if(kept_, [&](Kept& kept) { return !(watching && kept.watched) && !stillNamed(kept); });
  for (Kept& kept : kept_) kept.file->forgetCachedBlocks();
}

bool KeptFiles::startWatching() {
  struct stat before, after;
  if (!lookUp(folder_, Links::kFollow, &before) || !watch_.start(folder_)) return false;
  // The watch holds the folder its path named when it started; should the
  // path have been moved to another folder meanwhile, do without a watch.
  if (!lookUp(folder_, Links::kFollow, &after) || before.st_dev != after.st_dev || before.st_ino != after.st_ino) {
    watch_.stop();
    return false;
  }
  folderIdentity_ = {after.st_dev, after.st_ino};
  return true;
}

void KeptFiles::takeNotices() {
  FolderWatch::Changes changes = watch_.takeChanges();
  struct stat folder;
  // A folder renamed or replaced above the watched one sends no notice:
  // its path names another folder now.
  bool sameFolder = lookUp(folder_, Links::kFollow, &folder) &&
                    FileIdentity{folder.st_dev, folder.st_ino} == folderIdentity_;
  if (changes.everything || !sameFolder) {
    kept_.clear();
    watch_.stop();
    return;
  }
  for (const std::string& name : changes.names) forget(name);
}

bool KeptFiles::stillNamed(Kept& kept) const {
  std::string path = folder_ + '/' + kept.name;
  struct stat entry;
  if (!lookUp(path, Links::kNoFollow, &entry)) return false;
  kept.watched = S_ISREG(entry.st_mode);
  if (!kept.watched && !lookUp(path, Links::kFollow, &entry)) return false;
  return FileIdentity{entry.st_dev, entry.st_ino} == kept.identity;
}

void KeptFiles::forget(std::string_view name) {
  std::erase_if(kept_, [name](const Kept& kept) { return kept.name == name; });
}

Result<ReadFile*> KeptFiles::file(DictionaryId fileSetId, FileKind kind) {
  for (Kept& kept : kept_) {
    if (kept.fileSetId == fileSetId && kept.kind == kind) return kept.file.get();
  }
  std::string name = fileSetFileName(fileSetId, kind);
  Result<ReadFile> opened = ReadFile::open(folder_ + '/' + name);
  if (!opened) return opened.status();
  auto file = std::make_unique<ReadFile>(std::move(opened).value());
  Result<FileIdentity> identity = file->identity();
  if (!identity) return identity.status();
  ReadFile* result = file.get();
  kept_.push_back({fileSetId, kind, std::move(name), std::move(file), *identity, false});
  return result;
}

}  // namespace lexcore
