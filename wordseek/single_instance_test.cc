// The single-instance claim: the first holder keeps the name; a later claim
// raises the first one's window, or gives up when there is none.
#include "single_instance.h"

#include <gtest/gtest.h>

#include "platform/test_folders.h"
#include "platform/win_user.h"

namespace wordseek {
namespace {

const platform::testing::ProcessFolders folders("wordseek-instance");
constexpr InstanceOptions kQuick{3, 1};

TEST(SingleInstanceTest, TheFirstKeepsTheNameAndALaterOneFindsItsWindow) {
  const std::u16string title = u"Single instance 單一";
  platform::NamedMutex first;
  ASSERT_EQ(claimSingleInstance(title, first, kQuick), InstanceClaim::kFirst);

  platform::NamedMutex second;
  EXPECT_EQ(claimSingleInstance(title, second, kQuick), InstanceClaim::kUnreachable);  // no window yet
  EXPECT_FALSE(second.alreadyExisted());

  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = title.c_str();
  ASSERT_TRUE(RegisterClass(&wc));
  HWND window = CreateWindow(title.c_str(), title.c_str(), WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                             nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(claimSingleInstance(title, second, kQuick), InstanceClaim::kRaisedOther);
  DestroyWindow(window);

  // Once the first lets go, the name is free again.
  first = platform::NamedMutex();
  EXPECT_EQ(claimSingleInstance(title, second, kQuick), InstanceClaim::kFirst);
}

}  // namespace
}  // namespace wordseek
