/*
 * Implements byte sources over memory and over an open file, both turning a read that cannot
 * deliver all n bytes into a damaged status.
 */
#include "byte_source.h"

#include <cstring>
#include <system_error>

namespace bookcore {

namespace {
Status pastTheEnd() { return damaged("past the end of the file"); }
}  // namespace

Status MemorySource::readAt(uint64_t offset, void* out, size_t n) const {
  // Testing offset first keeps the subtraction from wrapping, as offset + n could: with 10 bytes,
  // offset 8 and n 3, 3 > 2 is refused.
  if (offset > bytes_.size() || n > bytes_.size() - offset) return pastTheEnd();
  // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
  if (n != 0) std::memcpy(out, bytes_.data() + offset, n);
  return Status();
}

std::unique_ptr<FileSource> FileSource::open(const std::filesystem::path& hostPath) {
  // A device or a pipe would answer reads oddly or block; only plain files are books.
  std::error_code error;
  if (!std::filesystem::is_regular_file(hostPath, error)) return nullptr;
  auto file = platform::File::open(hostPath, platform::FileAccess::kRead);
  if (!file) return nullptr;
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<FileSource>(new FileSource(std::move(file.value())));
}

uint64_t FileSource::size() const { return file_.size().valueOr(0); }

Status FileSource::readAt(uint64_t offset, void* out, size_t n) const {
  auto got = file_.readAt(offset, out, n);
  if (!got) return damaged("unreadable: " + got.status().message());
  return *got == n ? Status() : pastTheEnd();
}

}  // namespace bookcore
