// The frame and its pages in this process on the headless display, over
// the built-in book: what the end-to-end tests cannot reach from outside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "EntryView.h"
#include "entry_page.h"
#include "main_frame.h"
#include "platform/gui_driver.h"
#include "platform/test_folders.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"

namespace wordseek {
namespace {

const platform::testing::ProcessFolders folders("wordseek-pages");

std::u16string textOf(HWND window) {
  WCHAR buffer[128] = {};
  GetWindowText(window, buffer, 128);
  return buffer;
}

class PagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A program folder with the book and without SpeechHost.
    std::filesystem::path program = folders.root / "program";
    std::filesystem::create_directories(program);
    std::error_code exists;
    std::filesystem::create_directory_symlink(std::filesystem::path(WORDSEEK_BIN_DIR) / "011300d2",
                                              program / "011300d2", exists);
    ::setenv("WORDSEEK_PROGRAM_DIR", program.c_str(), 1);
    ::setenv("WORDSEEK_TIME_SCALE", "100", 1);
    frame_ = new MainFrame;
    ASSERT_TRUE(frame_->start(u"Quibo 即時辭典"));
    platform::driver::run_for(4500);
  }
  static void TearDownTestSuite() {
    PostMessage(frame_->handle(), WM_CLOSE, 0, 0);
    platform::driver::run_for(500);
    delete frame_;
    frame_ = nullptr;
  }
  static HWND page(int id) { return GetDlgItem(frame_->handle(), id); }
  static std::u16string entryWord() { return textOf(GetDlgItem(page(MainFrame::kEntryPage), 61408)); }
  static void settle() {
    while (platform::driver::pump() > 0) {
    }
  }

  static MainFrame* frame_;
};
MainFrame* PagesTest::frame_ = nullptr;

TEST_F(PagesTest, AWordDoubleClickedInTheEntryIsLookedUpAsIfTyped) {
  platform::driver::type_text(u"apple");
  platform::driver::press_key(VK_RETURN);
  settle();
  ASSERT_EQ(entryWord(), u"apple");
  // The view's notice for a double click on "蘋果, 傢伙" in the entry.
  std::string tagged = std::string("fcharset136") + "\xC4\xAB\xAA\x47, \xB6\xC7\xA5\xEE";
  SendMessage(page(MainFrame::kEntryPage), VIEW_NOTIFY_LOOKUP, 0, reinterpret_cast<LPARAM>(tagged.c_str()));
  settle();
  EXPECT_EQ(entryWord(), u"蘋果");
  EXPECT_EQ(textOf(GetDlgItem(page(MainFrame::kSearchPage), 1110)), u"蘋果");
  // Enter returns to the search page, which shows the word looked up.
  platform::driver::press_key(VK_RETURN);
  settle();
  EXPECT_TRUE(IsWindowVisible(page(MainFrame::kSearchPage)));
  EXPECT_NE(platform::driver::describe_windows().find("row 0 \"蘋果\" selected"), std::string::npos);
}

// With the pointer: a drag over the headword and "複製" put it on the
// clipboard; a double click on it looks it up as if typed.
TEST_F(PagesTest, TheEntryCopiesItsSelectionAndLooksUpADoubleClickedWord) {
  HWND keywordBox = GetDlgItem(page(MainFrame::kSearchPage), 1110);
  SetWindowText(keywordBox, u"");
  platform::driver::type_text(u"apple");
  platform::driver::press_key(VK_DOWN);  // the word after "apple"
  platform::driver::press_key(VK_RETURN);
  settle();
  const std::u16string next = entryWord();
  ASSERT_NE(next, u"apple");
  ASSERT_EQ(textOf(keywordBox), u"apple");
  HWND view = static_cast<EntryPage*>(frame_->page(MainFrame::kEntryPage))->viewWindow();
  ASSERT_NE(view, nullptr);
  // The headword is the view's first line: dragged over to its end.
  platform::driver::drag(view, 1, 12, 180, 12);
  settle();
  PostMessage(frame_->handle(), WM_COMMAND, 32864, 0);  // 複製
  settle();
  EXPECT_NE(GetClipboardText().find(next), std::u16string::npos);

  platform::driver::click(view, 150, 150);  // away from the selection, which goes
  settle();
  platform::driver::double_click(view, 20, 12);
  settle();
  EXPECT_EQ(textOf(keywordBox), next);
  EXPECT_EQ(entryWord(), next);
}

}  // namespace
}  // namespace wordseek
