// Test helper: a pair of pipes for a parent and a forked child to take turns.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::testing {

class TurnPipe {
 public:
  TurnPipe() {
    (void)!pipe(toChild_);
    (void)!pipe(toParent_);
  }
  ~TurnPipe() {
    for (int fd : {toChild_[0], toChild_[1], toParent_[0], toParent_[1]}) ::close(fd);
  }
  TurnPipe(const TurnPipe&) = delete;
  TurnPipe& operator=(const TurnPipe&) = delete;

  void tellChild(char c) { (void)!write(toChild_[1], &c, 1); }
  void tellParent(char c) { (void)!write(toParent_[1], &c, 1); }
  // 0 when the other side went away.
  char fromChild() { return readOne(toParent_[0]); }
  char fromParent() { return readOne(toChild_[0]); }

 private:
  static char readOne(int fd) {
    char c = 0;
    return ::read(fd, &c, 1) == 1 ? c : 0;
  }
  int toChild_[2];
  int toParent_[2];
};

// Kills and reaps a forked child.
inline void killChild(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace platform::testing
