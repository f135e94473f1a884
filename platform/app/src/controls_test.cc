/*
 * Drives the control wrappers against real child windows of one visible parent and reads the
 * results back through the same wrappers, the window description or simulated typing. The fixture
 * makes a new parent for each test, and the children go when that parent is destroyed. Steps build
 * on each other, so row numbers depend on the inserts and removals before them.
 */
#include "app/controls.h"

#include <gtest/gtest.h>

#include <string>

#include "app/window.h"
#include "platform/gui_driver.h"
#include "test_env.h"

namespace {

class AppControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::WindowOptions o;
    o.className = u"AppControlsParent";
    o.style = WS_VISIBLE;
    // A fatal failure here keeps the test body from running without a parent.
    ASSERT_TRUE(parent_.create(o));
  }
  HWND make(const WCHAR* cls, DWORD style) {
    return CreateWindow(cls, u"", WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 100, parent_.handle(), nullptr, nullptr,
                        nullptr);
  }
  app::Window parent_;
};

TEST_F(AppControlsTest, ListsKeepTheirRowsWhole) {
  app::ReportListView rows(make(WC_LISTVIEW, LVS_REPORT));
  rows.addColumn(u"字", 80);
  rows.addColumn(u"解釋", 120);
  std::u16string longText(300, u'長');  // longer than the first guess of a cell's size
  EXPECT_EQ(rows.addRow(u"apple", 11), 0);
  EXPECT_EQ(rows.addRow(u"pear", 22), 1);
  // Inserting at 0 shifts the others down: apple becomes row 1 and pear row 2, which is why
  // rowData(2) is 22 below.
  EXPECT_EQ(rows.insertRow(0, u"fig", 33), 0);
  rows.setCell(1, 1, longText);
  EXPECT_EQ(rows.count(), 3);
  EXPECT_EQ(rows.cell(0, 0), u"fig");
  EXPECT_EQ(rows.cell(1, 1), longText);
  EXPECT_EQ(rows.rowData(2), 22);
  EXPECT_EQ(rows.selection(), -1);
  rows.select(2);
  EXPECT_EQ(rows.selection(), 2);
  rows.setStateImage(0, 1);
  EXPECT_NE(platform::driver::describe_windows().find("row 0 \"fig\" \"\" state 1"), std::string::npos);
  rows.removeRow(0);
  EXPECT_EQ(rows.cell(0, 0), u"apple");
  rows.clear();
  EXPECT_EQ(rows.count(), 0);

  app::ListBox list(make(WC_LISTBOX, 0));
  list.add(u"一");
  list.add(u"三");
  list.insert(1, u"二");
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.itemText(1), u"二");
  EXPECT_EQ(list.itemText(7), u"") << "no such row";
  list.select(2);
  EXPECT_EQ(list.selection(), 2);
  list.remove(0);
  EXPECT_EQ(list.itemText(0), u"二");
}

TEST_F(AppControlsTest, TextBoxesAndBoxesOverUtf16) {
  app::EditBox edit(make(WC_EDIT, 0));
  // The last character takes two UTF-16 units, so the text is four units long; replacing units 0
  // to 1 must leave that pair whole.
  edit.setText(u"字典😀");
  EXPECT_EQ(edit.text(), u"字典😀");
  edit.select(0, 1);
  edit.replaceSelection(u"辭");
  EXPECT_EQ(edit.text(), u"辭典😀");
  edit.selectAll();
  edit.replaceSelection(u"");
  EXPECT_EQ(edit.text(), u"");
  edit.setLimit(3);
  // Typed text goes to the focused window, so the focus comes first, and pump() delivers the keys
  // before the text is read.
  edit.setFocus();
  platform::driver::type_text(u"abcdef");
  platform::driver::pump();
  EXPECT_EQ(edit.text(), u"abc");
  EXPECT_EQ(edit.caret(), 3);

  app::CheckBox check(make(WC_BUTTON, BS_AUTOCHECKBOX));
  EXPECT_FALSE(check.checked());
  check.setChecked(true);
  EXPECT_TRUE(check.checked());

  app::Control none;
  EXPECT_FALSE(none.exists());
  EXPECT_EQ(none.text(), u"");
  EXPECT_EQ(app::ListBox().selection(), -1) << "a wrapper of no window reads as empty";
  EXPECT_EQ(app::ReportListView().insertRow(0, u"x"), -1);
}

}  // namespace
