/*
 * Drives a real launcher window with simulated mouse input and checks its looks, its pixels and
 * the programs it starts. Each test gets its own medium folder, where shell scripts stand in for
 * the installer and the document opener and log their arguments. After each simulated input the
 * fixture pumps messages, so the dialog has handled the event before the test looks at it. Started
 * programs run on their own, so their logs are polled against a deadline.
 */
#include "launcher_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "install_resources.h"
#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "platform/win_resources.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;
using install::LauncherDialog;
using Look = LauncherDialog::Look;

// A file that is missing gives an empty string, which startedLog relies on while the program has
// not yet created its log.
std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A script that writes down how it was called, standing in for setup and
// for the desktop's document handler.
void writeScript(const fs::path& path, const fs::path& log, int exitStatus = 0) {
  // The script appends one line made of "called ", its arguments and a newline, so a call without
  // arguments leaves "called \n". The log path is in single quotes to survive spaces in the folder
  // name.
  std::ofstream(path) << "#!/bin/sh\necho \"called $*\" >> '" << log.string() << "'\nexit " << exitStatus << "\n";
  // The owner's execute bit is what lets the script be started; one of the failure cases takes it
  // away again.
  chmod(path.c_str(), 0700);
}

// A medium folder with the launcher's neighbours, and the handler the
// desktop would open documents with.
class LauncherTest : public ::testing::Test {
 protected:
  // Also called directly by the failure test to rebuild the folder between cases. Removing the old
  // folder first matters: a log left from an earlier run would look like a program that was
  // started.
  void SetUp() override {
    medium = platform::gui::testing::test_folder() /
             ("medium-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(medium);
    fs::create_directories(medium);
    writeScript(medium / "setup", medium / "setup.log");
    std::ofstream(medium / "Quibo.pdf") << "%PDF-1.4";
    writeScript(medium / "opener", medium / "opened.log");
    // Points document opening at the script, so no real viewer comes up during the test.
    setenv("WORDSEEK_OPEN_COMMAND", (medium / "opener").c_str(), 1);
  }
  void TearDown() override {
    // The dialog goes first, and the pump at the end handles messages its destruction may have
    // left.
    dialog.reset();
    unsetenv("WORDSEEK_OPEN_COMMAND");
    platform::driver::pump();
  }
  void open() {
    dialog = std::make_unique<LauncherDialog>(medium);
    ASSERT_TRUE(dialog->open(nullptr));
    platform::driver::pump();
  }
  // `down` says whether the left button is held during the move. The launcher forgets its pressed
  // button on a move without it, so drags have to pass true.
  void move(int x, int y, bool down = false) {
    platform::driver::mouse_move(dialog->handle(), x, y, down);
    platform::driver::pump();
  }
  void press(int x, int y) {
    platform::driver::mouse_down(dialog->handle(), x, y);
    platform::driver::pump();
  }
  void release(int x, int y) {
    platform::driver::mouse_up(dialog->handle(), x, y);
    platform::driver::pump();
  }
  // What a started program wrote, once it has written a whole line (the
  // file is there, still empty, between the shell's open and its write);
  // a loaded machine may take seconds to start it.
  std::string startedLog(const char* name) {
    // On timeout the text read so far is returned, so the caller's comparison fails and shows it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string written = readAll(medium / name);
    while ((written.empty() || written.back() != '\n') && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      written = readAll(medium / name);
    }
    return written;
  }

  fs::path medium;
  std::unique_ptr<LauncherDialog> dialog;
};

// The screen shows the picture the resources hold for the button's look.
void expectShows(HWND dialog, UINT bitmapId, RECT place) {
  auto bytes = LoadBitmapFileImage(GetModuleHandle(nullptr), bitmapId);
  // ASSERT leaves just this helper, not the test that called it; the failure is still recorded.
  ASSERT_FALSE(bytes.empty());
  HBITMAP expected = LoadBitmap(GetModuleHandle(nullptr), bitmapId);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, expected);
  auto screen = platform::driver::capture_screen(dialog);
  int width = place.right - place.left, height = place.bottom - place.top;
  int differing = 0;
  // Every third pixel in each direction is compared, which keeps the check quick while still
  // covering the whole picture.
  for (int y = 0; y < height; y += 3)
    for (int x = 0; x < width; x += 3) {
      COLORREF c = GetPixel(memory, x, y);
      // A COLORREF keeps red in its lowest byte, while the capture is compared as 0xRRGGBB. Pure
      // red is 0x0000FF in the first form and becomes 0xFF0000 here.
      std::uint32_t rgb = std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
      differing += screen.at(place.left + x, place.top + y) != rgb;
    }
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(expected);
  EXPECT_EQ(differing, 0) << "bitmap " << bitmapId;
}

