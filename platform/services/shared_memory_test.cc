#include "platform/shared_memory.h"

#include <unistd.h>

#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "test_env.h"
#include "test_pipe.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
// 8600 is 2 * 4096 + 408, so with 4 KiB pages the block ends partway through its third page, and a
// size rounded up to whole pages would not pass for the requested one.
constexpr size_t kBlockSize = 8600;
constexpr const char* kName = "wb_share_memory66305";

bool allZero(const SharedMemory& block) {
  const auto* bytes = static_cast<const unsigned char*>(block.data());
  for (size_t i = 0; i < block.size(); ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// Opening the test block now makes a new, zero-filled one.
::testing::AssertionResult opensANewZeroedBlock() {
  // This probing hold is a local and ends on return, so the check does not itself keep the block
  // alive.
  Result<SharedMemory> block = SharedMemory::createOrOpen(kName, kBlockSize);
  if (!block.ok()) return ::testing::AssertionFailure() << block.status().describe();
  // Asked before the bytes are looked at, so that a holder still alive is told apart from a new
  // block with stale contents.
  if (block->alreadyExisted()) return ::testing::AssertionFailure() << "the block was still alive";
  if (!allZero(*block)) return ::testing::AssertionFailure() << "the new block holds old bytes";
  return ::testing::AssertionSuccess();
}

TEST(SharedMemoryTest, ANewBlockIsZeroedAndASecondHolderSeesTheSameBytes) {
  testing::IsolatedFolders folders;
  Result<SharedMemory> first = SharedMemory::createOrOpen(kName, kBlockSize);
  ASSERT_TRUE(first.ok()) << first.status().describe();
  EXPECT_FALSE(first->alreadyExisted());
  ASSERT_EQ(first->size(), kBlockSize);
  EXPECT_TRUE(allZero(*first));
  std::memcpy(first->data(), "apple", 6);

  Result<SharedMemory> second = SharedMemory::createOrOpen(kName, kBlockSize);
  ASSERT_TRUE(second.ok());
  EXPECT_TRUE(second->alreadyExisted());
  EXPECT_STREQ(static_cast<const char*>(second->data()), "apple");
  Result<SharedMemory> other = SharedMemory::createOrOpen("wb_share_memory66306", kBlockSize);
  ASSERT_TRUE(other.ok());
  EXPECT_FALSE(other->alreadyExisted());
}

TEST(SharedMemoryTest, TheBlockEndsWithItsLastHolder) {
  testing::IsolatedFolders folders;
  {
    Result<SharedMemory> a = SharedMemory::createOrOpen(kName, kBlockSize);
    Result<SharedMemory> b = SharedMemory::createOrOpen(kName, kBlockSize);
    ASSERT_TRUE(a.ok() && b.ok());
    std::memcpy(a->data(), "kept", 5);
    a->close();
    Result<SharedMemory> c = SharedMemory::createOrOpen(kName, kBlockSize);
    ASSERT_TRUE(c.ok());
    EXPECT_TRUE(c->alreadyExisted());  // b still holds it
    EXPECT_STREQ(static_cast<const char*>(c->data()), "kept");
  }
  EXPECT_TRUE(opensANewZeroedBlock());
}

// Two processes share the block both ways; after the child is killed the
// parent's hold keeps the block alive; after the parent lets go it is new.
TEST(SharedMemoryTest, TwoProcessesShareTheBlockAndAKilledHolderHoldsNothing) {
  testing::IsolatedFolders folders;
  testing::TurnPipe turns;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Result<SharedMemory> block = SharedMemory::createOrOpen(kName, kBlockSize);
    if (!block.ok() || block->alreadyExisted()) _exit(1);
    std::memcpy(block->data(), "from child", 11);
    turns.tellParent('w');
    turns.fromParent();
    turns.tellParent(std::strcmp(static_cast<char*>(block->data()) + 100, "from parent") == 0 ? 'y' : 'n');
    turns.fromParent();  // killed while waiting here
    _exit(0);
  }
  ASSERT_EQ(turns.fromChild(), 'w');
  {
    Result<SharedMemory> block = SharedMemory::createOrOpen(kName, kBlockSize);
    ASSERT_TRUE(block.ok());
    EXPECT_TRUE(block->alreadyExisted());
    EXPECT_STREQ(static_cast<const char*>(block->data()), "from child");
    std::memcpy(static_cast<char*>(block->data()) + 100, "from parent", 12);
    turns.tellChild('g');
    EXPECT_EQ(turns.fromChild(), 'y');
    testing::killChild(child);

    Result<SharedMemory> again = SharedMemory::createOrOpen(kName, kBlockSize);
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again->alreadyExisted());
    EXPECT_STREQ(static_cast<const char*>(again->data()), "from child");
  }
  EXPECT_TRUE(opensANewZeroedBlock());
}

