// Any bytes as a chunked data file: reading, rewriting and freeing records at
// fuzzed offsets must finish, stay inside the file, and leave a store whose
// rewritten record reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chunk_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // First byte: which chunk to work on; the rest is the file.
  const uint32_t first = 4 + 256u * (data[0] % 16);
  lexcore::MemoryStoreFile file(std::vector<unsigned char>(data + 1, data + size));
  lexcore::ChunkStore store(file);
  std::string text;
  (void)store.read(first, text);
  std::vector<uint32_t> free_chunks;
  (void)store.freeList(free_chunks);
  const std::string replacement(300 + data[0], 'r');
  if (store.rewrite(first, replacement) == lexcore::ChunkFault::kNone) {
    if (store.read(first, text) != lexcore::ChunkFault::kNone || text != replacement) __builtin_trap();
  }
  uint32_t added = 0;
  if (store.write("added", added) == lexcore::ChunkFault::kNone) {
    if (store.read(added, text) != lexcore::ChunkFault::kNone || text != "added") __builtin_trap();
  }
  (void)store.free(first);
  return 0;
}
