// A signal sent to the process reaches the watch's callback, on its own
// thread, instead of ending the process.
#include "platform/exit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

TEST(ExitSignalsTest, SignalsReachTheCallbackInsteadOfEndingTheProcess) {
  static std::atomic<int> last{0};
  static std::atomic<int> count{0};
  ASSERT_TRUE(watchExitSignals([](int s) {
                last = s;
                ++count;
              }).ok());
  for (int s : {SIGTERM, SIGINT, SIGHUP}) {
    int before = count;
    ASSERT_EQ(::kill(::getpid(), s), 0);
    // The callback runs on the watcher's thread, which a loaded machine may be slow to wake.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (count == before && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(count, before + 1);
    EXPECT_EQ(last, s);
  }
}

}  // namespace
}  // namespace platform
