#include "read_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "test_dictionary_folder.h"

namespace lexcore {
namespace {

// Reads through the block cache return exactly the file's bytes, short
// only at the end of the file, for offsets and lengths around the block
// boundaries.
TEST(ReadFile, CachedReadsMatchTheFile) {
  testing::TestDictionaryFolder folder;
  std::filesystem::path path = folder.dictionaryFolder() / "bytes.bin";
  std::vector<unsigned char> bytes(3 * 4096 + 123);
  std::mt19937 random(3);
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto file = ReadFile::open(path);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(*file->size(), bytes.size());
  std::vector<uint64_t> offsets{
      0, 1, 4095, 4096, 4097, 8191, 12287, 12288, bytes.size() - 1, bytes.size(), bytes.size() + 5000};
  std::vector<size_t> lengths{0, 1, 4, 504, 4095, 4096, 4097, 9000};
  for (int i = 0; i < 200; ++i) offsets.push_back(random() % (bytes.size() + 10));
  for (uint64_t offset : offsets) {
    for (size_t length : lengths) {
      std::vector<unsigned char> out(length, 0xEE);
      auto got = file->readAt(offset, out.data(), length);
      ASSERT_TRUE(got.ok());
      size_t expected = offset >= bytes.size() ? 0 : std::min<size_t>(length, bytes.size() - offset);
      ASSERT_EQ(*got, expected) << offset << "+" << length;
      if (expected) {
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + expected, bytes.begin() + offset)) << offset << "+" << length;
      }
      EXPECT_EQ(file->readExactlyAt(offset, out.data(), length).ok(), expected == length);
    }
  }
}

// A mapped file that grows (a writer appends a record, then renames in an
// index naming it) still gives the appended bytes, also to a read that
// starts inside the mapping.
TEST(ReadFile, AMappedFileThatGrewGivesItsNewBytes) {
  testing::TestDictionaryFolder folder;
  std::filesystem::path path = folder.dictionaryFolder() / "grows.bin";
  std::ofstream(path, std::ios::binary) << std::string(5000, 'a');
  auto file = ReadFile::open(path);
  ASSERT_TRUE(file.ok());
  ASSERT_TRUE(file->map());
  std::ofstream(path, std::ios::binary | std::ios::app) << std::string(100, 'b');
  char out[20] = {};
  ASSERT_TRUE(file->readExactlyAt(4990, out, sizeof out).ok());
  EXPECT_EQ(std::string(out, sizeof out), std::string(10, 'a') + std::string(10, 'b'));
  ASSERT_TRUE(file->readExactlyAt(5050, out, sizeof out).ok());
  EXPECT_EQ(std::string(out, sizeof out), std::string(20, 'b'));
}

TEST(ReadFile, MissingFilesAreNotFound) {
  testing::TestDictionaryFolder folder;
  auto file = ReadFile::open(folder.dictionaryFolder() / "absent.idx");
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.status().fault(), Fault::kNotFound);
  FileSession session;
  Status status;
  EXPECT_EQ(session.file(0x00010301, FileKind::kIndex, &status), nullptr);
  EXPECT_EQ(status.fault(), Fault::kNotFound);
}

}  // namespace
}  // namespace lexcore
