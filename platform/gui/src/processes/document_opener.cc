// Opening files as the desktop does: programs are started, documents handed
// to the desktop's handler for their kind.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/code_page.h"
#include "platform/process.h"
#include "platform/win_shell.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// How long to wait for the handler to say whether it could open the file;
// one still running then (it opened a viewer itself) counts as success.
constexpr auto kHandlerAnswerWait = std::chrono::seconds(5);

std::string opener_command() {
  const char* custom = std::getenv("WORDSEEK_OPEN_COMMAND");
  return custom && *custom ? custom : "xdg-open";
}

// Runs the handler on the file; true when it did not report a failure.
bool hand_to_desktop(const fs::path& file) {
  std::string command = opener_command();
  std::string path = file.string();
  char* argv[] = {command.data(), path.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, command.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  auto deadline = std::chrono::steady_clock::now() + kHandlerAnswerWait;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // leaves no zombie behind
  return true;
}

bool is_program(const fs::path& file) {
  struct stat st;
  return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::intptr_t ShellExecute(HWND, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters, const WCHAR* directory,
                           int) {
  std::u16string v = verb ? verb : u"open";
  if ((v != u"open" && !v.empty()) || !file || !*file || (parameters && *parameters)) return SE_ERR_NOASSOC;
  fs::path target = platform::utf8FromUtf16(file);
  if (target.is_relative() && directory && *directory) target = fs::path(platform::utf8FromUtf16(directory)) / target;
  std::error_code ec;
  if (!fs::exists(target, ec)) return SE_ERR_FNF;
  if (is_program(target)) return platform::startDetached(fs::absolute(target, ec)).ok() ? 33 : SE_ERR_NOASSOC;
  return hand_to_desktop(fs::absolute(target, ec)) ? 33 : SE_ERR_NOASSOC;
}
