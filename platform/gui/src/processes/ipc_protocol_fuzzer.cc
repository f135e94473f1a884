// Any bytes: the frame decoder gives a frame or nothing; a decoded frame
// encodes back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ipc_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto f = platform::gui::ipc::decode(data, size);
  if (f) {
    std::string again = platform::gui::ipc::encode(*f);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0) std::abort();
  }
  return 0;
}
