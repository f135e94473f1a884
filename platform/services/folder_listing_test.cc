#include "platform/folder_listing.h"

#include <sys/time.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "test_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Folders get a trailing "/", so one comparison checks names, order and kind.
std::vector<std::string> names(const std::vector<FolderEntry>& entries) {
  std::vector<std::string> out;
  for (const FolderEntry& entry : entries) out.push_back(entry.name + (entry.isFolder ? "/" : ""));
  return out;
}

TEST(FolderListingTest, WildcardsFollowTheDevicesRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.*", "README", true},    {"*.*", "a.b.c", true},          {"*", "x", true},
      {"*.dnw", "new.DNW", true}, {"*.dnw", "new.dnw.txt", false}, {"*.dnw", "dnw", false},
      {"abc.*", "abc", true},     {"abc.*", "abcd", false},        {"a?c", "abc", true},
      {"a?c", "ac", false},       {"*b*b", "abcbb", true},         {"", "x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(FolderListingTest, ListsSortedWithFoldersFlaggedAndHiddenLeftOut) {
  testing::IsolatedFolders folders;
  const fs::path dir = folders.device() / "scan";
  fs::create_directories(dir / "Sub");
  fs::create_directories(dir / ".cache");
  for (const char* name : {"b.DNW", "a.dnw", "C.txt", ".hidden.dnw"}) std::ofstream(dir / name) << "12345";
  fs::create_symlink(dir / "missing", dir / "broken.dnw");
  fs::create_directory_symlink(dir / "Sub", dir / "link");

  Result<std::vector<FolderEntry>> all = listFolder(dir);
  ASSERT_TRUE(all.ok()) << all.status().describe();
  EXPECT_EQ(names(*all), (std::vector<std::string>{"a.dnw", "b.DNW", "C.txt", "link/", "Sub/"}));
  EXPECT_TRUE((*all)[3].isLink);
  EXPECT_EQ((*all)[0].size, 5u);

  EXPECT_EQ(names(*listFolder(dir, "*.dnw")), (std::vector<std::string>{"a.dnw", "b.DNW"}));
  EXPECT_EQ(names(*listFolder(dir, "*.dnw", {.includeHidden = true})),
            (std::vector<std::string>{".hidden.dnw", "a.dnw", "b.DNW"}));
  EXPECT_EQ(names(*listDeviceFolder("\\scan\\*.txt")), std::vector<std::string>{"C.txt"});
  EXPECT_EQ(names(*listDeviceFolder("\\*.*")), std::vector<std::string>{"scan/"});
}

TEST(FolderListingTest, FailuresAreReported) {
  testing::IsolatedFolders folders;
  EXPECT_EQ(listFolder(folders.root() / "missing").fault(), Fault::kNotFound);
  EXPECT_EQ(listDeviceFolder("\\..\\*.*").fault(), Fault::kOutsideDeviceRoot);
  EXPECT_EQ(listDeviceFolder("*.*").fault(), Fault::kOutsideDeviceRoot);
}

TEST(FolderListingTest, LastWriteTimeIsInLocalTime) {
  testing::IsolatedFolders folders;
  const fs::path file = folders.root() / "abc.dnw";
  std::ofstream(file) << "x";
  // 3 May 2004 14:07:09 UTC.
  const timeval times[2] = {{1083593229, 0}, {1083593229, 0}};
  ASSERT_EQ(utimes(file.c_str(), times), 0);
  const char* oldTz = std::getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  struct Case {
    const char* tz;
    int hour;
  };
  for (const Case& c : {Case{"UTC0", 14}, Case{"CST-8", 22}}) {
    ::setenv("TZ", c.tz, 1);
    tzset();
    Result<std::vector<FolderEntry>> entries = listFolder(folders.root(), "*.dnw");
    ASSERT_TRUE(entries.ok());
    ASSERT_EQ(entries->size(), 1u);
    const LocalTime& when = (*entries)[0].lastWrite;
    EXPECT_EQ(when.year, 2004);
    EXPECT_EQ(when.month, 5);
    EXPECT_EQ(when.day, 3);
    EXPECT_EQ(when.hour, c.hour) << c.tz;
    EXPECT_EQ(when.minute, 7);
  }
  if (oldTz) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace platform
