/*
 * Drives the menu calls through the public API on a tree loaded from a registered resource, then
 * checks how the resource loaders answer for present and missing ids. Both menu tests load their
 * own bar from menu_module() and destroy it at the end, which also ends the submenu handles taken
 * from it.
 */
#include <gtest/gtest.h>

#include "platform/win_menu.h"
#include "platform/win_resources.h"
#include "test_env.h"

namespace {

using platform::resources::MenuItem;

// The bar holds one command and one popup; that popup starts with a nested popup holding 57670,
// followed by three commands.
HINSTANCE menu_module() {
  HINSTANCE m = platform::resources::module(u"menu-test");
  platform::resources::add_menu(m, 212,
                                {{32785, u"發音", 0, {}},
                                 {0,
                                  u"功能表",
                                  MF_POPUP,
                                  {{0, u"更多", MF_POPUP, {{57670, u"help", 0, {}}}},
                                   {32803, u"前一個", 0, {}},
                                   {32804, u"後一個", 0, {}},
                                   {32791, u"返回", 0, {}}}}});
  return m;
}

TEST(Menu, LoadedMenusAreAddressedByCommandThroughSubmenus) {
  HMENU bar = LoadMenu(menu_module(), 212);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetMenuItemID(bar, 0), 32785u);
  HMENU popup = GetSubMenu(bar, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(GetMenuItemID(popup, 0), 0xFFFFFFFFu) << "a submenu has no id";
  // The item sits in the popup, not in the bar, so this passes only if the search descends. The
  // result is the state before the change.
  EXPECT_EQ(EnableMenuItem(bar, 32804, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(GetMenuState(popup, 32804, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(GetMenuState(bar, 99999, MF_BYCOMMAND), MF_INVALID);
  WCHAR buf[8];
  EXPECT_EQ(GetMenuString(bar, 32791, buf, 8, MF_BYCOMMAND), 2);
  EXPECT_EQ(std::u16string(buf), u"返回");
  DestroyMenu(bar);
  // The lookup compares addresses only, so asking about the destroyed popup is well defined.
  EXPECT_EQ(GetMenuItemCount(popup), -1) << "submenus go with their menu";
}

TEST(Menu, RunTimeSubmenuIsFilledAndRadioChecked) {
  HMENU bar = LoadMenu(menu_module(), 212);
  HMENU more = GetSubMenu(GetSubMenu(bar, 1), 0);
  ASSERT_TRUE(DeleteMenu(more, 57670, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(more), 0);
  for (UINT id = 11054; id < 11057; ++id) ASSERT_TRUE(AppendMenu(more, MF_STRING, id, u"page"));
  ASSERT_TRUE(InsertMenu(more, 0, MF_BYPOSITION, 11060, u"first"));
  EXPECT_EQ(GetMenuItemID(more, 0), 11060u);
  // The range may be wider than the ids present: only 11054 to 11056 and 11060 exist here.
  ASSERT_TRUE(CheckMenuRadioItem(more, 11054, 11074, 11055, MF_BYCOMMAND));
  EXPECT_TRUE(GetMenuState(more, 11055, MF_BYCOMMAND) & MF_CHECKED);
  ASSERT_TRUE(CheckMenuRadioItem(more, 11054, 11074, 11056, MF_BYCOMMAND));
  // Checking 11056 must clear 11055, as both lie in the range.
  EXPECT_FALSE(GetMenuState(more, 11055, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(DeleteMenu(more, 12345, MF_BYCOMMAND));
  EXPECT_FALSE(DeleteMenu(more, 40, MF_BYPOSITION));
  DestroyMenu(bar);
}

TEST(Resources, StringsBitmapsAndMissingIds) {
  HINSTANCE m = platform::resources::module(u"res-test");
  platform::resources::add_string(m, 128, u"Quibo 即時辭典");
  WCHAR buf[64];
  // Five letters, a space and four Chinese characters make 10, without the terminator.
  EXPECT_EQ(LoadString(m, 128, buf, 64), 10);
  EXPECT_EQ(std::u16string(buf), u"Quibo 即時辭典");
  EXPECT_EQ(LoadString(m, 129, buf, 64), 0);
  // The buffer still held the previous string, so this shows that a missing id empties it.
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(LoadBitmap(m, 5), nullptr);
  EXPECT_FALSE(platform::resources::add_bitmap(m, 5, {'B', 'M', 0}));
  EXPECT_EQ(LoadMenu(m, 1), nullptr);
}

}  // namespace