// The next start must not believe a crashed holder's block is alive.
TEST(SharedMemoryTest, ABlockWhoseOnlyHolderCrashedStartsAfresh) {
  testing::IsolatedFolders folders;
  testing::TurnPipe turns;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Result<SharedMemory> block = SharedMemory::createOrOpen(kName, kBlockSize);
    if (block.ok()) std::memset(block->data(), 0x5A, kBlockSize);
    turns.tellParent(block.ok() ? 'w' : 'n');
    turns.fromParent();
    _exit(0);
  }
  ASSERT_EQ(turns.fromChild(), 'w');
  testing::killChild(child);
  EXPECT_TRUE(opensANewZeroedBlock());
}

// Many processes opening one name at the same moment: exactly one of them
// creates it, the others all see it already there.
TEST(SharedMemoryTest, ConcurrentOpenersAgreeOnASingleCreator) {
  testing::IsolatedFolders folders;
  constexpr int kProcesses = 8;
  testing::TurnPipe turns;
  pid_t children[kProcesses];
  for (pid_t& child : children) {
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      turns.fromParent();  // start together
      Result<SharedMemory> block = SharedMemory::createOrOpen(kName, kBlockSize);
      turns.tellParent(!block.ok() ? 'x' : block->alreadyExisted() ? 'o' : 'c');
      for (;;) pause();  // hold until killed (the start bytes are not ours to read)
    }
  }
  for (int i = 0; i < kProcesses; ++i) turns.tellChild('g');
  int creators = 0, openers = 0;
  for (int i = 0; i < kProcesses; ++i) {
    const char answer = turns.fromChild();
    creators += answer == 'c';
    openers += answer == 'o';
  }
  for (pid_t child : children) testing::killChild(child);
  EXPECT_EQ(creators, 1);
  EXPECT_EQ(openers, kProcesses - 1);
}

TEST(SharedMemoryTest, NamesStayInsideThePrivateRuntimeFolder) {
  testing::IsolatedFolders folders;
  const std::string names[] = {"../../escape", "a/b\\c", "\xE4\xB8\xAD", "..", std::string(400, 'n')};
  for (const std::string& name : names) {
    Result<SharedMemory> block = SharedMemory::createOrOpen(name, 16);
    ASSERT_TRUE(block.ok()) << name << ": " << block.status().describe();
    EXPECT_FALSE(block->alreadyExisted());
  }
  for (const auto& entry : fs::directory_iterator(folders.root())) {
    EXPECT_TRUE(entry.path().filename() == "runtime" || entry.path().filename() == "device") << entry.path();
  }
}

// A link planted in the runtime folder under a block's file name (possible
// while the folder was open to others) is refused; what it points to is
// never emptied.
TEST(SharedMemoryTest, ALinkPlantedInTheRuntimeFolderIsRefusedAndItsTargetKept) {
  testing::IsolatedFolders folders;
  Result<fs::path> runtime = runtimeFolder();
  ASSERT_TRUE(runtime.ok());
  const fs::path precious = folders.device() / "notes.txt";
  std::ofstream(precious) << "precious";
  const fs::path planted = *runtime / "shm.block";
  using Plant = void (*)(const fs::path&, const fs::path&);
  const Plant plants[] = {[](const fs::path& to, const fs::path& at) { fs::create_hard_link(to, at); },
                          [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); }};
  for (Plant plant : plants) {
    fs::remove(planted);
    plant(precious, planted);
    Result<SharedMemory> block = SharedMemory::createOrOpen("block", 16);
    EXPECT_FALSE(block.ok());
    EXPECT_EQ(fs::file_size(precious), 8u);
  }
}

// A block file someone else owns (planted while the folder was open) is
// refused rather than shared with them. Only root can make one.
TEST(SharedMemoryTest, ABlockFileOfAnotherUserIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a file away";
  testing::IsolatedFolders folders;
  Result<fs::path> runtime = runtimeFolder();
  ASSERT_TRUE(runtime.ok());
  const fs::path planted = *runtime / "shm.block";
  std::ofstream(planted) << "theirs";
  ASSERT_EQ(chown(planted.c_str(), 65534, 65534), 0);
  EXPECT_EQ(SharedMemory::createOrOpen("block", 16).fault(), Fault::kAccessDenied);
}

TEST(SharedMemoryTest, RefusesEmptyNamesAndSizes) {
  testing::IsolatedFolders folders;
  EXPECT_EQ(SharedMemory::createOrOpen("", 10).fault(), Fault::kInvalidArgument);
  EXPECT_EQ(SharedMemory::createOrOpen("x", 0).fault(), Fault::kInvalidArgument);
}

TEST(SharedMemoryTest, ALargerSecondRequestGrowsTheBlockWithZeros) {
  testing::IsolatedFolders folders;
  Result<SharedMemory> small = SharedMemory::createOrOpen(kName, 10);
  ASSERT_TRUE(small.ok());
  std::memset(small->data(), 1, 10);
  Result<SharedMemory> large = SharedMemory::createOrOpen(kName, 4096 * 3);
  ASSERT_TRUE(large.ok());
  const auto* bytes = static_cast<const unsigned char*>(large->data());
  EXPECT_EQ(bytes[9], 1);
  EXPECT_EQ(bytes[10], 0);
  EXPECT_EQ(bytes[4096 * 3 - 1], 0);
}

}  // namespace
}  // namespace platform
