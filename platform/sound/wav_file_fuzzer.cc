// Feeds arbitrary bytes to the WAV reader; the samples it returns must lie
// inside the input and hold whole frames.
#include <cstdlib>

#include "platform/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = platform::sound::readWav({data, size});
  if (image.ok()) {
    if (image.samples.data() < data || image.samples.data() + image.samples.size() > data + size) std::abort();
    if (image.samples.size() % std::size_t(image.format.frameBytes()) != 0) std::abort();
    (void)image.durationMs();
  }
  return 0;
}
