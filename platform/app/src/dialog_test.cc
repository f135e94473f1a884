#include "app/dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/frame.h"
#include "app/message_box.h"
#include "app/message_loop.h"
#include "app_test_resources.h"
#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "test_env.h"

namespace {

using namespace test_res;

class Owner : public app::Window {};

HWND makeOwner(Owner& owner) {
  app::WindowOptions o;
  o.className = u"AppDialogOwner";
  o.style = WS_VISIBLE;
  owner.create(o);
  return owner.handle();
}

// The settings dialog: fills its controls, answers a notification and a
// colour request, and ends with what was chosen.
class Settings : public app::Dialog {
 public:
  Settings() : Dialog(IDD_SETTINGS) {}
  std::u16string name;
  int level = -1;
  bool loud = false;
  std::u16string firstRow;
  LRESULT notifyAnswer = 0;
  std::intptr_t colorAnswer = 0;
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  ~Settings() override { DeleteObject(brush); }

 protected:
  bool onInitDialog() override {
    makeFullScreen(IDR_DIALOG);
    auto levels = control<app::ListBox>(IDC_LEVELS);
    for (auto t : {u"低", u"中", u"高"}) levels.add(t);
    auto spin = control<app::SpinBox>(IDC_LEVELS_SPIN);
    spin.setBuddy(levels.handle());
    spin.setRange(0, 2);
    spin.setPosition(1);
    auto rows = control<app::ReportListView>(IDC_ROWS);
    rows.addColumn(u"字", 60);
    rows.addRow(u"apple", 7);
    rows.setCell(0, 1, u"蘋果");
    rows.select(0);
    // What a control would see of its parent's answers.
    NMHDR h;
    h.code = 77;
    notifyAnswer = SendMessage(handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&h));
    colorAnswer = SendMessage(handle(), WM_CTLCOLOREDIT, 0, reinterpret_cast<LPARAM>(item(IDC_NAME)));
    return true;
  }
  std::optional<LRESULT> onNotify(const NMHDR& h) override {
    if (h.code != 77) return std::nullopt;
    return LRESULT(0x123456789);
  }
  HBRUSH onControlColor(HDC, HWND) override { return brush; }
  bool onCommand(UINT id, UINT, HWND) override {
    if (id == IDM_DIALOG_CANCEL) {
      name = control<app::EditBox>(IDC_NAME).text();
      end(IDCANCEL);
      return true;
    }
    if (id != IDM_DIALOG_OK) return false;
    name = control<app::EditBox>(IDC_NAME).text();
    level = control<app::ListBox>(IDC_LEVELS).selection();
    loud = control<app::CheckBox>(IDC_LOUD).checked();
    auto rows = control<app::ReportListView>(IDC_ROWS);
    firstRow = rows.cell(0, 0) + u"=" + rows.cell(0, 1) + u"/" + std::u16string(1, char16_t(u'0' + rows.rowData(0)));
    end(55);
    return true;
  }
};

TEST(AppDialog, ModalDialogGivesItsControlsAndResult) {
  Owner owner;
  HWND frame = makeOwner(owner);
  Settings d;
  // The keys wait in the queue for the dialog's own loop.
  platform::driver::press_key(VK_END);
  platform::driver::type_text(u"!");
  platform::driver::press_key(VK_DOWN);   // to the level list
  platform::driver::press_key(VK_RIGHT);  // spin to "高"
  platform::driver::press_key(VK_DOWN);   // to the check box
  platform::driver::press_key(VK_SPACE);
  platform::driver::press_key(VK_TSOFT1);  // "確定"
  EXPECT_EQ(d.runModal(frame), 55);
  EXPECT_FALSE(d.isOpen());
  EXPECT_EQ(d.name, u"起初!");
  EXPECT_EQ(d.level, 2);
  EXPECT_TRUE(d.loud);
  EXPECT_EQ(d.firstRow, u"apple=蘋果/7");
  EXPECT_EQ(d.notifyAnswer, LRESULT(0x123456789)) << "a notification's answer is the dialog's, whole";
  EXPECT_EQ(d.colorAnswer, reinterpret_cast<std::intptr_t>(d.brush)) << "a brush is pointer-wide";
}

TEST(AppDialog, BackOnAFullScreenDialogErasesThenTheRightKeyCancels) {
  Owner owner;
  HWND frame = makeOwner(owner);
  Settings d;
  platform::driver::press_key(VK_END);
  platform::driver::type_text(u"xy");
  platform::driver::press_key(VK_TBACK);   // onBack declines: the text box erases
  platform::driver::press_key(VK_TSOFT2);  // "取消"
  EXPECT_EQ(d.runModal(frame), IDCANCEL);
  EXPECT_EQ(d.name, u"起初x");
}

TEST(AppDialog, AMissingTemplateIsRefused) {
  class Missing : public app::Dialog {
   public:
    Missing() : Dialog(999) {}
  } missing;
  EXPECT_EQ(missing.runModal(nullptr), -1);
  EXPECT_FALSE(missing.open(nullptr));
}

TEST(AppDialog, ModelessDialogNavigatesAndEndsAfterItsHandler) {
  Owner owner;
  HWND frame = makeOwner(owner);
  class Modeless : public app::Dialog {
   public:
    Modeless() : Dialog(IDD_SETTINGS) {}
    bool onCommand(UINT id, UINT, HWND) override {
      if (id != 9) return false;
      focusMoved = GetFocus() == item(IDC_LEVELS);
      end(9);
      stillThere = IsWindow(handle());
      return true;
    }
    bool stillThere = false;
    bool focusMoved = false;
  } d;
  ASSERT_TRUE(d.open(frame));
  HWND h = d.handle();
  EXPECT_EQ(GetFocus(), d.item(IDC_NAME));
  // The program's loop hands navigation keys to the dialog.
  platform::driver::press_key(VK_DOWN);
  PostMessage(h, WM_COMMAND, 9, 0);
  PostQuitMessage(0);
  app::runMessageLoop();
  EXPECT_TRUE(d.focusMoved) << "Down moved to the next tab stop";
  EXPECT_TRUE(d.stillThere) << "not destroyed inside its own handler";
  platform::driver::pump();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(d.isOpen());
  EXPECT_EQ(d.result(), 9);
}

TEST(AppMessageBox, TextsFromTheStringTable) {
  Owner owner;
  HWND frame = makeOwner(owner);
  platform::driver::press_key(VK_RETURN);
  EXPECT_EQ(app::messageBox(frame, IDS_HELLO, IDS_HELLO, MB_OKCANCEL), IDOK);
}

}  // namespace
