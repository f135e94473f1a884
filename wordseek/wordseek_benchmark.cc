// WordSeek's response times, with the real pages and frame in this process
// on the headless display, over the built-in dictionaries:
//   KeyPressToRepaintedList  a letter typed into the keyword box until the
//                            list has been searched and painted again
//   EnterToPaintedEntry      Enter on the search page until the entry page
//                            is shown and painted
// and, with the real program in a process of its own at real time:
//   StartToUsableSearchPage  from starting WordSeek until its search page
//                            has its soft keys, less the splash time (4 s)
//   (its resident memory idle on the search page is reported as a counter)
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "main_frame.h"
#include "picture_ids.h"
#include "platform/gui_driver.h"
#include "platform/test_folders.h"
#include "platform/win_resources.h"
#include "platform/win_user.h"

extern char** environ;

namespace {

const std::u16string kTitle = u"Quibo 即時辭典";

// Headless, folders of its own, the built-in book.
struct Setting {
  Setting() {
    root = std::filesystem::temp_directory_path() / ("wordseek-bench-" + std::to_string(::getpid()));
    platform::testing::pointFolderSettingsInto(root);
    ::setenv("WORDSEEK_DISPLAY", "headless", 1);
    ::setenv("WORDSEEK_PROGRAM_DIR", WORDSEEK_BIN_DIR, 1);
  }
  ~Setting() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::filesystem::path root;
};

Setting& setting() {
  static Setting s;
  return s;
}

// The frame, started and past its splash (time runs 100 times faster while
// it starts).
wordseek::MainFrame* g_frame = nullptr;

wordseek::MainFrame& frame() {
  static wordseek::MainFrame* frame = g_frame = [] {
    setting();
    ::setenv("WORDSEEK_TIME_SCALE", "100", 1);
    auto* f = new wordseek::MainFrame;
    f->start(kTitle);
    platform::driver::run_for(4500);
    return f;
  }();
  return *frame;
}

void settle() {
  while (platform::driver::pump() > 0) {
  }
}

void KeyPressToRepaintedList(benchmark::State& state) {
  frame();
  settle();
  platform::driver::type_text(u"ap");
  settle();
  for (auto _ : state) {
    platform::driver::type_text(u"p");
    settle();
    state.PauseTiming();
    platform::driver::press_key(VK_BACK);
    settle();
    state.ResumeTiming();
  }
  platform::driver::press_key(VK_BACK);
  platform::driver::press_key(VK_BACK);
  settle();
}
BENCHMARK(KeyPressToRepaintedList)->Unit(benchmark::kMicrosecond);

void EnterToPaintedEntry(benchmark::State& state) {
  frame();
  settle();
  platform::driver::type_text(u"apple");
  settle();
  for (auto _ : state) {
    platform::driver::press_key(VK_RETURN);
    settle();
    state.PauseTiming();
    platform::driver::press_key(VK_RETURN);  // back to the search page
    settle();
    state.ResumeTiming();
  }
}
BENCHMARK(EnterToPaintedEntry)->Unit(benchmark::kMicrosecond);

long residentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

void StartToUsableSearchPage(benchmark::State& state) {
  setting();
  ::setenv("WORDSEEK_TIME_SCALE", "1", 1);
  std::string program = std::string(WORDSEEK_BIN_DIR) + "/WordSeek";
  long resident = 0;
  for (auto _ : state) {
    auto began = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {program.data(), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("WordSeek cannot be started");
      return;
    }
    bool usable = false;
    while (!usable && std::chrono::steady_clock::now() - began < std::chrono::seconds(20)) {
      auto screen = platform::driver::remote::describe_windows(pid);
      usable = screen && screen->find("[32783] \"查詢\"") != std::string::npos;
      if (!usable) platform::driver::run_for(2);
    }
    auto took = std::chrono::steady_clock::now() - began;
    platform::driver::run_for(500);
    resident = residentKilobytes(pid);
    ::kill(pid, SIGTERM);  // ends it through its exit path
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) platform::driver::run_for(5);
    if (!usable) {
      state.SkipWithError("the search page never became usable");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(took).count() - 4.0);
  }
  state.counters["idle_rss_KiB"] = double(resident);
}
BENCHMARK(StartToUsableSearchPage)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The frame's exit path ends the SpeechHost it started.
  if (g_frame) {
    PostMessage(g_frame->handle(), WM_CLOSE, 0, 0);
    platform::driver::run_for(1000);
  }
  return 0;
}
