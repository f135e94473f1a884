// Any bytes as a new-word file: the reader must reject or accept them without
// reading outside the buffer, and every staged record must lie inside it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "new_word_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  lexcore::NewWordImage image;
  if (lexcore::parseNewWordFile(file, image) != lexcore::NewWordFault::kNone) return 0;
  uint32_t count = 0;
  if (lexcore::stagedCount(image, count) != lexcore::NewWordFault::kNone) return 0;
  for (uint32_t i = 0; i < count && i < 4096; ++i) {
    lexcore::StagedRecord record;
    if (lexcore::stagedRecordAt(image, i, record) != lexcore::NewWordFault::kNone) continue;
    if (record.body.data() < file.data() || record.body.data() + record.body.size() > file.data() + size)
      __builtin_trap();
  }
  return 0;
}
