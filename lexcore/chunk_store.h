// The chunked record store of the user-word and memo sets.
//
// Layout of a set's ".dat": a u32 free-list head at offset 0, then 256-byte
// chunks from offset 4. A chunk is a u32 link (next chunk of its chain, 0 in
// the last) and 252 data bytes. A record is a chain whose data bytes hold a
// u32 text length L and then the L text bytes; the record's offset is that of
// its first chunk. Free chunks are chained from the head through their links.
//
// Promise for any bytes on disk: the store never reads or writes outside the
// file it was given, never loops forever and never trusts a length it cannot
// back with chunks. A damaged chain is reported as a fault, not followed.
//
// Update order: a new or rewritten record is fully written before anything
// that names it changes (its first chunk is written last, in one write), and
// a chain is handed to the free list only after its owner let go of it. A
// failure part-way therefore leaves at worst unreachable chunks (lost space),
// never a record that reads back as a mixture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunk_store_file.h"

namespace lexcore {

enum class ChunkFault {
  kNone,
  kIo,               // a read, write, seek or resize failed
  kEmptyFile,        // the data file lacks even its free-list head
  kOffsetOutside,    // a chunk offset or link points outside the file or between chunks
  kCycle,            // a chain or the free list runs longer than the file has chunks
  kLengthPastChain,  // the stored text length needs more chunks than its chain has
  kAlreadyFree,      // a chunk of the chain to free is already on the free list
  kFull,             // the record would start beyond the 24-bit offset range
};

const char* chunkFaultName(ChunkFault fault);

class ChunkStore {
 public:
  static constexpr uint32_t kChunkSize = 256;
  static constexpr uint32_t kFirstChunk = 4;
  static constexpr uint32_t kFirstTextBytes = 248;
  static constexpr uint32_t kMoreTextBytes = 252;
  // Index entries keep record offsets in 24 bits; the store does not grow past it.
  static constexpr uint64_t kMaxFileSize = 1u << 24;

  // The file must stay open and unchanged by others for the store's lifetime.
  explicit ChunkStore(StoreFile& file) : file_(file) {}

  // Number of chunks a text of `length` bytes occupies.
  static uint32_t chunksFor(uint64_t length);

  // Reads the whole text of the record starting at `first`.
  ChunkFault read(uint32_t first, std::string& text);
  // Writes `text` as a new record (free chunks first, then appended ones)
  // and sets `first` to its first chunk.
  ChunkFault write(std::string_view text, uint32_t& first);
  // Replaces the text of the record at `first`; `first` stays its offset.
  ChunkFault rewrite(uint32_t first, std::string_view text);
  // Puts the chain at `first` on the end of the free list. A chain whose
  // first chunk is already free succeeds without change.
  ChunkFault free(uint32_t first);
  // What free() would report, without writing: callers check before they
  // let go of a record, so a damaged chain or free list fails early.
  ChunkFault checkFree(uint32_t first);

  // Offsets of the free chunks, head first (for tests and checks).
  ChunkFault freeList(std::vector<uint32_t>& chunks);

 private:
  struct Geometry {
    uint64_t size = 0;        // file size
    uint64_t end = 0;         // where the next appended chunk goes
    uint32_t max_chunks = 0;  // bound for every walk
  };
  ChunkFault measure(Geometry& g);
  bool isChunk(const Geometry& g, uint64_t offset) const;
  // Follows links from `first` until link 0.
  ChunkFault walkChain(const Geometry& g, uint32_t first, std::vector<uint32_t>& chunks);
  // Chunks of the record at `first` that hold its text, with the text length.
  ChunkFault recordChain(const Geometry& g, uint32_t first, std::vector<uint32_t>& chunks, uint32_t& length);
  // Takes `count` chunks from the free list, then by appending.
  ChunkFault allocate(Geometry& g, uint32_t count, std::vector<uint32_t>& chunks, uint32_t& new_head, bool& appended);
  // Writes the text piece of chunk `k` of a chain with its link.
  ChunkFault writeChunk(uint32_t offset, uint32_t link, uint32_t k, std::string_view text);
  ChunkFault finish(Geometry& g, uint32_t old_head, uint32_t new_head, bool appended);
  ChunkFault planFree(uint32_t first, uint64_t& link_at, bool& already_free);

  StoreFile& file_;
};

}  // namespace lexcore
