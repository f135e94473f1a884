// WordSeek, the lookup program: one instance at a time, its main frame and
// message loop. A signal from the session (log-out, a terminal's Ctrl+C)
// closes the frame the way its close button does, so nothing is lost.
#include <atomic>
#include <cstdio>

#include "app/message_box.h"
#include "app/message_loop.h"
#include "app/resources.h"
#include "main_frame.h"
#include "picture_ids.h"
#include "platform/exit_signals.h"
#include "platform/win_resources.h"
#include "single_instance.h"
#include "wordseek_resources.h"

namespace {

std::atomic<HWND> g_frame{nullptr};
std::atomic<bool> g_exitRequested{false};

void closeOnSignal(int) {
  g_exitRequested = true;
  if (HWND frame = g_frame.load()) PostMessage(frame, WM_CLOSE, 0, 0);
}

// The program icon from its two drawn sizes.
void addProgramIcon() {
  HINSTANCE self = GetModuleHandle(nullptr);
  platform::resources::add_icon(
      self, wordseek::kProgramIcon,
      {LoadBitmapFileImage(self, wordseek::kProgramIconLarge), LoadBitmapFileImage(self, wordseek::kProgramIconSmall)},
      true);
}

}  // namespace

int main() {
  if (!platform::watchExitSignals(closeOnSignal).ok()) std::fprintf(stderr, "WordSeek: signals are not watched\n");
  const std::u16string title = app::loadString(res::IDS_TITLE);
  platform::NamedMutex instance;
  switch (wordseek::claimSingleInstance(title, instance)) {
    case wordseek::InstanceClaim::kFirst: break;
    case wordseek::InstanceClaim::kRaisedOther: return 0;
    case wordseek::InstanceClaim::kUnreachable:
      app::messageBox(nullptr, app::loadString(res::IDS_ALREADY_RUNNING), title, MB_OK | MB_ICONSTOP);
      return 1;
    case wordseek::InstanceClaim::kFailed: return 1;
  }
  addProgramIcon();
  wordseek::MainFrame frame;
  if (!frame.start(title)) return 1;
  g_frame = frame.handle();
  if (g_exitRequested) PostMessage(frame.handle(), WM_CLOSE, 0, 0);
  int code = app::runMessageLoop();
  g_frame = nullptr;
  return code;
}
