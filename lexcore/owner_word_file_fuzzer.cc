// Any bytes as an owner-word file: parsing and the conversion of every entry
// back to stored text must finish without leaving their buffers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "owner_word_file.h"
#include "owner_word_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  // The dictionary is taken from the first section so that entries get parsed.
  uint32_t dictionary = 0x00010301;
  if (size >= 20) dictionary = data[16] | data[17] << 8 | data[18] << 16;
  lexcore::OwnerWordSection section;
  if (lexcore::parseOwnerWordFile(file, dictionary, section) != lexcore::OwnerWordFault::kNone) return 0;
  for (const auto& entry : section.entries) {
    const std::string stored = lexcore::importEntryText(entry.text, dictionary, entry.memo);
    (void)lexcore::exportEntryText(stored, entry.word, dictionary, entry.memo);
  }
  return 0;
}
