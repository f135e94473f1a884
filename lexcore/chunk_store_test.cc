/*
 * Drives ChunkStore through its public calls on in-memory files and checks the returned faults,
 * the text read back, the order of the free list and the file size. Expected offsets follow from
 * the layout: a 4-byte head, then chunks at 4, 260, 516, 772 and so on. They also depend on the
 * order of writes and frees within a test, so an inserted call shifts the later ones. Damage is
 * made by changing file bytes directly, and interrupted updates by the write counter of
 * MemoryStoreFile.
 */
#include "chunk_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexcore {
namespace {

// An empty chunked data file: just the free-list head.
MemoryStoreFile EmptyData() { return MemoryStoreFile(std::vector<unsigned char>(4, 0)); }

// The pattern repeats every 23 bytes, which divides neither 248 nor 252, so chunk pieces joined in
// the wrong order do not read back as the same text. Different seeds keep the records of one test
// apart.
std::string Text(size_t n, char seed = 'a') {
  std::string s(n, ' ');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i % 23);
  return s;
}

// A fault is recorded without stopping the test, so the caller still compares whatever was
// collected.
std::vector<uint32_t> FreeChunks(ChunkStore& store) {
  std::vector<uint32_t> chunks;
  EXPECT_EQ(store.freeList(chunks), ChunkFault::kNone);
  return chunks;
}

TEST(ChunkStore, ChunkCountsAtTheBoundaries) {
  struct Case {
    size_t length;
    uint32_t chunks;
  };
  // The lengths sit on both sides of each step: the first chunk holds 248 text bytes because the
  // length takes 4, and later ones hold 252. So 500 = 248 + 252 still fits two chunks, while 501
  // needs a third.
  for (auto c : std::vector<Case>{{0, 1}, {1, 1}, {248, 1}, {249, 2}, {500, 2}, {501, 3}, {600, 3}}) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(ChunkStore::chunksFor(c.length), c.chunks);
    auto file = EmptyData();
    ChunkStore store(file);
    uint32_t first = 0;
    const std::string text = Text(c.length);
    ASSERT_EQ(store.write(text, first), ChunkFault::kNone);
    EXPECT_EQ(first, 4u);
    EXPECT_EQ(file.bytes().size(), 4 + 256u * c.chunks);
    std::string back;
    ASSERT_EQ(store.read(first, back), ChunkFault::kNone);
    EXPECT_EQ(back, text);
  }
}

TEST(ChunkStore, SixHundredBytesFreedAndPartlyReused) {
  auto file = EmptyData();
  ChunkStore store(file);
  uint32_t first = 0;
  ASSERT_EQ(store.write(Text(600), first), ChunkFault::kNone);
  EXPECT_EQ(file.bytes().size(), 4 + 3 * 256u);
  EXPECT_TRUE(FreeChunks(store).empty());

  ASSERT_EQ(store.free(first), ChunkFault::kNone);
  // Freeing keeps the chain's own order, with the record's first chunk at the head because the
  // list was empty before.
  EXPECT_EQ(FreeChunks(store), (std::vector<uint32_t>{4, 260, 516}));
  // Freeing again is a no-op.
  ASSERT_EQ(store.free(first), ChunkFault::kNone);
  EXPECT_EQ(FreeChunks(store), (std::vector<uint32_t>{4, 260, 516}));

  uint32_t small = 0;
  ASSERT_EQ(store.write(Text(100, 'k'), small), ChunkFault::kNone);
  // 100 bytes need one chunk, taken from the head of the list, so the list now starts at 260 and
  // the file keeps its size.
  EXPECT_EQ(small, 4u);
  EXPECT_EQ(FreeChunks(store), (std::vector<uint32_t>{260, 516}));
  EXPECT_EQ(file.bytes().size(), 4 + 3 * 256u);
  std::string back;
  ASSERT_EQ(store.read(small, back), ChunkFault::kNone);
  EXPECT_EQ(back, Text(100, 'k'));

  // A longer record takes the two free chunks, then appends one.
  uint32_t big = 0;
  ASSERT_EQ(store.write(Text(700, 'q'), big), ChunkFault::kNone);
  // 700 bytes split into 248 + 252 + 200: chunks 260 and 516 are reused and the third is appended
  // at 772, so the file ends at 1028.
  EXPECT_EQ(big, 260u);
  EXPECT_TRUE(FreeChunks(store).empty());
  EXPECT_EQ(file.bytes().size(), 4 + 4 * 256u);
  ASSERT_EQ(store.read(big, back), ChunkFault::kNone);
  EXPECT_EQ(back, Text(700, 'q'));
}

