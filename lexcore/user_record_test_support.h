// Test-only helpers shared by the user-record, merge and owner-word tests:
// reading index and chunk files back, UTF-16 paths for the C interface, and
// failing the writes of an update one after another.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "LexCore.h"
#include "platform/file_fault_injection.h"
#include "test_dictionary_folder.h"

namespace lexcore::testing {

inline uint32_t u32At(const std::vector<unsigned char>& b, size_t at) {
  return uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 | uint32_t(b.at(at + 3)) << 24;
}

// The entries of an index file.
inline std::vector<uint32_t> indexEntries(const TestDictionaryFolder& folder, DictionaryId set) {
  const auto bytes = folder.read(set, FileKind::kIndex);
  std::vector<uint32_t> entries;
  for (uint32_t i = 0; i < u32At(bytes, 0); ++i) entries.push_back(u32At(bytes, 8 + 4 * i));
  return entries;
}

// Offsets of the free chunks of a chunked data file, head first.
inline std::vector<uint32_t> freeChunks(const TestDictionaryFolder& folder, DictionaryId set) {
  const auto bytes = folder.read(set, FileKind::kData);
  std::vector<uint32_t> chunks;
  for (uint32_t at = u32At(bytes, 0); at != 0 && chunks.size() < 1000; at = u32At(bytes, at)) chunks.push_back(at);
  return chunks;
}

inline std::vector<LexWChar> widePath(const std::filesystem::path& path) {
  std::vector<LexWChar> out;
  for (char c : path.string()) out.push_back(static_cast<unsigned char>(c));
  out.push_back(0);
  return out;
}

// The current headword and a content part of a handle, as strings.
inline std::string wordOf(HWORD word) {
  std::string out(dicGetWordSize(word) + 1, '\0');
  dicGetWord(word, out.data(), static_cast<uint32_t>(out.size()));
  out.resize(out.find('\0'));
  return out;
}
inline std::string contentOf(HWORD word, uint32_t id) {
  const uint32_t size = dicGetContentSize(word, id);
  std::string out(size + 1, '\0');
  if (!dicGetContent(word, id, out.data(), size + 1)) return "<none>";
  out.resize(size);
  return out;
}

// Every entry of the main, user-word and memo indexes of dictionary `id`
// names a record that positions a handle and has content.
inline void expectEveryEntryReads(uint32_t id) {
  HDICT dict = dicCreateHDICT(id);
  for (uint32_t i = 0; i < dicGetWordCount(dict); ++i) {
    HWORD word = dicSearchRecord(dict, i);
    uint32_t at = 99;
    dicGetHandleInfo(word, DIC_INFO_INDEX, &at);
    EXPECT_EQ(at, i) << "main entry " << i << " does not read";
    EXPECT_GT(dicGetContentSize(word, id), 0u) << "main entry " << i << " has no content";
    dicFreeHWORD(word);
  }
  dicFreeHDICT(dict);
  for (uint32_t set : {0x7F000000u, 0xFF000000u}) {
    HDICT chunked = dicCreateHDICT(set | (id & 0x00FFFFFF));
    for (uint32_t i = 0; i < dicGetWordCount(chunked); ++i) {
      HWORD word = dicSearchRecord(chunked, i);
      uint32_t at = 99;
      dicGetHandleInfo(word, DIC_INFO_INDEX, &at);
      EXPECT_EQ(at, i) << std::hex << set << " entry " << std::dec << i << " does not read";
      dicFreeHWORD(word);
    }
    dicFreeHDICT(chunked);
  }
}

// Runs an update once to count its writes, then once for each of those
// writes with that write failing. Every run starts from a fresh folder that
// `prepare(folder)` fills, returning the state `run(state)` works on (run
// returns the C result, 1 expected from the run without faults); after each
// failed run `check(state, result)` looks at what was left.
template <class Prepare, class Run, class Check>
void failEachWriteInTurn(Prepare prepare, Run run, Check check) {
  uint64_t writes = 0;
  {
    TestDictionaryFolder folder;
    auto state = prepare(folder);
    platform::testing::ScopedWriteFaults faults;
    ASSERT_EQ(run(state), 1);
    writes = platform::testing::writeCallsSoFar();
  }
  ASSERT_GT(writes, 0u);
  for (uint64_t n = 1; n <= writes; ++n) {
    SCOPED_TRACE(::testing::Message() << "write " << n << " of " << writes << " fails");
    TestDictionaryFolder folder;
    auto state = prepare(folder);
    int result = 0;
    {
      platform::testing::ScopedWriteFaults faults;
      platform::testing::failNthWrite(n);
      result = run(state);
    }
    check(state, result);
  }
}

}  // namespace lexcore::testing
