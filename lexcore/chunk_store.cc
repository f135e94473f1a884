/*
 * Keeps text records of varying length in a file of fixed-size chunks chained by 32-bit offsets.
 * The word at offset 0 heads the free list, each chunk starts with the offset of the next one, and
 * 0 ends a chain; a record's first chunk also stores the text length. Writing takes free chunks
 * before it extends the file, and freeing hangs a whole chain on the end of the free list.
 * Operations measure the file afresh and check offsets before following them, so a damaged file
 * gives a ChunkFault rather than a stray read or an endless loop.
 */
#include "chunk_store.h"

#include <algorithm>
#include <unordered_set>

namespace lexcore {

const char* chunkFaultName(ChunkFault fault) {
  switch (fault) {
    case ChunkFault::kNone: return "no fault";
    case ChunkFault::kIo: return "chunk file read or write failed";
    case ChunkFault::kEmptyFile: return "chunk file has no free-list head";
    case ChunkFault::kOffsetOutside: return "chunk link points outside the file";
    case ChunkFault::kCycle: return "chunk chain runs in a cycle";
    case ChunkFault::kLengthPastChain: return "record length runs past its chunk chain";
    case ChunkFault::kAlreadyFree: return "chunk of a record is on the free list";
    case ChunkFault::kFull: return "chunk file would pass the 24-bit offset range";
  }
  return "unknown chunk fault";
}

// The length word is counted as if it were text, because it takes 4 bytes of the first chunk's
// room. A text of kMoreTextBytes - 4 bytes still fits one chunk and one byte more needs two; an
// empty text still takes one.
uint32_t ChunkStore::chunksFor(uint64_t length) {
  const uint64_t total = length + 4;  // with the length word
  return static_cast<uint32_t>((total + kMoreTextBytes - 1) / kMoreTextBytes);
}

ChunkFault ChunkStore::measure(Geometry& g) {
  const auto size = file_.size();
  if (!size) return ChunkFault::kIo;
  if (*size < kFirstChunk) return ChunkFault::kEmptyFile;
  g.size = *size;
  // A file cut short inside a chunk (an append that failed half-way) keeps
  // its partial chunk as lost space; new chunks start after it.
  const uint64_t chunks = (g.size - kFirstChunk + kChunkSize - 1) / kChunkSize;
  // Rounded up to a chunk boundary: with two whole chunks and 10 stray bytes, end lies after the
  // third. isChunk compares with size instead, so the partial chunk is not accepted as a link
  // target.
  g.end = kFirstChunk + chunks * kChunkSize;
  g.max_chunks = static_cast<uint32_t>(std::min<uint64_t>(chunks, UINT32_MAX - 1));
  return ChunkFault::kNone;
}

bool ChunkStore::isChunk(const Geometry& g, uint64_t offset) const {
  // The 64-bit offset keeps the addition from wrapping for a link near the top of the 32-bit
  // range.
  return offset >= kFirstChunk && (offset - kFirstChunk) % kChunkSize == 0 && offset + kChunkSize <= g.size;
}

// Follows the links to the terminating 0 and ignores the stored length, so it also finds chunks
// chained beyond what the text needs. Freeing and rewriting depend on that to handle the complete
// chain.
ChunkFault ChunkStore::walkChain(const Geometry& g, uint32_t first, std::vector<uint32_t>& chunks) {
  chunks.clear();
  uint32_t cur = first;
  for (;;) {
    if (!isChunk(g, cur)) return ChunkFault::kOffsetOutside;
    // A chain cannot hold more chunks than the file has, so reaching this count with another link
    // to follow means one was visited twice.
    if (chunks.size() >= g.max_chunks) return ChunkFault::kCycle;
    chunks.push_back(cur);
    const auto link = file_.readU32(cur);
    if (!link) return ChunkFault::kIo;
    if (*link == 0) return ChunkFault::kNone;
    cur = *link;
  }
}

// Collects just as many chunks as the stored length calls for; links after the last needed chunk
// are not read.
ChunkFault ChunkStore::recordChain(const Geometry& g, uint32_t first, std::vector<uint32_t>& chunks, uint32_t& length) {
  chunks.clear();
  if (!isChunk(g, first)) return ChunkFault::kOffsetOutside;
  const auto stored = file_.readU32(uint64_t(first) + 4);
  if (!stored) return ChunkFault::kIo;
  length = *stored;
  const uint32_t need = chunksFor(length);
  // Checked before walking, so a lying length costs nothing.
  if (need > g.max_chunks) return ChunkFault::kLengthPastChain;
  chunks.push_back(first);
  std::unordered_set<uint32_t> seen;  // only for long chains
  while (chunks.size() < need) {
    const auto link = file_.readU32(chunks.back());
    if (!link) return ChunkFault::kIo;
    if (*link == 0) return ChunkFault::kLengthPastChain;
    if (!isChunk(g, *link)) return ChunkFault::kOffsetOutside;
    // Short chains are searched linearly. At 16 chunks the set is filled with those found so far,
    // and from then on the insert itself tells whether the link was seen before.
    if (seen.empty() && chunks.size() >= 16) seen.insert(chunks.begin(), chunks.end());
    const bool revisit =
        seen.empty() ? std::find(chunks.begin(), chunks.end(), *link) != chunks.end() : !seen.insert(*link).second;
    if (revisit) return ChunkFault::kCycle;
    chunks.push_back(*link);
  }
  return ChunkFault::kNone;
}

ChunkFault ChunkStore::read(uint32_t first, std::string& text) {
  text.clear();
  Geometry g;
  if (auto f = measure(g); f != ChunkFault::kNone) return f;
  std::vector<uint32_t> chunks;
  uint32_t length = 0;
  if (auto f = recordChain(g, first, chunks, length); f != ChunkFault::kNone) return f;
  text.resize(length);
  uint64_t done = 0;
  for (size_t k = 0; k < chunks.size() && done < length; ++k) {
    // Text starts after the link and the length word in the first chunk, and after the link alone
    // in later ones.
    const uint64_t data = chunks[k] + (k == 0 ? 8u : 4u);
    const uint64_t room = k == 0 ? kFirstTextBytes : kMoreTextBytes;
    const uint64_t n = std::min<uint64_t>(room, length - done);
    if (!file_.readAt(data, text.data() + done, n)) return ChunkFault::kIo;
    done += n;
  }
  return ChunkFault::kNone;
}

// Plans without writing: it picks chunks and moves g.end in memory, and the caller writes them and
// then calls finish. With a free list A, B and a count of 3 it returns A, B and a new chunk at the
// end, new_head 0 and appended true. A count of 0 takes nothing and returns the present head.
ChunkFault ChunkStore::allocate(Geometry& g, uint32_t count, std::vector<uint32_t>& chunks, uint32_t& new_head,
                                bool& appended) {
  chunks.clear();
  appended = false;
  const auto head = file_.readU32(0);
  if (!head) return ChunkFault::kIo;
  uint32_t cur = *head;
  while (chunks.size() < count) {
    if (cur != 0) {
      if (!isChunk(g, cur)) return ChunkFault::kOffsetOutside;
      chunks.push_back(cur);
      const auto link = file_.readU32(cur);
      if (!link) return ChunkFault::kIo;
      cur = *link;
    } else {
      if (g.end + kChunkSize > kMaxFileSize) return ChunkFault::kFull;
      chunks.push_back(static_cast<uint32_t>(g.end));
      g.end += kChunkSize;
      appended = true;
    }
  }
  // The first chunk left over becomes the stored head, so it is checked before anything is
  // written.
  if (cur != 0 && !isChunk(g, cur)) return ChunkFault::kOffsetOutside;
  std::vector<uint32_t> sorted = chunks;
  std::sort(sorted.begin(), sorted.end());
  // A free list that loops hands out the same chunk twice: A, B, A for a count of 3. Two parts of
  // one record would then overwrite each other.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return ChunkFault::kCycle;
  new_head = cur;
  return ChunkFault::kNone;
}

// k is the chunk's position in the record and decides both its layout and which slice of the text
// it gets: chunk 0 starts at byte 0, chunk 1 at kFirstTextBytes, and chunk 2 at kMoreTextBytes
// after that. Unused bytes are written as zeros.
ChunkFault ChunkStore::writeChunk(uint32_t offset, uint32_t link, uint32_t k, std::string_view text) {
  unsigned char chunk[kChunkSize] = {};
  auto put32 = [&](size_t at, uint32_t v) {
    // Low byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) chunk[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  put32(0, link);
  size_t from, room, at;
  if (k == 0) {
    put32(4, static_cast<uint32_t>(text.size()));
    from = 0, room = kFirstTextBytes, at = 8;
  } else {
    from = kFirstTextBytes + size_t(k - 1) * kMoreTextBytes, room = kMoreTextBytes, at = 4;
  }
  if (from < text.size()) {
    const size_t n = std::min(room, text.size() - from);
    std::memcpy(chunk + at, text.data() + from, n);
  }
  return file_.writeAt(offset, chunk, kChunkSize) ? ChunkFault::kNone : ChunkFault::kIo;
}

ChunkFault ChunkStore::finish(Geometry& g, uint32_t old_head, uint32_t new_head, bool appended) {
  if (appended && !file_.setEnd(g.end)) return ChunkFault::kIo;
  if (new_head != old_head && !file_.writeU32(0, new_head)) return ChunkFault::kIo;
  return ChunkFault::kNone;
}

ChunkFault ChunkStore::write(std::string_view text, uint32_t& first) {
  // Keeps the size within the 32-bit length word.
  if (text.size() > UINT32_MAX - 8) return ChunkFault::kFull;
  Geometry g;
  if (auto f = measure(g); f != ChunkFault::kNone) return f;
  const auto head = file_.readU32(0);
  if (!head) return ChunkFault::kIo;
  std::vector<uint32_t> chunks;
  uint32_t new_head = 0;
  bool appended = false;
  if (auto f = allocate(g, chunksFor(text.size()), chunks, new_head, appended); f != ChunkFault::kNone) return f;
  // Written from last to first, so a chunk is on file before another one links to it.
  for (size_t k = chunks.size(); k-- > 0;) {
    const uint32_t link = k + 1 < chunks.size() ? chunks[k + 1] : 0;
    if (auto f = writeChunk(chunks[k], link, static_cast<uint32_t>(k), text); f != ChunkFault::kNone) return f;
  }
  if (auto f = finish(g, *head, new_head, appended); f != ChunkFault::kNone) return f;
  // Set on success alone; the index is valid because even an empty text has one chunk.
  first = chunks[0];
  return ChunkFault::kNone;
}

ChunkFault ChunkStore::freeList(std::vector<uint32_t>& chunks) {
  chunks.clear();
  Geometry g;
  if (auto f = measure(g); f != ChunkFault::kNone) return f;
  const auto head = file_.readU32(0);
  if (!head) return ChunkFault::kIo;
  for (uint32_t cur = *head; cur != 0;) {
    if (!isChunk(g, cur)) return ChunkFault::kOffsetOutside;
    if (chunks.size() >= g.max_chunks) return ChunkFault::kCycle;
    chunks.push_back(cur);
    const auto link = file_.readU32(cur);
    if (!link) return ChunkFault::kIo;
    cur = *link;
  }
  return ChunkFault::kNone;
}

// Checks a free completely without changing the file. link_at receives the offset of the word to
// overwrite: the link of the last free chunk, or 0, the head word itself, when the list is empty.
// A record whose first chunk is already listed is reported through already_free and is not a
// fault, while a chain that runs into the list further on is.
ChunkFault ChunkStore::planFree(uint32_t first, uint64_t& link_at, bool& already_free) {
  Geometry g;
  if (auto f = measure(g); f != ChunkFault::kNone) return f;
  std::vector<uint32_t> free_chunks;
  if (auto f = freeList(free_chunks); f != ChunkFault::kNone) return f;
  already_free = std::find(free_chunks.begin(), free_chunks.end(), first) != free_chunks.end();
  if (already_free) return ChunkFault::kNone;
  std::vector<uint32_t> chain;
  if (auto f = walkChain(g, first, chain); f != ChunkFault::kNone) return f;
  const std::unordered_set<uint32_t> free_set(free_chunks.begin(), free_chunks.end());
  for (uint32_t c : chain)
    if (free_set.count(c)) return ChunkFault::kAlreadyFree;
  link_at = free_chunks.empty() ? 0 : free_chunks.back();
  return ChunkFault::kNone;
}

ChunkFault ChunkStore::checkFree(uint32_t first) {
  uint64_t link_at = 0;
  bool already_free = false;
  return planFree(first, link_at, already_free);
}

ChunkFault ChunkStore::free(uint32_t first) {
  uint64_t link_at = 0;
  bool already_free = false;
  if (auto f = planFree(first, link_at, already_free); f != ChunkFault::kNone) return f;
  if (already_free) return ChunkFault::kNone;
  // One word frees the whole record, because its chunks are already linked and end in 0. With A, B
  // free, freeing C, D sets B's link to C and the list becomes A, B, C, D.
  return file_.writeU32(link_at, first) ? ChunkFault::kNone : ChunkFault::kIo;
}

// The record keeps its first chunk, so offsets held elsewhere stay valid whatever the new length
// is.
ChunkFault ChunkStore::rewrite(uint32_t first, std::string_view text) {
  if (text.size() > UINT32_MAX - 8) return ChunkFault::kFull;
  Geometry g;
  if (auto f = measure(g); f != ChunkFault::kNone) return f;
  std::vector<uint32_t> old_chain, free_chunks;
  if (auto f = walkChain(g, first, old_chain); f != ChunkFault::kNone) return f;
  if (auto f = freeList(free_chunks); f != ChunkFault::kNone) return f;
  const std::unordered_set<uint32_t> free_set(free_chunks.begin(), free_chunks.end());
  for (uint32_t c : old_chain)
    if (free_set.count(c)) return ChunkFault::kAlreadyFree;
  const uint32_t old_head = free_chunks.empty() ? 0 : free_chunks.front();

  // The new tail goes into fresh chunks so the old record stays whole until
  // its first chunk is replaced in a single write.
  std::vector<uint32_t> tail;
  uint32_t new_head = 0;
  bool appended = false;
  // One chunk fewer than the text needs, since the first is reused. A text that fits in one chunk
  // asks for 0.
  if (auto f = allocate(g, chunksFor(text.size()) - 1, tail, new_head, appended); f != ChunkFault::kNone) return f;
  for (size_t k = tail.size(); k-- > 0;) {
    const uint32_t link = k + 1 < tail.size() ? tail[k + 1] : 0;
    // The tail starts at position 1 of the record, hence k + 1.
    if (auto f = writeChunk(tail[k], link, static_cast<uint32_t>(k + 1), text); f != ChunkFault::kNone) return f;
  }
  // The tail leaves the free list before the record links to it; the other way round, a failure
  // between the two writes would leave chunks that are both in use and on offer.
  if (auto f = finish(g, old_head, new_head, appended); f != ChunkFault::kNone) return f;
  if (auto f = writeChunk(first, tail.empty() ? 0 : tail[0], 0, text); f != ChunkFault::kNone) return f;
  // The first chunk no longer links to the old tail, which is still a chain of its own from
  // old_chain[1] and can be freed as one. If this fails, the fault is returned although the new
  // text is already in place.
  if (old_chain.size() > 1) return free(old_chain[1]);
  return ChunkFault::kNone;
}

}  // namespace lexcore