TEST_F(LauncherTest, ShowsItsPictureOnAFramelessDesktopWindow) {
  open();
  auto screen = platform::driver::capture_screen(dialog->handle());
  EXPECT_EQ(screen.width, 548);
  EXPECT_EQ(screen.height, 307);
  // Setup's picture is compared up to x = 490 although its hit area runs on to 510; the hover test
  // below uses that strip on purpose.
  expectShows(dialog->handle(), 145, RECT{255, 40, 490, 95});
  expectShows(dialog->handle(), 148, RECT{255, 128, 490, 202});
  expectShows(dialog->handle(), 138, RECT{502, 7, 536, 20});
  for (auto b : {LauncherDialog::kSetup, LauncherDialog::kManual, LauncherDialog::kClose})
    EXPECT_EQ(dialog->look(b), Look::Normal);
  // The picture is saved only when the documentation folder exists; elsewhere this block is
  // skipped and checks nothing.
  if (const char* pictures = WS_DOC_PICTURES; fs::exists(pictures)) {
    move(300, 150);  // the manual button hovered
    platform::driver::save_png(platform::driver::capture_screen(dialog->handle()),
                               (fs::path(pictures) / "launcher.png").string());
  }
}

TEST_F(LauncherTest, HoverAndPressedPicturesFollowTheButtonsAreas) {
  open();
  struct Step {
    const char* what;
    int x, y;
    bool down;
    Look setup, manual, close;
  } steps[] = {
      {"over setup", 260, 50, false, Look::Hover, Look::Normal, Look::Normal},
      {"past setup's picture, still its area", 500, 60, false, Look::Hover, Look::Normal, Look::Normal},
      {"between the buttons", 300, 110, false, Look::Normal, Look::Normal, Look::Normal},
      {"over the manual", 300, 150, false, Look::Normal, Look::Hover, Look::Normal},
      {"straight on to close", 510, 10, false, Look::Normal, Look::Normal, Look::Hover},
      {"outside all", 100, 290, false, Look::Normal, Look::Normal, Look::Normal},
  };
  // The steps share one dialog and build on each other: "straight on to close" needs the manual
  // hovered by the step before it, since it checks that a jump between buttons resets the first
  // one.
  for (const Step& s : steps) {
    move(s.x, s.y, s.down);
    EXPECT_EQ(dialog->look(LauncherDialog::kSetup), s.setup) << s.what;
    EXPECT_EQ(dialog->look(LauncherDialog::kManual), s.manual) << s.what;
    EXPECT_EQ(dialog->look(LauncherDialog::kClose), s.close) << s.what;
  }
  // The last step left the buttons, so the normal picture must be back on the screen and not just
  // in the recorded look.
  expectShows(dialog->handle(), 145, RECT{255, 40, 490, 95});

  // Pressed: the pressed picture, normal once the pointer leaves, pressed
  // again when it comes back while the button is still held.
  move(300, 60);
  press(300, 60);
  EXPECT_EQ(dialog->look(LauncherDialog::kSetup), Look::Pressed);
  expectShows(dialog->handle(), 146, RECT{255, 40, 490, 95});
  // The button is still held here, so the launcher shows the normal picture but remembers the
  // press. That is why coming back gives Pressed and not Hover.
  move(300, 110, true);
  EXPECT_EQ(dialog->look(LauncherDialog::kSetup), Look::Normal);
  move(300, 60, true);
  EXPECT_EQ(dialog->look(LauncherDialog::kSetup), Look::Pressed);
  move(300, 110, true);
  release(300, 110);
  EXPECT_EQ(dialog->pressed(), LauncherDialog::kNone);
}

