#include "app/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/painter.h"
#include "app/resources.h"
#include "app_test_resources.h"
#include "platform/gui_driver.h"
#include "test_env.h"

namespace {

// Records which handler each message reached.
class Recorder : public app::Window {
 public:
  std::vector<std::string> seen;
  bool takeKeys = true;

 protected:
  bool onCreate() override {
    seen.push_back("create");
    return true;
  }
  void onDestroy() override { seen.push_back("destroy"); }
  bool onCommand(UINT id, UINT code, HWND) override {
    seen.push_back("command " + std::to_string(id) + "/" + std::to_string(code));
    if (id == 7) destroyLater();
    return true;
  }
  bool onKey(UINT vk) override {
    seen.push_back("key " + std::to_string(vk));
    return takeKeys;
  }
  bool onChar(char16_t c) override {
    seen.push_back("char " + std::to_string(int(c)));
    return true;
  }
  std::optional<LRESULT> onNotify(const NMHDR& h) override {
    seen.push_back("notify " + std::to_string(h.code));
    return LRESULT(h.code) + 1;
  }
  void onPaint(app::Painter& p) override {
    seen.push_back("paint");
    p.fillRect(clientRect(), RGB(0, 128, 0));
  }
  void onTimer(UINT id) override {
    seen.push_back("timer " + std::to_string(id));
    killTimer(id);
  }
  bool onHotKey(UINT vk, bool up) override {
    seen.push_back(std::string("hotkey ") + std::to_string(vk) + (up ? " up" : " down"));
    return true;
  }
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM) override {
    if (msg != WM_USER + 5) return std::nullopt;
    seen.push_back("user");
    return LRESULT(wp * 2);
  }
};

app::WindowOptions topLevel(const char16_t* cls) {
  app::WindowOptions o;
  o.className = cls;
  o.title = u"t";
  o.style = WS_VISIBLE;
  return o;
}

TEST(AppWindow, EachMessageReachesItsHandler) {
  Recorder w;
  ASSERT_TRUE(w.create(topLevel(u"AppRecorder")));
  EXPECT_EQ(app::Window::fromHandle(w.handle()), &w);
  EXPECT_EQ(w.seen.front(), "create") << "bound before WM_CREATE reaches it";
  w.seen.clear();

  SendMessage(w.handle(), WM_COMMAND, MAKEWPARAM(40001, 3), 0);
  SendMessage(w.handle(), WM_KEYDOWN, VK_DOWN, 0);
  SendMessage(w.handle(), WM_CHAR, u'x', 0);
  NMHDR header;
  header.code = 41;
  EXPECT_EQ(SendMessage(w.handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 42) << "the handler's answer";
  EXPECT_EQ(SendMessage(w.handle(), WM_USER + 5, 21, 0), 42);
  SendMessage(w.handle(), WM_HOTKEY, 0, MAKELPARAM(0x1000, VK_TBACK));
  w.setTimer(3, 10);
  platform::driver::run_for(50);
  std::vector<std::string> expected = {"command 40001/3", "key 40", "char 120", "notify 41", "user", "hotkey 27 up"};
  ASSERT_GE(w.seen.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(w.seen.begin(), w.seen.begin() + 6), expected);
  EXPECT_NE(std::find(w.seen.begin(), w.seen.end(), "paint"), w.seen.end());
  EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), "timer 3"), 1);
  EXPECT_EQ(platform::driver::capture(w.handle()).at(5, 5), 0x008000u) << "the painter drew";
}

TEST(AppWindow, AHandlerThatEndsItsWindowPostsTheEnd) {
  Recorder w;
  ASSERT_TRUE(w.create(topLevel(u"AppRecorder")));
  HWND h = w.handle();
  SendMessage(h, WM_COMMAND, 7, 0);
  EXPECT_TRUE(IsWindow(h)) << "still alive while its handler runs";
  platform::driver::pump();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(w.alive());
  EXPECT_EQ(w.seen.back(), "destroy");
  EXPECT_EQ(app::Window::fromHandle(h), nullptr);
}

TEST(AppWindow, OnlyItsOwnPostedEndDestroysIt) {
  Recorder w;
  ASSERT_TRUE(w.create(topLevel(u"AppRecorder")));
  // The same message number from anyone else (another process could send
  // private numbers) is an ordinary message.
  SendMessage(w.handle(), 0x7FF0, 0, 0);
  PostMessage(w.handle(), 0x7FF0, 12345, 0);
  platform::driver::pump();
  EXPECT_TRUE(w.alive());
}

TEST(AppWindow, TheObjectOutlivesNoWindowAndAFailedCreateLeavesNone) {
  HWND h = nullptr;
  {
    Recorder w;
    ASSERT_TRUE(w.create(topLevel(u"AppRecorder")));
    h = w.handle();
  }
  EXPECT_FALSE(IsWindow(h));

  class Refuses : public app::Window {
    bool onCreate() override { return false; }
  } refuses;
  EXPECT_FALSE(refuses.create(topLevel(u"AppRefuses")));
  EXPECT_FALSE(refuses.alive());
}

TEST(AppWindow, WatchedControlKeysReachTheWindowFirst) {
  Recorder w;
  ASSERT_TRUE(w.create(topLevel(u"AppRecorder")));
  struct Watcher : app::Window {
    std::vector<UINT> keys;
    bool onControlKey(HWND, UINT vk) override {
      keys.push_back(vk);
      return vk == VK_RETURN;
    }
  } watcher;
  app::WindowOptions child;
  child.className = u"AppWatcher";
  child.style = WS_CHILD | WS_VISIBLE;
  child.rect = RECT{0, 0, 100, 50};
  child.parent = w.handle();
  ASSERT_TRUE(watcher.create(child));
  HWND edit =
      CreateWindow(WC_EDIT, u"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, watcher.handle(), nullptr, nullptr, nullptr);
  watcher.watchKeys(edit);
  SetFocus(edit);
  platform::driver::type_text(u"ab");
  platform::driver::press_key(VK_RETURN);
  platform::driver::press_key(VK_LEFT);
  platform::driver::pump();
  EXPECT_EQ(watcher.keys, (std::vector<UINT>{VK_RETURN, VK_LEFT}));
  WCHAR text[8];
  GetWindowText(edit, text, 8);
  EXPECT_EQ(std::u16string(text), u"ab") << "the text box still gets the keys not taken";
}

TEST(AppResources, StringsComeWhole) {
  EXPECT_EQ(app::loadString(test_res::IDS_HELLO), u"你好 é");
  EXPECT_EQ(app::loadString(test_res::IDS_LONG).size(), 82u);
  EXPECT_EQ(app::loadString(999), u"");
}

TEST(AppPainter, DrawsOnABorrowedContext) {
  HDC memory = CreateCompatibleDC(nullptr);
  BITMAPINFO info;
  info.bmiHeader.biWidth = 20;
  info.bmiHeader.biHeight = -20;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, 0, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  {
    app::ScopedSelect select(memory, bitmap);
    app::Painter p(memory, RECT{0, 0, 20, 20});
    p.fillRect(RECT{0, 0, 20, 20}, RGB(255, 255, 255));
    p.fillRect(RECT{2, 2, 6, 6}, RGB(0, 0, 255));
    p.line(POINT{0, 10}, POINT{20, 10}, RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 3, 3), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(memory, 15, 10), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 15, 15), RGB(255, 255, 255));
    EXPECT_GT(p.textExtent(u"abc").cx, 0);
  }
  DeleteObject(bitmap);
  DeleteDC(memory);
}

}  // namespace
