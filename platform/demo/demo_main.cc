// A small program showing the platform's window system through the
// application layer: a frame with one page and its soft-key bar, a text box
// whose Enter adds a row to a list view, a message box, a dialog with a spin
// box and a timer that counts seconds in the title.
#include <memory>
#include <string>

#include "app/controls.h"
#include "app/dialog.h"
#include "app/frame.h"
#include "app/message_box.h"
#include "app/message_loop.h"
#include "app/resources.h"
#include "demo_resources.h"

namespace {

using namespace demo_res;

constexpr int kPageWords = 1;
constexpr int kEdit = 100;
constexpr int kList = 101;
constexpr UINT kSecondsTimer = 1;

// Asks for a name and a count; the result is IDOK with both kept.
class NameDialog : public app::Dialog {
 public:
  NameDialog() : Dialog(IDD_NAME) {}
  std::u16string name;
  int count = 1;

 protected:
  bool onInitDialog() override {
    makeFullScreen(IDR_NAME);
    auto counts = control<app::ListBox>(IDC_COUNT);
    for (char16_t c = u'1'; c <= u'5'; ++c) counts.add(std::u16string(1, c));
    auto spin = control<app::SpinBox>(IDC_COUNT_SPIN);
    spin.setBuddy(counts.handle());
    spin.setRange(0, 4);
    spin.setPosition(0);
    return true;
  }

  bool onCommand(UINT id, UINT, HWND) override {
    if (id == IDM_NAME_CANCEL) {
      end(IDCANCEL);
      return true;
    }
    if (id != IDM_NAME_OK) return false;
    name = control<app::EditBox>(IDC_NAME).text();
    if (name.empty()) {
      app::messageBox(handle(), IDS_NO_NAME, IDS_CAPTION, MB_OK | MB_ICONWARNING);
      return true;
    }
    if (control<app::CheckBox>(IDC_UPPER).checked())
      for (char16_t& c : name)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    count = control<app::ListBox>(IDC_COUNT).selection() + 1;
    end(IDOK);
    return true;
  }

  bool onBack() override { return false; }  // Back erases in the text box
};

class WordsPage : public app::Page {
 public:
  UINT softKeyMenu() const override { return IDR_WORDS; }
  HWND initialFocus() const override { return edit_.handle(); }

 protected:
  bool onCreate() override {
    RECT r = clientRect();
    edit_ = app::EditBox(CreateWindow(WC_EDIT, u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 4, 4, r.right - 8, 22, handle(),
                                      reinterpret_cast<HMENU>(std::intptr_t(kEdit)), nullptr, nullptr));
    list_ = app::ReportListView(CreateWindow(
        WC_LISTVIEW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 4, 30, r.right - 8,
        r.bottom - 34, handle(), reinterpret_cast<HMENU>(std::intptr_t(kList)), nullptr, nullptr));
    watchKeys(edit_.handle());
    return edit_.exists() && list_.exists();
  }

  void onSize(int width, int height) override {
    edit_.move(RECT{4, 4, width - 4, 26});
    list_.move(RECT{4, 30, width - 4, height - 4});
  }

  // Enter in the text box adds the row, as the left soft key does; Up and
  // Down move through the list from the text box.
  bool onControlKey(HWND, UINT vk) override {
    if (vk == VK_RETURN) {
      addRow(edit_.text());
      return true;
    }
    if (vk == VK_UP || vk == VK_DOWN) {
      SendMessage(list_.handle(), WM_KEYDOWN, vk, 0);
      return true;
    }
    return false;
  }

  bool onCommand(UINT id, UINT, HWND) override {
    switch (id) {
      case IDM_ADD: addRow(edit_.text()); return true;
      case IDM_CLEAR: list_.clear(); return true;
      case IDM_ABOUT:
        app::messageBox(frame()->handle(), IDS_ABOUT, IDS_CAPTION, MB_OK | MB_ICONINFORMATION);
        return true;
      case IDM_NAME: askName(); return true;
      default: return false;
    }
  }

 private:
  void addRow(const std::u16string& text) {
    if (text.empty()) return;
    list_.addRow(text);
    edit_.setText(u"");
  }

  void askName() {
    NameDialog dialog;
    if (dialog.runModal(frame()->handle()) != IDOK) return;
    for (int i = 0; i < dialog.count; ++i) list_.addRow(dialog.name);
  }

  app::EditBox edit_;
  app::ReportListView list_;
};

class DemoFrame : public app::Frame {
 protected:
  bool onCreate() override {
    setTimer(kSecondsTimer, 1000);
    return true;
  }
  void onTimer(UINT) override { setText(u"Demo " + toUtf16(std::to_string(++seconds_)) + u"s"); }
  bool onCommand(UINT id, UINT, HWND) override {
    if (id != IDM_EXIT) return false;
    destroyLater();
    return true;
  }
  void onDestroy() override { PostQuitMessage(0); }

 private:
  static std::u16string toUtf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }
  int seconds_ = 0;
};

}  // namespace

int main() {
  DemoFrame frame;
  if (!frame.createFrame(u"PlatformDemo", u"Demo")) return 1;
  if (!frame.addPage(kPageWords, std::make_unique<WordsPage>()) || !frame.showPage(kPageWords)) return 1;
  return app::runMessageLoop();
}
