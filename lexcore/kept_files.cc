/*
 * Passes each request to the FolderFiles set of the current folder, which beginCall must choose
 * before file can return anything.
 */
#include "kept_files.h"

#include "folder_files.h"

namespace lexcore {

void KeptFiles::beginCall(const std::string& folder) {
  if (!files_ || files_->folder() != folder) files_ = FolderFiles::forFolder(folder);
  files_->beginCall();
}

Result<std::shared_ptr<const ReadFile>> KeptFiles::file(DictionaryId fileSetId, FileKind kind) {
  if (!files_) return Status(Fault::kIo, "kept files used before a call began");
  return files_->file(fileSetId, kind);
}

}  // namespace lexcore
