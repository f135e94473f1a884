// The process-shared count of image-store users: in one process through two
// counters (as two processes see the same block), and across processes that
// load the real view library, which loads PicStore from the folder the
// registry names.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "optional_libraries.h"
#include "platform/registry.h"
#include "view_test_env.h"

namespace entryview {
namespace {

std::vector<std::string> calls;
void recordInit(int previous, int users, std::int32_t* counter) {
  calls.push_back("init " + std::to_string(previous) + " " + std::to_string(users) + " " + std::to_string(*counter));
}
void recordDestroy(int users) { calls.push_back("destroy " + std::to_string(users)); }

TEST(ImageStoreUsersTest, FirstUserInitialisesAndLastDestroys) {
  calls.clear();
  {
    ImageStoreUsers first;
    ImageStoreUsers second;  // another process mapping the same block
    first.enter(recordInit);
    second.enter(recordInit);
    EXPECT_EQ(first.value(), 2);
    second.leave(recordDestroy);
    EXPECT_EQ(first.value(), 1);
    first.leave(recordDestroy);
    EXPECT_EQ(first.value(), 0);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"init 0 1 1", "init 1 2 2", "destroy 1"}));
}

TEST(ImageStoreUsersTest, NothingHappensWithoutTheEntryPoints) {
  ImageStoreUsers users;
  users.enter(nullptr);
  EXPECT_EQ(users.value(), 0);
  users.leave(nullptr);
  EXPECT_EQ(users.value(), 0);
}

// Loads the view library in a child process and waits on `hold` (when not -1)
// before unloading it.
pid_t childWithViewLibrary(int readyPipe, int holdPipe) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  void* library = dlopen(ENTRYVIEW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) _exit(3);
  char byte = 1;
  if (readyPipe >= 0 && write(readyPipe, &byte, 1) != 1) _exit(4);
  if (holdPipe >= 0 && read(holdPipe, &byte, 1) != 1) _exit(5);
  dlclose(library);
  _exit(0);
}

int waitFor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ImageStoreUsersTest, ProcessesLoadingTheViewShareOneCount) {
  const std::filesystem::path log = testing::testFolder() / "picstore.log";
  std::filesystem::remove(log);
  setenv("WORDSEEK_PICSTORE_LOG", log.c_str(), 1);
  auto key = platform::RegistryKey::create(platform::RegistryRoot::kLocalMachine, kImageStoreKey);
  ASSERT_TRUE(key.ok());
  ASSERT_TRUE(key.value().writeString("Path", std::u16string(PICSTORE_FOLDER_U)).ok());

  int ready[2], hold[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(hold), 0);
  const pid_t first = childWithViewLibrary(ready[1], hold[0]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);               // the first holds the library
  EXPECT_EQ(waitFor(childWithViewLibrary(-1, -1)), 0);  // a second loads and unloads
  ASSERT_EQ(write(hold[1], &byte, 1), 1);
  EXPECT_EQ(waitFor(first), 0);
  for (int fd : {ready[0], ready[1], hold[0], hold[1]}) close(fd);
  unsetenv("WORDSEEK_PICSTORE_LOG");

  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"init 0 1", "init 1 2", "destroy 1"}));
}

}  // namespace
}  // namespace entryview
