/*
 * Starts programs from the program folder as detached processes with no arguments. It forks twice:
 * the middle child opens a new session, forks the real program and exits, so the caller reaps it
 * at once and never has to wait for the program. A close-on-exec pipe carries back the errno of a
 * failed second fork or exec, which lets the caller return a real Status.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/folders.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The tail must be given in lower case, because only the characters of text are folded.
bool endsWithIgnoringCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i) {
    char c = text[text.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

// Runs in the intermediate child after fork: only async-signal-safe calls.
[[noreturn]] void runGrandchild(const char* file, int reportFd) {
  // The program is forked after this, so it belongs to the new session without leading it and
  // cannot pick up a controlling terminal by opening one.
  setsid();
  sigset_t none;
  // A signal mask survives exec, so signals blocked by the calling thread would stay blocked in
  // the program.
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  pid_t grandchild = fork();
  if (grandchild < 0) {
    int err = errno;
    (void)!write(reportFd, &err, sizeof err);
    _exit(1);
  }
  if (grandchild > 0) _exit(0);  // the program is adopted by init
  // Nothing of ours leaks into the program: a descriptor some library left
  // inheritable could otherwise keep a lock or a named object alive.
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  char* const argv[] = {const_cast<char*>(file), nullptr};
  execv(file, argv);
  int err = errno;
  (void)!write(reportFd, &err, sizeof err);
  _exit(127);
}

}  // namespace

std::string hostProgramName(std::string_view deviceProgramName) {
  if (endsWithIgnoringCase(deviceProgramName, ".exe")) deviceProgramName.remove_suffix(4);
  return std::string(deviceProgramName);
}

Status startProgram(std::string_view deviceProgramName) {
  const std::string name = hostProgramName(deviceProgramName);
  // Separators and dot names could lead out of the program folder, and an embedded NUL would cut
  // the path short. A bare .exe is refused too, as its name is empty once the suffix is gone.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return Status(Fault::kInvalidArgument, "not a program name: " + std::string(deviceProgramName));
  }
  return startDetached(programFolder() / name);
}

Status startDetached(const fs::path& executable) {
  if (access(executable.c_str(), X_OK) != 0) {
    return Status(Fault::kNotFound, "no program " + executable.string() + ": " + std::strerror(errno));
  }
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return Status::fromErrno(errno, "cannot start " + executable.string());
  // Built before the fork, since allocating memory in the child is not async-signal-safe.
  const std::string file = executable.string();
  pid_t child = fork();
  if (child < 0) {
    // The closes below may change errno.
    const int err = errno;
    ::close(report[0]);
    ::close(report[1]);
    return Status::fromErrno(err, "cannot start " + file);
  }
  if (child == 0) {
    ::close(report[0]);
    runGrandchild(file.c_str(), report[1]);
  }
  ::close(report[1]);
  // Reaps the middle child, which exits right after its own fork; without this it would stay a
  // zombie.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes on a successful exec; an errno arrives when it failed.
  int err = 0;
  ssize_t got;
  do {
    got = read(report[0], &err, sizeof err);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof err)) {
    Status status = Status::fromErrno(err, "cannot start " + file);
    // An I/O fault from the start is reported as a missing program, with the message kept.
    return status.fault() == Fault::kIo ? Status(Fault::kNotFound, status.message()) : status;
  }
  return Status();
}

}  // namespace platform
