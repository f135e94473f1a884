// Test-only: WordBook as a real process on the headless display, driven
// through the platform's remote driver, with this test process standing in
// for the lookup program (the notebook store, WM_QUIBO_ADDWORD) and for the
// speech host (a window of its class that notes every word it is asked to
// speak).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/program_messages.h"
#include "platform/gui_driver.h"
#include "platform/win_user.h"

extern char** environ;

namespace wordbook::testing {

// A program of the suite as a child process, found by its window class.
class ProgramProcess {
 public:
  ProgramProcess(const char* path, const char16_t* windowClass) : path_(path), windowClass_(windowClass) {}
  ~ProgramProcess() { stop(); }

  // Starts the program with this process's settings, its
  // standard error (where the headless display writes each message box) in
  // `log`, and waits for its window.
  bool start(const std::filesystem::path& log) {
    if (!spawn(log)) return false;
    // Real time, generous: a sanitizer build on a loaded machine starts slowly.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (window_ == nullptr && std::chrono::steady_clock::now() < until) {
      window_ = FindWindow(windowClass_, nullptr);
      if (window_ == nullptr && ::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        ADD_FAILURE() << path_ << " ended before it showed its window";
        pid_ = 0;
        return false;
      }
      pause(10);
    }
    return window_ != nullptr;
  }

  // Starts the program and waits for it to end by itself (a second instance).
  bool runToEnd(const std::filesystem::path& log) { return spawn(log) && waitForExit(); }

  // WM_CLOSE, as the lookup program sends at its exit; true when the program ended by itself.
  bool close() {
    if (pid_ <= 0) return true;
    PostMessage(window_, WM_CLOSE, 0, 0);
    return waitForExit();
  }

  void stop() {
    if (pid_ <= 0) return;
    if (!close()) {
      ADD_FAILURE() << "the program did not end on WM_CLOSE\n" << describe() << "its log:\n" << logText();
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = 0;
    window_ = nullptr;
  }

  HWND window() const { return window_; }

  // Each key waits until the program has taken it (its window tree is asked
  // for behind it), so keys never overtake one another.
  void keys(std::initializer_list<unsigned> vks) {
    for (unsigned vk : vks) {
      platform::driver::remote::press_key(pid_, vk);
      (void)describe();
      pause(10);
    }
  }
  void type(const std::u16string& text) {
    platform::driver::remote::type_text(pid_, text);
    (void)describe();
    pause(10);
  }
  // Picks item `digit` of the right soft key's menu (and `sub` of its submenu).
  void menu(char digit, char sub = 0) {
    keys({VK_TSOFT2, unsigned(digit)});
    if (sub != 0) keys({unsigned(sub)});
  }

  std::string describe() { return platform::driver::remote::describe_windows(pid_).value_or(""); }

  // Waits (at most `seconds` of real time) until the window tree shows `text`.
  bool waitFor(const std::string& text, int seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (describe().find(text) != std::string::npos) return true;
      pause(20);
    }
    ADD_FAILURE() << "never showed: " << text << "\n" << describe() << "its log:\n" << logText();
    return false;
  }

  bool waitForExit() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        window_ = nullptr;
        return true;
      }
      pause(10);
    }
    return false;
  }

  // Waits until a message box with `text` is shown (the display's log says so).
  bool waitForMessage(const std::string& text, int seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      const std::string logged = logText();
      if (logged.find(text, logOffset_) != std::string::npos) {
        logOffset_ = logged.find(text, logOffset_) + text.size();
        if (describe().find("MessageBox") != std::string::npos) return true;
      }
      pause(20);
    }
    ADD_FAILURE() << "no message box: " << text << "\n" << describe() << "its log:\n" << logText();
    return false;
  }

  // Serves this process's own windows (the stand-in speech host) meanwhile.
  static void pause(int milliseconds) {
    platform::driver::pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    platform::driver::pump();
  }

 private:
  std::string logText() const {
    std::ifstream in(log_);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  bool spawn(const std::filesystem::path& log) {
    log_ = log;
    logOffset_ = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    char* argv[] = {const_cast<char*>(path_), nullptr};
    const int spawned = posix_spawn(&pid_, path_, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0;
  }

  const char* path_;
  const char16_t* windowClass_;
  std::filesystem::path log_;
  size_t logOffset_ = 0;
  pid_t pid_ = 0;
  HWND window_ = nullptr;
};

class WordBookProcess : public ProgramProcess {
 public:
  WordBookProcess() : ProgramProcess(WORDBOOK_PATH, quibo::kWordBookWindowClass) {}
};

// A window of the speech host's class in this process, noting what it is asked to say.
class SpeechHostStandIn {
 public:
  SpeechHostStandIn() {
    WNDCLASS wc;
    wc.lpfnWndProc = procedure;
    wc.lpszClassName = quibo::kSpeechHostWindowClass;
    RegisterClass(&wc);
    window_ = CreateWindow(quibo::kSpeechHostWindowClass, quibo::kSpeechHostWindowClass, 0, 0, 0, 1, 1, nullptr,
                           nullptr, nullptr, nullptr);
    spoken().clear();
  }
  ~SpeechHostStandIn() { DestroyWindow(window_); }

  static std::vector<std::string>& spoken() {
    static std::vector<std::string> words;
    return words;
  }
  // Waits until a word beyond the first `already` has been asked for, and returns it.
  static std::string nextWord(size_t already, int seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (spoken().size() <= already && std::chrono::steady_clock::now() < end) ProgramProcess::pause(10);
    return spoken().size() > already ? spoken()[already] : std::string();
  }

 private:
  static LRESULT procedure(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
      const auto* request = reinterpret_cast<const COPYDATASTRUCT*>(lp);
      if (request->dwData == quibo::kSpeakEnglish && request->lpData != nullptr) {
        spoken().emplace_back(static_cast<const char*>(request->lpData));
      }
      return 1;
    }
    return DefWindowProc(h, msg, wp, lp);
  }

  HWND window_ = nullptr;
};

}  // namespace wordbook::testing
