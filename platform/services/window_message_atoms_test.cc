#include "platform/window_message_atoms.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "test_env.h"
#include "test_pipe.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(WindowMessageAtomsTest, SameNameSameNumberCaseIgnoredDistinctNamesDiffer) {
  testing::IsolatedFolders folders;
  Result<uint32_t> add = registerWindowMessage("WM_QUIBO_ADDWORD");
  Result<uint32_t> exit = registerWindowMessage("WM_QUIBO_FOR_SMARPHONE_PROCESS_EXIT");
  ASSERT_TRUE(add.ok() && exit.ok()) << add.status().describe();
  EXPECT_GE(*add, kFirstRegisteredMessage);
  EXPECT_LE(*exit, kLastRegisteredMessage);
  EXPECT_NE(*add, *exit);
  EXPECT_EQ(*registerWindowMessage("wm_quibo_addword"), *add);
}

TEST(WindowMessageAtomsTest, EveryProcessOfTheUserGetsTheSameNumbers) {
  testing::IsolatedFolders folders;
  constexpr int kNames = 40;
  pid_t children[2];
  int reports[2][2];
  for (int c = 0; c < 2; ++c) {
    ASSERT_EQ(pipe(reports[c]), 0);
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      // The two children register the same names in opposite orders.
      uint32_t numbers[kNames];
      for (int i = 0; i < kNames; ++i) {
        const int n = c == 0 ? i : kNames - 1 - i;
        Result<uint32_t> number = registerWindowMessage("MSG_" + std::to_string(n));
        numbers[n] = number.valueOr(0);
      }
      (void)!write(reports[c][1], numbers, sizeof numbers);
      _exit(0);
    }
  }
  uint32_t seen[2][kNames] = {};
  for (int c = 0; c < 2; ++c) {
    ASSERT_EQ(read(reports[c][0], seen[c], sizeof seen[c]), static_cast<ssize_t>(sizeof seen[c]));
    waitpid(children[c], nullptr, 0);
    close(reports[c][0]);
    close(reports[c][1]);
  }
  std::set<uint32_t> distinct;
  for (int i = 0; i < kNames; ++i) {
    EXPECT_NE(seen[0][i], 0u);
    EXPECT_EQ(seen[0][i], seen[1][i]) << i;
    EXPECT_EQ(*registerWindowMessage("msg_" + std::to_string(i)), seen[0][i]);
    distinct.insert(seen[0][i]);
  }
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kNames));
}

TEST(WindowMessageAtomsTest, ALineCutShortByADeadWriterIsReplaced) {
  testing::IsolatedFolders folders;
  ASSERT_TRUE(registerWindowMessage("FIRST").ok());
  const fs::path table = *runtimeFolder() / "atoms.window-messages";
  ASSERT_TRUE(fs::exists(table));
  std::ofstream(table, std::ios::app) << "HALF_WRIT";
  Result<uint32_t> second = registerWindowMessage("SECOND");
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(*second, kFirstRegisteredMessage + 1);
  std::ifstream in(table);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "FIRST\nSECOND\n");
}

// A link planted under the table's name (possible while the runtime folder
// was open to others) is refused; the file it names is not written.
TEST(WindowMessageAtomsTest, ALinkPlantedAsTheTableIsRefusedAndItsTargetKept) {
  testing::IsolatedFolders folders;
  const fs::path precious = folders.device() / "notes.txt";
  std::ofstream(precious) << "precious";
  const fs::path table = *runtimeFolder() / "atoms.window-messages";
  fs::create_symlink(precious, table);
  EXPECT_FALSE(registerWindowMessage("WM_QUIBO_ADDWORD").ok());
  fs::remove(table);
  fs::create_hard_link(precious, table);
  EXPECT_FALSE(registerWindowMessage("WM_QUIBO_ADDWORD").ok());
  std::ifstream in(precious);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "precious");
}

TEST(WindowMessageAtomsTest, RefusesNamesThatCannotBeStored) {
  testing::IsolatedFolders folders;
  EXPECT_EQ(registerWindowMessage("").fault(), Fault::kInvalidArgument);
  EXPECT_EQ(registerWindowMessage("two\nlines").fault(), Fault::kInvalidArgument);
  EXPECT_EQ(registerWindowMessage(std::string("nul\0", 4)).fault(), Fault::kInvalidArgument);
}

}  // namespace
}  // namespace platform
