// Named shared memory, as the device's named file mappings backed by the
// paging file.
//
// On the device, creating a mapping with a name either made a new zeroed block
// or opened the existing one and said so ("it already existed"); a view mapped
// it into the process; the block lived while some process held a handle and
// vanished with the last, crashed processes included. The notebook's
// "wb_share_memory…" blocks and EntryView's process-shared counter rely on all
// three.
//
// Here a block is a file in the runtime folder, mapped shared. Every holder
// keeps a shared lock on it, so a holder that crashed holds nothing: the next
// createOrOpen() finds no live holder, answers "new" and starts from zeros.
// Several SharedMemory objects of one name, in one process or many, see the
// same bytes. Access is not serialised; use a NamedMutex for sequences.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/status.h"

namespace platform {
namespace internal {
class PresenceHold;
}

class SharedMemory {
 public:
  // Creates the block `name` of `size` bytes (zero-filled), or opens it when
  // another holder has it; then maps it read-write. An existing smaller block
  // is grown with zeros to `size`. Names are any non-empty text.
  static Result<SharedMemory> createOrOpen(std::string_view name, size_t size);

  SharedMemory();  // holds nothing
  SharedMemory(SharedMemory&& other) noexcept;
  SharedMemory& operator=(SharedMemory&& other) noexcept;
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;
  ~SharedMemory();  // unmaps and lets go of the block

  // True when another holder had the block when this one was opened.
  bool alreadyExisted() const { return existed_; }
  bool mapped() const { return data_ != nullptr; }
  void* data() const { return data_; }
  size_t size() const { return size_; }
  // Unmaps and lets go now; the last holder's going ends the block.
  void close();

 private:
  SharedMemory(void* data, size_t size, std::unique_ptr<internal::PresenceHold> hold);
  void* data_ = nullptr;
  size_t size_ = 0;
  bool existed_ = false;
  std::unique_ptr<internal::PresenceHold> hold_;
};

}  // namespace platform
