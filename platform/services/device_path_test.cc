/*
 * Checks the translation between backslash device paths and host paths, using a device root
 * supplied by IsolatedFolders. The tests cover both directions, the joining of relative names to a
 * base folder, and the lookup of a name whose letter case differs from the one on disk. Refusals
 * are compared by their exact Fault, so a path that leaves the root stays distinct from a
 * malformed argument.
 */
#include "platform/device_path.h"

#include <fstream>

#include <gtest/gtest.h>

#include "test_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(DevicePathTest, MapsDevicePathsIntoTheRootAndRefusesEscapes) {
  testing::IsolatedFolders folders;
  const fs::path root = folders.device();
  // For rows that expect a fault, host is left empty and not compared; for successful rows an
  // empty host means the root itself.
  struct Case {
    const char* device;
    Fault fault;
    fs::path host;  // relative to the root
  };
  const Case cases[] = {
      {"\\", Fault::kNone, ""},
      {"\\My Documents\\abc.dbl", Fault::kNone, "My Documents/abc.dbl"},
      {"/My Documents//./abc.dbl", Fault::kNone, "My Documents/abc.dbl"},
      {"\\a\\..\\b", Fault::kNone, "b"},
      {"\\..", Fault::kOutsideDeviceRoot, ""},
      {"\\a\\..\\..\\etc\\passwd", Fault::kOutsideDeviceRoot, ""},
      {"C:\\Windows", Fault::kOutsideDeviceRoot, ""},
      {"relative\\x", Fault::kOutsideDeviceRoot, ""},
      {"\\\\server\\share", Fault::kOutsideDeviceRoot, ""},
      {"", Fault::kOutsideDeviceRoot, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    Result<fs::path> host = hostPathFromDevice(c.device);
    EXPECT_EQ(host.fault(), c.fault);
    if (host.ok()) {
      // Appending an empty path would add a trailing separator and compare unequal to root, hence
      // the separate case.
      EXPECT_EQ(*host, c.host.empty() ? root : root / c.host);
    }
  }
  // The length 4 is given explicitly because a plain literal would end at the embedded NUL and
  // test only "\a".
  EXPECT_EQ(hostPathFromDevice(std::string("\\a\0b", 4)).fault(), Fault::kInvalidArgument);
}

TEST(DevicePathTest, HostPathsConvertBackOnlyFromInsideTheRoot) {
  testing::IsolatedFolders folders;
  const fs::path root = folders.device();
  EXPECT_EQ(*devicePathFromHost(root), "\\");
  EXPECT_EQ(*devicePathFromHost(root / "My Documents" / "abc.dbl"), "\\My Documents\\abc.dbl");
  EXPECT_EQ(*devicePathFromHost(root / "a" / ".." / "b"), "\\b");
  EXPECT_EQ(devicePathFromHost(root.parent_path()).fault(), Fault::kOutsideDeviceRoot);
  // The sibling shares the root's text as a prefix, so a plain string comparison without a
  // separator check would wrongly accept it.
  EXPECT_EQ(devicePathFromHost(root.string() + "-sibling").fault(), Fault::kOutsideDeviceRoot);
  EXPECT_EQ(devicePathFromHost("/etc/passwd").fault(), Fault::kOutsideDeviceRoot);
  // The root reached through a link is still the root.
  fs::create_directory_symlink(root, folders.root() / "alias");
  EXPECT_EQ(*devicePathFromHost(folders.root() / "alias" / "x"), "\\x");
  // Round trip.
  EXPECT_EQ(*devicePathFromHost(*hostPathFromDevice("\\x\\y z")), "\\x\\y z");
}

TEST(DevicePathTest, RelativeJoinsStayInsideTheirFolder) {
  const fs::path base = "/opt/wordseek";
  EXPECT_EQ(*joinDeviceRelative(base, "011300d2\\Kelo.ebd"), base / "011300d2" / "Kelo.ebd");
  // An empty relative name yields the base unchanged, with no trailing separator.
  EXPECT_EQ(*joinDeviceRelative(base, ""), base);
  EXPECT_EQ(joinDeviceRelative(base, "..\\secret").fault(), Fault::kOutsideDeviceRoot);
  EXPECT_EQ(joinDeviceRelative(base, "\\abs").fault(), Fault::kInvalidArgument);
  EXPECT_EQ(joinDeviceRelative(base, "C:\\x").fault(), Fault::kInvalidArgument);
}

TEST(DevicePathTest, ResolveCaseFindsTheExistingSpelling) {
  testing::IsolatedFolders folders;
  fs::create_directories(folders.root() / "011300d2");
  std::ofstream(folders.root() / "011300d2" / "Kelo.ebd") << "x";
  EXPECT_EQ(resolveCase(folders.root() / "011300D2" / "KELO.EBD"), folders.root() / "011300d2" / "Kelo.ebd");
  EXPECT_EQ(resolveCase(folders.root() / "011300d2" / "Kelo.ebd"), folders.root() / "011300d2" / "Kelo.ebd");
  // With no matching file the path comes back exactly as given: even the folder part keeps its
  // upper-case D, although a lower-case folder exists.
  const fs::path missing = folders.root() / "011300D2" / "none.ebd";
  EXPECT_EQ(resolveCase(missing), missing);
}

}  // namespace
}  // namespace platform