TEST_F(LauncherTest, OnlyAReleaseOnThePressedButtonActs) {
  open();
  press(300, 60);        // setup
  move(300, 150, true);  // to the manual
  release(300, 150);
  // A release shows the hover picture on the button under the pointer even when the press began on
  // another one and nothing is run.
  EXPECT_EQ(dialog->look(LauncherDialog::kManual), Look::Hover);
  press(300, 60);  // setup, released outside
  move(100, 290, true);
  release(100, 290);
  // Gives a program started by mistake time to write its log; without the wait the two checks
  // below could pass too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(medium / "setup.log")) << "nothing started";
  EXPECT_FALSE(fs::exists(medium / "opened.log")) << "nothing opened";

  press(300, 60);
  release(300, 60);
  // The empty argument list leaves the space after "called" directly before the newline.
  EXPECT_EQ(startedLog("setup.log"), "called \n") << "setup beside the launcher, with no arguments";
  press(300, 150);
  release(300, 150);
  EXPECT_EQ(startedLog("opened.log"), "called " + (medium / "Quibo.pdf").string() + "\n");
  // Starting the installer or opening the manual must not close the launcher; just the close
  // button, pressed next, ends it with IDOK.
  EXPECT_TRUE(dialog->isOpen());

  press(510, 10);
  release(510, 10);
  platform::driver::pump();
  EXPECT_FALSE(dialog->isOpen()) << "the close button ends it";
  EXPECT_EQ(dialog->result(), IDOK);
}

// What the launcher told, read from inside the message box's loop.
std::string g_told;

TEST_F(LauncherTest, AMissingOrFailingFileIsTold) {
  struct Case {
    const char* what;
    void (*prepare)(const fs::path& medium);
    int x, y;
    const char* message;
  } cases[] = {
      {"no setup", [](const fs::path& m) { fs::remove(m / "setup"); }, 300, 60, "找不到安裝程式"},
      {"setup not runnable", [](const fs::path& m) { chmod((m / "setup").c_str(), 0600); }, 300, 60,
       "無法啟動安裝程式"},
      {"no manual", [](const fs::path& m) { fs::remove(m / "Quibo.pdf"); }, 300, 150, "找不到使用手冊"},
      {"no handler for it", [](const fs::path& m) { writeScript(m / "opener", m / "opened.log", 3); }, 300, 150,
       "無法開啟使用手冊"},
  };
  for (const Case& c : cases) {
    // Restores the files the previous case removed or changed. The fixture has already done this
    // once before the first case, and doing it again just rebuilds the folder.
    SetUp();
    c.prepare(medium);
    open();
    g_told.clear();
    // The timer must be set before the click, because release() does not return until the message
    // box closes. The box's own loop delivers the timer, which records the open windows and then
    // presses Return to dismiss the box. The callback is a plain function pointer and cannot
    // capture, hence the global g_told.
    SetTimer(dialog->handle(), 1, 50, [](HWND h, UINT, UINT id, DWORD) {
      // Stopped first, so it does not fire again while the callback works or after the box has
      // gone.
      KillTimer(h, id);
      g_told = platform::driver::describe_windows();
      platform::driver::press_key(VK_RETURN);
    });
    press(c.x, c.y);
    release(c.x, c.y);
    EXPECT_NE(g_told.find(c.message), std::string::npos) << c.what << "\n" << g_told;
    // A failure is told but leaves the launcher open for another try.
    EXPECT_TRUE(dialog->isOpen()) << c.what;
    dialog.reset();
  }
}

}  // namespace
