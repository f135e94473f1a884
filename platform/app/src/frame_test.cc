#include "app/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls.h"
#include "app_test_resources.h"
#include "platform/gui_driver.h"
#include "platform/win_menu.h"
#include "test_env.h"

namespace {

using namespace test_res;

constexpr int kFirst = 1;
constexpr int kSecond = 2;

std::vector<std::string> g_log;

// A page with a text box and a list; Back returns to the first page when
// the text box is empty.
class TextPage : public app::Page {
 public:
  TextPage(UINT menu, bool backTakes) : menu_(menu), backTakes_(backTakes) {}
  UINT softKeyMenu() const override { return menu_; }
  HWND initialFocus() const override { return edit.handle(); }
  bool onBack() override {
    g_log.push_back("back " + std::to_string(pageId()));
    return backTakes_;
  }
  void onShow() override { g_log.push_back("show " + std::to_string(pageId())); }
  void onHide() override { g_log.push_back("hide " + std::to_string(pageId())); }

  app::EditBox edit;
  app::ListBox list;

 protected:
  bool onCreate() override {
    edit = app::EditBox(CreateWindow(WC_EDIT, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 100, 20, handle(),
                                     reinterpret_cast<HMENU>(std::intptr_t(5)), nullptr, nullptr));
    list = app::ListBox(CreateWindow(WC_LISTBOX, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 30, 100, 60, handle(),
                                     reinterpret_cast<HMENU>(std::intptr_t(6)), nullptr, nullptr));
    return true;
  }
  bool onCommand(UINT id, UINT, HWND) override {
    switch (id) {
      case IDM_ONE:
      case IDM_TWO: g_log.push_back("page " + std::to_string(pageId()) + " cmd " + std::to_string(id)); return true;
      case IDM_PAGE_TWO: frame()->requestPage(kSecond); return true;
      case IDM_BACK_TO_FIRST: frame()->requestPage(kFirst); return true;
      default: return false;
    }
  }

 private:
  UINT menu_;
  bool backTakes_;
};

class TestFrame : public app::Frame {
 protected:
  void onPageChanged(int from, int to) override {
    g_log.push_back("changed " + std::to_string(from) + ">" + std::to_string(to));
    if (to == kSecond) currentPage()->enableCommand(IDM_FRAME_ONLY, false);
  }
  bool onCommand(UINT id, UINT, HWND) override {
    g_log.push_back("frame cmd " + std::to_string(id));
    return true;
  }
};

class AppFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    ASSERT_TRUE(frame.createFrame(u"AppTestFrame", u"框架"));
    first = static_cast<TextPage*>(frame.addPage(kFirst, std::make_unique<TextPage>(IDR_FIRST, false)));
    second = static_cast<TextPage*>(frame.addPage(kSecond, std::make_unique<TextPage>(IDR_SECOND, true)));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(frame.showPage(kFirst));
    platform::driver::pump();
  }
  std::string tree() { return platform::driver::describe_windows(); }

  TestFrame frame;
  TextPage* first = nullptr;
  TextPage* second = nullptr;
};

TEST_F(AppFrameTest, EachPageBringsItsBarAndTheFocusItHad) {
  EXPECT_NE(tree().find("[41001] \"一\""), std::string::npos) << tree();
  EXPECT_TRUE(first->edit.hasFocus());
  first->list.setFocus();  // left with the focus on the list

  PostMessage(frame.handle(), WM_COMMAND, IDM_PAGE_TWO, 0);  // as the popup would
  platform::driver::pump();
  EXPECT_EQ(frame.currentPageId(), kSecond);
  EXPECT_FALSE(first->visible());
  EXPECT_TRUE(second->edit.hasFocus()) << "the first time: the initial focus";
  std::string t = tree();
  EXPECT_NE(t.find("[41010] \"返回\""), std::string::npos) << t;
  EXPECT_EQ(t.find("[41001]"), std::string::npos) << "the old bar is gone\n" << t;
  EXPECT_NE(t.find("[41011] \"框架\" greyed"), std::string::npos) << "states set on the change\n" << t;

  platform::driver::press_key(VK_TSOFT1);  // "返回"
  platform::driver::pump();
  EXPECT_EQ(frame.currentPageId(), kFirst);
  first->checkCommand(IDM_TWO, true);
  EXPECT_EQ(GetMenuState(first->softKeyMenuHandle(), IDM_TWO, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(second->softKeyMenuHandle(), nullptr) << "a hidden page has no bar";
  EXPECT_TRUE(first->list.hasFocus()) << "the focus the page had when left";
  // onShow runs before onPageChanged.
  std::vector<std::string> expected = {"show 1",      "changed -1>1", "hide 1", "show 2",
                                       "changed 1>2", "hide 2",       "show 1", "changed 2>1"};
  EXPECT_EQ(g_log, expected);
}

TEST_F(AppFrameTest, CommandsGoToThePageThenTheFrame) {
  platform::driver::press_key(VK_TSOFT1);  // "一", the page's
  platform::driver::pump();
  frame.showPage(kSecond);
  platform::driver::press_key(VK_TSOFT2);  // "框架": greyed, so nothing
  platform::driver::pump();
  second->enableCommand(IDM_FRAME_ONLY, true);
  platform::driver::press_key(VK_TSOFT2);  // the page declines it: the frame's
  platform::driver::pump();
  std::vector<std::string> commands;
  for (const auto& line : g_log)
    if (line.find("cmd") != std::string::npos) commands.push_back(line);
  EXPECT_EQ(commands, (std::vector<std::string>{"page 1 cmd 41001", "frame cmd 41011"}));
}

TEST_F(AppFrameTest, BackGoesToThePageAndWhatItDeclinesToTheFocus) {
  platform::driver::type_text(u"ab");
  platform::driver::press_key(VK_TBACK);  // page 1 declines: the text box erases
  platform::driver::pump();
  EXPECT_EQ(first->edit.text(), u"a");
  frame.showPage(kSecond);
  platform::driver::type_text(u"xy");
  platform::driver::press_key(VK_TBACK);  // page 2 takes it
  platform::driver::pump();
  EXPECT_EQ(second->edit.text(), u"xy");
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "back 1"), 1) << "once per press, not for the release";
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "back 2"), 1);
}

TEST_F(AppFrameTest, PagesFollowTheFrameSizeAndRefuseDuplicates) {
  EXPECT_EQ(frame.addPage(kFirst, std::make_unique<TextPage>(IDR_FIRST, false)), nullptr);
  EXPECT_FALSE(frame.showPage(99));
  frame.move(RECT{0, 20, 176, 200});
  RECT r = second->clientRect();
  EXPECT_EQ(r.right, 176);
  EXPECT_EQ(r.bottom, 180);
}

}  // namespace
