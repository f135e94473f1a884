/*
 * Blocks SIGINT, SIGTERM and SIGHUP in the calling thread and hands them to a callback from a
 * detached thread that loops in sigwait.
 */
#include "platform/exit_signals.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <thread>

namespace platform {

Status watchExitSignals(std::function<void(int signal)> onSignal) {
  sigset_t signals;
  sigemptyset(&signals);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, s);
  // Must precede the thread's start: a new thread inherits this mask. Threads already running keep
  // their own masks and could still take the signals' default action, so call this before starting
  // others.
  if (int error = pthread_sigmask(SIG_BLOCK, &signals, nullptr); error != 0)
    return Status::fromErrno(error, "cannot block the exit signals");
  try {
    std::thread([signals, onSignal = std::move(onSignal)] {
      for (;;) {
        int received = 0;
        if (sigwait(&signals, &received) == 0) onSignal(received);
      }
    }).detach();
  } catch (const std::system_error& error) {
    return Status::fromErrno(error.code().value(), "cannot start the signal watch");
  }
  return Status::success();
}

}  // namespace platform
