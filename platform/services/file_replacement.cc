#include "platform/file_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "fault_hook.h"
#include "platform/file.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Temporaries are hidden and carry the target's name and a prefix of their
// own, so clearing them can never take a file the user put in the folder.
std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".replacing-"; }
constexpr size_t kUniqueSuffixLength = 6;  // mkostemp's XXXXXX

fs::path resolvedTarget(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

Status renameOver(const fs::path& from, const fs::path& to) {
  const internal::WriteVerdict verdict = internal::nextWriteVerdict();
  if (verdict == internal::WriteVerdict::kTearAtPageThenDie) ::kill(::getpid(), SIGKILL);
  if (verdict != internal::WriteVerdict::kProceed)
    return Status(Fault::kInjected, "rename to " + to.string() + " failed by the test hook");
  if (::rename(from.c_str(), to.c_str()) != 0) return Status::fromErrno(errno, "cannot replace " + to.string());
  return Status();
}

Status writeTemporary(const fs::path& target, std::string_view bytes, fs::path& temporary) {
  std::string pattern = (target.parent_path() / (temporaryPrefix(target) + "XXXXXX")).string();
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return Status::fromErrno(errno, "cannot create a file beside " + target.string());
  temporary = pattern;
  struct stat old {};
  const bool keepMode = ::stat(target.c_str(), &old) == 0;
  const int modeSet = keepMode ? fchmod(fd, old.st_mode & 07777) : 0;
  // Blocks taken now rather than at write-back: ext4 writes back at once a
  // file renamed over another while its blocks are still to be allocated,
  // which would cost the rename milliseconds. Where the file system cannot
  // do this, the write allocates as usual.
  if (!bytes.empty()) (void)::fallocate(fd, 0, 0, static_cast<off_t>(bytes.size()));
  ::close(fd);
  if (modeSet != 0) return Status::fromErrno(errno, "cannot set the mode of " + temporary.string());
  Result<File> file = File::open(temporary, FileAccess::kUpdate);
  if (!file.ok()) return file.status();
  return file->writeAt(0, bytes.data(), bytes.size());
}

}  // namespace

Status replaceFileContent(const fs::path& target, std::string_view bytes) {
  const fs::path real = resolvedTarget(target);
  // A file we may not write stays as it is, as it would for a write in place.
  if (::access(real.c_str(), F_OK) == 0 && ::access(real.c_str(), W_OK) != 0)
    return Status(Fault::kAccessDenied, real.string() + " is not writable");
  fs::path temporary;
  Status status = writeTemporary(real, bytes, temporary);
  if (status.ok()) status = renameOver(temporary, real);
  if (!status.ok() && !temporary.empty()) ::unlink(temporary.c_str());
  return status;
}

void removeLeftoverReplacements(const fs::path& target) {
  const fs::path real = resolvedTarget(target);
  const std::string prefix = temporaryPrefix(real);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(real.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + kUniqueSuffixLength && name.starts_with(prefix)) fs::remove(entry.path(), error);
  }
}

}  // namespace platform