TEST(ChunkStore, RewriteShrinksAndGrowsInPlace) {
  auto file = EmptyData();
  ChunkStore store(file);
  uint32_t other = 0, first = 0;
  ASSERT_EQ(store.write(Text(10, 'z'), other), ChunkFault::kNone);
  ASSERT_EQ(store.write(Text(600), first), ChunkFault::kNone);
  // The other record holds chunk 4, so this one occupies 260, 516 and 772.
  ASSERT_EQ(first, 260u);

  // Shrink: the two tail chunks go to the end of the free list.
  ASSERT_EQ(store.rewrite(first, "short"), ChunkFault::kNone);
  std::string back;
  ASSERT_EQ(store.read(first, back), ChunkFault::kNone);
  EXPECT_EQ(back, "short");
  EXPECT_EQ(FreeChunks(store), (std::vector<uint32_t>{516, 772}));

  // Grow: the same first chunk, tail from the free list then appended.
  ASSERT_EQ(store.rewrite(first, Text(900, 'g')), ChunkFault::kNone);
  ASSERT_EQ(store.read(first, back), ChunkFault::kNone);
  EXPECT_EQ(back, Text(900, 'g'));
  EXPECT_TRUE(FreeChunks(store).empty());
  // 900 bytes split into 248 + 252 + 252 + 148, four chunks. With the one of the other record that
  // makes five, so just one chunk was appended, at 1028.
  EXPECT_EQ(file.bytes().size(), 4 + 5 * 256u);
  ASSERT_EQ(store.read(other, back), ChunkFault::kNone);
  EXPECT_EQ(back, Text(10, 'z'));
}

