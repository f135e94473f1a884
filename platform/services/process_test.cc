/*
 * Checks how program names are turned into host names, how a program is started, and that the tick
 * clock keeps up with sleeping. The start test passes a marker path to a helper program through
 * the environment and reads back the argument count, session and number of open descriptors it
 * wrote there. Environment variables are process-wide, so each test unsets the ones it set.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "test_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(ProcessTest, DeviceProgramNamesMapToOurExecutables) {
  EXPECT_EQ(hostProgramName("SpeechHost.exe"), "SpeechHost");
  EXPECT_EQ(hostProgramName("WordBook.EXE"), "WordBook");
  EXPECT_EQ(hostProgramName("WordSeek"), "WordSeek");
}

// The child reports its argument count and session; the test waits for its
// report file (a generous bound only guards against a hang).
TEST(ProcessTest, StartsAProgramOfTheProgramFolderDetachedWithoutArguments) {
  testing::IsolatedFolders folders;
  const fs::path marker = folders.root() / "started";
  // An inheritable descriptor the program must not receive.
  const int leaky = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(leaky, 0);
  ::setenv("WORDSEEK_TEST_MARKER", marker.c_str(), 1);
  ::setenv("WORDSEEK_PROGRAM_DIR", PLATFORM_TEST_CHILD_DIR, 1);
  Status started = startProgram("platform_test_child.exe");
  ::unsetenv("WORDSEEK_PROGRAM_DIR");
  ASSERT_TRUE(started.ok()) << started.describe();
  // At most 1000 rounds of 10 ms, about 10 seconds. The helper renames its finished report into
  // place, so once the marker exists its content is complete.
  for (int i = 0; i < 1000 && !fs::exists(marker); ++i) usleep(10000);
  std::ifstream report(marker);
  int argc = 0;
  long session = 0;
  int inherited = -1;
  ASSERT_TRUE(report >> argc >> session >> inherited) << "the started program did not report";
  // A count of 1 is the program name alone. A different session shows the program was detached
  // from ours, and 0 shows that `leaky` was not passed on.
  EXPECT_EQ(argc, 1);
  EXPECT_NE(session, static_cast<long>(getsid(0)));
  EXPECT_EQ(inherited, 0);
  ::close(leaky);
  ::unsetenv("WORDSEEK_TEST_MARKER");
}

TEST(ProcessTest, MissingOrUnrunnableProgramsFail) {
  testing::IsolatedFolders folders;
  ::setenv("WORDSEEK_PROGRAM_DIR", folders.root().c_str(), 1);
  EXPECT_EQ(startProgram("WordBook.exe").fault(), Fault::kNotFound);
  // A name holding a separator of either kind is refused as an argument, while a plain name with
  // no file behind it is kNotFound.
  EXPECT_EQ(startProgram("..\\WordBook.exe").fault(), Fault::kInvalidArgument);
  EXPECT_EQ(startProgram("sub/WordBook").fault(), Fault::kInvalidArgument);
  EXPECT_EQ(startProgram("").fault(), Fault::kInvalidArgument);
  // Executable by mode but not a program the host can run.
  const fs::path bogus = folders.root() / "Bogus";
  // The literal is split because a hex escape takes in all hex digits that follow, and the E of
  // "ELF" is one.
  std::ofstream(bogus) << "\x7f"
                          "ELF nonsense";
  chmod(bogus.c_str(), 0700);
  EXPECT_FALSE(startProgram("Bogus.exe").ok());
  ::unsetenv("WORDSEEK_PROGRAM_DIR");
}

TEST(ClockTest, TicksAdvanceAtLeastByTheTimeSlept) {
  for (const char* scale : {"1", "20"}) {
    ::setenv("WORDSEEK_TIME_SCALE", scale, 1);
    const uint32_t before = tickCount();
    sleepMilliseconds(100);
    // The unsigned 32-bit difference stays right when the counter wraps: from 0xFFFFFFF0 to 0x60
    // gives 0x70, which is 112.
    EXPECT_GE(static_cast<uint32_t>(tickCount() - before), 100u) << scale;
  }
  ::unsetenv("WORDSEEK_TIME_SCALE");
}

}  // namespace
}  // namespace platform
