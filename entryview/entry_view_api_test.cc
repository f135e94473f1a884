// The exported functions, called as a host calls them.
#include "EntryView.h"

#include <gtest/gtest.h>

#include <string>

#include "message_box_answerer.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "view_test_env.h"

namespace {

// The view reports list misuse in message boxes; headless, nobody would
// answer one. Tests that drive views keep an answerer, and this one checks
// that it does answer.
TEST(EntryViewApiTest, UnansweredMessageBoxesAreClosed) {
  entryview::testing::MessageBoxAnswerer answerer;
  // The count belongs to the class and not to one answerer, so the test compares it with the value
  // taken before the box opens.
  const int before = entryview::testing::MessageBoxAnswerer::answered();
  EXPECT_EQ(MessageBox(nullptr, u"InsertAt:The node 3 is out of limit!", u"", MB_OK), IDOK);
  EXPECT_EQ(entryview::testing::MessageBoxAnswerer::answered(), before + 1);
}

// viewDestroy is the exception in this list: it answers 1 because deleting a null View does
// nothing. The others must stop at their null check.
TEST(EntryViewApiTest, NullHandleDoesNothing) {
  EXPECT_EQ(viewDestroy(nullptr), 1);
  EXPECT_EQ(viewGetWindow(nullptr), nullptr);
  EXPECT_EQ(viewSetData(nullptr, nullptr, 0), 0);
  EXPECT_EQ(viewSetType(nullptr, nullptr, 1, 1, 3), 0);
  // A real rectangle is passed so that the 0 can only come from the null handle, as viewSetRect
  // refuses a null rectangle as well.
  RECT rect{0, 0, 10, 10};
  EXPECT_EQ(viewSetRect(nullptr, &rect), 0);
  EXPECT_EQ(viewSetOffset(nullptr, 5), 0);
  EXPECT_EQ(viewGetOffset(nullptr), 0);
  EXPECT_EQ(viewOnsampleOn(nullptr), 0);
  EXPECT_EQ(viewSetBkColor(nullptr, 0), 0);
  EXPECT_EQ(viewGetSampleShowState(nullptr), 0);
  EXPECT_EQ(viewSetPhoneShowState(nullptr, 0), 0);
  EXPECT_EQ(viewMarkIsVaid(nullptr), 0);
  EXPECT_EQ(viewSearch(nullptr, "x"), 0);
}

// Creation without a parent still gives a View, only one whose window is null. Setting the type,
// parsing content, toggling the samples and destroying must all work in that state.
TEST(EntryViewApiTest, ViewWithoutAWindowStillWorks) {
  entryview::testing::MessageBoxAnswerer answerer;
  HVIEW view = viewCreate(nullptr, 0, 0, 240, 100);  // a child needs a parent
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(viewGetWindow(view), nullptr);
  // Source language 1 and target language 3 are the same values that ParseOptions starts with.
  EXPECT_EQ(viewSetType(view, nullptr, 1, 1, 3), 1);
  const std::string text = "~Bword\r\n~!";
  // The record carries only a pointer and a length, so the string must stay in scope and unchanged
  // while the record is used.
  ViewContent content{text.data(), int(text.size()), 0};
  EXPECT_EQ(viewSetData(view, &content, int(sizeof content)), 1);
  EXPECT_EQ(viewOnsampleOn(view), 1);
  EXPECT_EQ(viewDestroy(view), 1);
}

// Walks one view through its life: create, show, set the type, set empty data, set the states,
// load content, toggle the samples, destroy. The steps share one view, so a later expectation
// depends on the earlier calls.
TEST(EntryViewApiTest, HostCallingOrder) {
  entryview::testing::MessageBoxAnswerer answerer;
  const int boxesBefore = entryview::testing::MessageBoxAnswerer::answered();
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = u"EntryViewApiTestParent";
  RegisterClass(&wc);
  HWND parent =
      CreateWindowEx(0, u"EntryViewApiTestParent", u"", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  HVIEW view = viewCreate(parent, 0, 0, 240, 200);
  ASSERT_NE(view, nullptr);
  HWND window = viewGetWindow(view);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));  // the host shows it
  ShowWindow(window, SW_SHOW);
  // The zero fill guarantees a terminator for the string built below, and 16 units leave room for
  // the nine characters of the class name.
  WCHAR name[16] = {};
  GetClassName(window, name, 16);
  EXPECT_EQ(std::u16string(name), u"DictView1");
  EXPECT_EQ(GetParent(window), parent);

  EXPECT_EQ(viewSetType(view, nullptr, 1, 1, 3), 1);
  // Null data of size 0 is accepted, since the exported function refuses only a null handle.
  EXPECT_EQ(viewSetData(view, nullptr, 0), 1);
  // Both show states are 1 in a new view, before any content has been loaded.
  EXPECT_EQ(viewGetSampleShowState(view), 1);
  EXPECT_EQ(viewGetPhoneShowState(view), 1);
  EXPECT_EQ(viewSetSampleShowState(view, 0), 1);
  EXPECT_EQ(viewGetSampleShowState(view), 0);
  const std::string text = "~Bword\r\n~Kexample\r\n~!";
  ViewContent content{text.data(), int(text.size()), 0};
  EXPECT_EQ(viewSetData(view, &content, int(sizeof content)), 1);
  EXPECT_EQ(viewSetOffset(view, 7), 1);
  EXPECT_EQ(viewGetOffset(view), 7);
  EXPECT_EQ(viewOnsampleOn(view), 1);
  // Nothing has been selected up to here, and loading content or toggling the samples must not
  // leave a valid mark behind.
  EXPECT_EQ(viewMarkIsVaid(view), 0);
  EXPECT_EQ(viewDestroy(view), 1);
  // Deleting the view takes its window with it, while the parent belongs to the test and is
  // destroyed separately.
  EXPECT_FALSE(IsWindow(window));
  DestroyWindow(parent);
  EXPECT_EQ(entryview::testing::MessageBoxAnswerer::answered(), boxesBefore);  // no misuse on the way
}

}  // namespace