// Links patched into a file the store wrote itself.
TEST(ChunkStore, DamagedChainsAreReportedNotFollowed) {
  // Low byte first, the order in which StoreFile reads and writes a u32.
  auto put32 = [](std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  auto base = EmptyData();
  {
    ChunkStore store(base);
    uint32_t first = 0;
    ASSERT_EQ(store.write(Text(600), first), ChunkFault::kNone);  // chunks 4, 260, 516
  }
  // `links_broken`: the links themselves are bad, so freeing or rewriting
  // the chain must fail too (a short chain with a lying length is still a
  // chain that can be freed or rewritten).
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    uint32_t first;
    ChunkFault read;
    bool links_broken;
  };
  // The intact chain is 4 -> 260 -> 516. Offset 260 is the link of the second chunk and 8 the text
  // length, right after the first chunk's link. 300 lies inside the file, but 296 bytes past the
  // first chunk is no multiple of 256. Ending the chain at 260 leaves room for 500 bytes, fewer
  // than the stored 600. The last case writes 0 over a head that is already 0, so only its start
  // offset is bad.
  const std::vector<Case> cases = {
      {"link past the end", 260, 5000, 4, ChunkFault::kOffsetOutside, true},
      {"link between chunks", 260, 300, 4, ChunkFault::kOffsetOutside, true},
      {"link back to itself", 260, 260, 4, ChunkFault::kCycle, true},
      {"link back to the start", 260, 4, 4, ChunkFault::kCycle, true},
      {"chain ends early", 260, 0, 4, ChunkFault::kLengthPastChain, false},
      {"length past the file", 8, 0x7FFFFFFF, 4, ChunkFault::kLengthPastChain, false},
      {"first chunk outside", 0, 0, 9000, ChunkFault::kOffsetOutside, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = base.bytes();
    put32(bytes, c.at, c.value);
    MemoryStoreFile file(bytes);
    ChunkStore store(file);
    std::string text;
    EXPECT_EQ(store.read(c.first, text), c.read);
    if (!c.links_broken) continue;
    EXPECT_NE(store.free(c.first), ChunkFault::kNone);
    EXPECT_NE(store.rewrite(c.first, "x"), ChunkFault::kNone);
  }
}

TEST(ChunkStore, CyclicFreeListFailsAWrite) {
  auto file = EmptyData();
  ChunkStore store(file);
  uint32_t a = 0, b = 0;
  ASSERT_EQ(store.write("a", a), ChunkFault::kNone);
  ASSERT_EQ(store.write("b", b), ChunkFault::kNone);
  ASSERT_EQ(store.free(a), ChunkFault::kNone);
  ASSERT_EQ(store.free(b), ChunkFault::kNone);
  // Make the second free chunk point back at the first.
  file.writeU32(b, a);
  uint32_t c = 0;
  // The list now runs 4 -> 260 -> 4. 600 bytes need three chunks, more than the two distinct ones
  // on it, so the request cannot be met before the loop is reached.
  EXPECT_EQ(store.write(Text(600), c), ChunkFault::kCycle);
  std::vector<uint32_t> chunks;
  EXPECT_EQ(store.freeList(chunks), ChunkFault::kCycle);
}

TEST(ChunkStore, FreeingAChainThatOverlapsTheFreeListFails) {
  auto file = EmptyData();
  ChunkStore store(file);
  uint32_t a = 0, b = 0;
  ASSERT_EQ(store.write(Text(300), a), ChunkFault::kNone);  // 4 -> 260
  ASSERT_EQ(store.write("b", b), ChunkFault::kNone);        // 516
  ASSERT_EQ(store.free(b), ChunkFault::kNone);
  file.writeU32(260, b);  // a's chain now runs into the free chunk
  // Chunk 516 is the whole free list here. Appending the chain would set its link to 4 and close
  // the loop 516 -> 4 -> 260 -> 516. Unlike freeing a record twice, where the first chunk is
  // already free, this must be a fault.
  EXPECT_EQ(store.free(a), ChunkFault::kAlreadyFree);
}

// Failing each write of a rewrite in turn: the record reads back whole, as
// the old text or the new one, and the rest of the file stays readable.
TEST(ChunkStore, RewriteInterruptedAtEveryWriteKeepsARecord) {
  // The old text of 520 bytes fills three chunks; the new ones need one, three and five, so the
  // rewrite shrinks, keeps its size and grows.
  for (size_t new_length : {10u, 600u, 1200u}) {
    auto base = EmptyData();
    uint32_t first = 0, neighbour = 0;
    {
      ChunkStore store(base);
      ASSERT_EQ(store.write(Text(520), first), ChunkFault::kNone);
      ASSERT_EQ(store.write("neighbour", neighbour), ChunkFault::kNone);
      // Freed below to leave two chunks on the free list, so the rewrites start with a list that
      // is not empty.
      uint32_t gone = 0;
      ASSERT_EQ(store.write(Text(300, 'f'), gone), ChunkFault::kNone);
      ASSERT_EQ(store.free(gone), ChunkFault::kNone);
    }
    const std::string new_text = Text(new_length, 'n');
    MemoryStoreFile probe(base.bytes());  // counts the rewrite's writes
    ASSERT_EQ(ChunkStore(probe).rewrite(first, new_text), ChunkFault::kNone);
    // Resizing through setEnd counts as a write too, so the loop also makes resizes fail.
    const unsigned writes = probe.writes();
    for (unsigned n = 1; n <= writes; ++n) {
      SCOPED_TRACE(testing::Message() << new_length << " bytes, write " << n);
      MemoryStoreFile file(base.bytes());
      file.failWriteAt(n);
      ChunkStore store(file);
      EXPECT_EQ(store.rewrite(first, new_text), ChunkFault::kIo);
      // Zero switches the failure off, so the checks below see the file just as the failed rewrite
      // left it. A failing write changes no bytes, so the cuts fall between writes and not inside
      // one.
      file.failWriteAt(0);
      std::string back;
      ASSERT_EQ(store.read(first, back), ChunkFault::kNone);
      EXPECT_TRUE(back == Text(520) || back == new_text);
      ASSERT_EQ(store.read(neighbour, back), ChunkFault::kNone);
      EXPECT_EQ(back, "neighbour");
      std::vector<uint32_t> free_chunks;
      EXPECT_EQ(store.freeList(free_chunks), ChunkFault::kNone);
      // The store stays usable.
      uint32_t more = 0;
      // This write may take chunks from the free list, so the record is read once more to show
      // that none of its own chunks were handed out.
      EXPECT_EQ(store.write("more", more), ChunkFault::kNone);
      ASSERT_EQ(store.read(first, back), ChunkFault::kNone);
      EXPECT_TRUE(back == Text(520) || back == new_text);
    }
  }
}

TEST(ChunkStore, AFileWithoutItsHeadIsRefused) {
  // Zero bytes long, unlike EmptyData, which already has the 4-byte head. The refused write must
  // not create one.
  MemoryStoreFile file;
  ChunkStore store(file);
  uint32_t first = 0;
  EXPECT_EQ(store.write("x", first), ChunkFault::kEmptyFile);
  EXPECT_TRUE(file.bytes().empty());
}

TEST(ChunkStore, PartialTrailingChunkIsSkippedByAppends) {
  auto file = EmptyData();
  ChunkStore store(file);
  uint32_t a = 0;
  ASSERT_EQ(store.write("a", a), ChunkFault::kNone);
  ASSERT_TRUE(file.setEnd(4 + 256 + 10));  // an append that stopped short
  uint32_t b = 0;
  ASSERT_EQ(store.write("b", b), ChunkFault::kNone);
  // The 10 stray bytes start at 260, so that position is passed over and the record goes to the
  // next chunk boundary, 516.
  EXPECT_EQ(b, 4 + 2 * 256u);
  std::string back;
  ASSERT_EQ(store.read(b, back), ChunkFault::kNone);
  EXPECT_EQ(back, "b");
}

}  // namespace
}  // namespace lexcore
