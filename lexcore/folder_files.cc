#include "folder_files.h"

#include <sys/stat.h>

#include <algorithm>

namespace lexcore {

namespace {

enum class Links { kFollow, kNoFollow };

bool lookUp(const std::string& path, Links links, struct stat* info) {
  return (links == Links::kFollow ? ::stat(path.c_str(), info) : ::lstat(path.c_str(), info)) == 0;
}

// The sets of the folders used last; older sets live on while a handle
// holds them. Tests open many folders, and each kept set holds open files.
constexpr size_t kRecentFolders = 4;

}  // namespace

std::shared_ptr<FolderFiles> FolderFiles::forFolder(const std::string& folder) {
  static auto* mutex = new std::mutex;  // never destroyed: handles may outlive static destruction
  static auto* recent = new std::vector<std::shared_ptr<FolderFiles>>;  // most recent last
  std::lock_guard<std::mutex> hold(*mutex);
  auto found = std::find_if(recent->begin(), recent->end(), [&](const auto& set) { return set->folder() == folder; });
  if (found != recent->end()) {
    std::rotate(found, found + 1, recent->end());
    return recent->back();
  }
  if (recent->size() >= kRecentFolders) recent->erase(recent->begin());
  recent->push_back(std::make_shared<FolderFiles>(folder));
  return recent->back();
}

void FolderFiles::beginCall() {
  std::lock_guard<std::mutex> hold(mutex_);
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
  for (Kept& kept : kept_) {
    if (!kept.file) continue;
    // A watched file is dropped on any write, so its mapping shows what it
    // holds; any other file may have been written in place since.
    if (watching && kept.watched && (kept.file->mapped() || replaceByMapping(kept))) continue;
    kept.file->forgetCachedBlocks();
  }
}

bool FolderFiles::replaceByMapping(Kept& kept) {
  // A new object, as calls of other threads may be reading the kept one
  // (which they hold until their call ends).
  Result<ReadFile> opened = ReadFile::open(folder_ + '/' + kept.name);
  if (!opened) return false;
  Result<FileIdentity> identity = opened->identity();
  if (!identity || *identity != kept.identity || !opened->map()) return false;
  kept.file = std::make_shared<ReadFile>(std::move(opened).value());
  return true;
}

bool FolderFiles::startWatching() {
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

void FolderFiles::takeNotices() {
  FolderWatch::Changes changes = watch_.takeChanges();
  struct stat folder;
  // A folder renamed or replaced above the watched one sends no notice:
  // its path names another folder now.
  bool sameFolder =
      lookUp(folder_, Links::kFollow, &folder) && FileIdentity{folder.st_dev, folder.st_ino} == folderIdentity_;
  if (changes.everything || !sameFolder) {
    kept_.clear();
    watch_.stop();
    return;
  }
  for (const std::string& name : changes.names) forget(name);
}

bool FolderFiles::stillNamed(Kept& kept) const {
  std::string path = folder_ + '/' + kept.name;
  struct stat entry;
  if (!lookUp(path, Links::kNoFollow, &entry)) return false;
  kept.watched = S_ISREG(entry.st_mode);
  if (!kept.watched && !lookUp(path, Links::kFollow, &entry)) return false;
  return FileIdentity{entry.st_dev, entry.st_ino} == kept.identity;
}

void FolderFiles::forget(std::string_view name) {
  std::erase_if(kept_, [name](const Kept& kept) { return kept.name == name; });
}

Result<std::shared_ptr<const ReadFile>> FolderFiles::file(DictionaryId fileSetId, FileKind kind) {
  std::lock_guard<std::mutex> hold(mutex_);
  for (Kept& kept : kept_) {
    if (kept.fileSetId != fileSetId || kept.kind != kind) continue;
    if (!kept.file) return kept.absence;
    return std::shared_ptr<const ReadFile>(kept.file);
  }
  std::string name = fileSetFileName(fileSetId, kind);
  Result<ReadFile> opened = ReadFile::open(folder_ + '/' + name);
  if (!opened) {
    // Sets lack files of sets never written (a dictionary without user
    // words): while the watch holds, their creation would be noticed, so
    // the absence is kept too rather than looked up at every call.
    if (opened.status().fault() == Fault::kNotFound && watch_.active())
      kept_.push_back({fileSetId, kind, std::move(name), nullptr, opened.status(), {}, true});
    return opened.status();
  }
  auto file = std::make_shared<ReadFile>(std::move(opened).value());
  Result<FileIdentity> identity = file->identity();
  if (!identity) return identity.status();
  kept_.push_back({fileSetId, kind, std::move(name), file, Status(), *identity, false});
  return std::shared_ptr<const ReadFile>(std::move(file));
}

}  // namespace lexcore
