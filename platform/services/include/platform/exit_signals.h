// Ending a program by a host signal.
//
// On the device a program ended only through its own windows. A desktop
// session also ends programs by signal (SIGTERM at log-out, SIGINT from a
// terminal, SIGHUP when the terminal goes); a program that must save its
// data on the way out turns them into its ordinary exit path here.
//
// watchExitSignals blocks SIGINT, SIGTERM and SIGHUP in the calling thread
// (and so in every thread it starts afterwards: call it first in main,
// before anything starts a thread) and starts one thread that waits for
// them. Each signal calls `onSignal` on that thread; it must do no more
// than what may be done from another thread (post a message). The thread
// lives until the process ends.
#pragma once

#include <functional>

#include "platform/status.h"

namespace platform {

Status watchExitSignals(std::function<void(int signal)> onSignal);

}  // namespace platform
