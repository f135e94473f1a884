// Fuzzes the memo file parser of the BookMemo stand-in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "memo_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto memos = bookmemo::MemoFile::parse(std::string(reinterpret_cast<const char*>(data), size));
  for (uint32_t page : {0u, 1u, 2u, 4294967295u}) (void)memos.memo(page);
  return 0;
}
