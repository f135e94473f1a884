#include "platform/shared_memory.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "named_presence.h"

namespace platform {
namespace {

using internal::PresenceHold;

// A new block starts from zeros whatever a crashed holder left in the file.
Status prepareBacking(int fd, bool existed, size_t size) {
  // Cutting to zero and growing again below makes every byte read as zero.
  if (!existed && ftruncate(fd, 0) != 0) return Status::fromErrno(errno, "cannot reset a shared block");
  struct stat info {};
  if (fstat(fd, &info) != 0) return Status::fromErrno(errno, "cannot size a shared block");
  // Only grows the file: shrinking it would make another holder's access beyond the new end raise
  // SIGBUS.
  if (static_cast<uint64_t>(info.st_size) < size && ftruncate(fd, static_cast<off_t>(size)) != 0) {
    return Status::fromErrno(errno, "cannot size a shared block");
  }
  return Status();
}

}  // namespace

Result<SharedMemory> SharedMemory::createOrOpen(std::string_view name, size_t size) {
  if (name.empty()) return Status(Fault::kInvalidArgument, "shared memory needs a name");
  if (size == 0) return Status(Fault::kInvalidArgument, "shared memory needs a size");
  Result<PresenceHold> hold =
      PresenceHold::join("shm", name, [size](int fd, bool existed) { return prepareBacking(fd, existed, size); });
  if (!hold.ok()) return hold.status();
  void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, hold->fd(), 0);
  if (data == MAP_FAILED) return Status::fromErrno(errno, "cannot map shared block " + std::string(name));
  return SharedMemory(data, size, std::make_unique<PresenceHold>(std::move(hold).value()));
}

SharedMemory::SharedMemory() = default;

// existed_ must be initialised before hold_ takes the pointer; the member order in the class
// decides this.
SharedMemory::SharedMemory(void* data, size_t size, std::unique_ptr<PresenceHold> hold)
    : data_(data), size_(size), existed_(hold->alreadyExisted()), hold_(std::move(hold)) {}

SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : data_(other.data_), size_(other.size_), existed_(other.existed_), hold_(std::move(other.hold_)) {
  // A null data_ keeps the moved-from object's close() from unmapping memory it no longer owns.
  other.data_ = nullptr;
  other.size_ = 0;
}

SharedMemory& SharedMemory::operator=(SharedMemory&& other) noexcept {
  if (this != &other) {
    close();
    data_ = other.data_;
    size_ = other.size_;
    existed_ = other.existed_;
    hold_ = std::move(other.hold_);
    other.data_ = nullptr;
    other.size_ = 0;
  }
  return *this;
}

SharedMemory::~SharedMemory() { close(); }

// Can be called again without effect, as the destructor does after an explicit close. The mapping
// goes before the hold, so the block is never mapped without one.
void SharedMemory::close() {
  if (data_ != nullptr) munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
  hold_.reset();
}

}  // namespace platform
