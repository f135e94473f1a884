#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/system_settings.h"
#include "test_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(FoldersTest, ProgramFolderIsTheExecutablesFolderUnlessOverridden) {
  ::unsetenv("WORDSEEK_PROGRAM_DIR");
  EXPECT_EQ(programFolder(), fs::canonical("/proc/self/exe").parent_path());
  ::setenv("WORDSEEK_PROGRAM_DIR", "/opt/wordseek/bin/", 1);
  // The trailing slash of the setting is dropped, so the path compares equal to the form without
  // it.
  EXPECT_EQ(programFolder(), fs::path("/opt/wordseek/bin"));
  ::unsetenv("WORDSEEK_PROGRAM_DIR");
}

TEST(FoldersTest, DefaultsFollowHomeAndXdgSettings) {
  testing::IsolatedFolders folders;
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::unsetenv("WORDSEEK_DEVICE_ROOT");
  ::unsetenv("WORDSEEK_CONFIG_DIR");
  ::unsetenv("WORDSEEK_DATA_DIR");
  ::setenv("HOME", "/home/someone", 1);
  ::setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(deviceRoot(), fs::path("/home/someone"));
  EXPECT_EQ(configFolder(), fs::path("/xdg/config/wordseek"));
  EXPECT_EQ(appDataFolder(), fs::path("/home/someone/.local/share/wordseek"));
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", home.c_str(), 1);
}

TEST(FoldersTest, RuntimeFolderIsCreatedPrivate) {
  testing::IsolatedFolders folders;
  Result<fs::path> runtime = runtimeFolder();
  ASSERT_TRUE(runtime.ok()) << runtime.status().describe();
  struct stat info {};
  ASSERT_EQ(stat(runtime->c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  Result<fs::path> temp = tempFolder();
  ASSERT_TRUE(temp.ok());
  EXPECT_EQ(temp->parent_path(), *runtime);
}

TEST(FoldersTest, RuntimeFolderOpenToOthersIsTightened) {
  testing::IsolatedFolders folders;
  const fs::path runtime = folders.root() / "open";
  fs::create_directories(runtime);
  chmod(runtime.c_str(), 0777);
  ::setenv("WORDSEEK_RUNTIME_DIR", runtime.c_str(), 1);
  ASSERT_TRUE(runtimeFolder().ok());
  struct stat info {};
  ASSERT_EQ(stat(runtime.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(FoldersTest, RuntimeFolderThatIsALinkIsRefused) {
  testing::IsolatedFolders folders;
  const fs::path target = folders.root() / "elsewhere";
  fs::create_directories(target);
  const fs::path link = folders.root() / "link";
  fs::create_directory_symlink(target, link);
  ::setenv("WORDSEEK_RUNTIME_DIR", link.c_str(), 1);
  EXPECT_EQ(runtimeFolder().fault(), Fault::kAccessDenied);
}

// Only root can hand a folder to another user, so only root runs this.
TEST(FoldersTest, RuntimeFolderOfAnotherUserIsRefusedAndLeftAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  testing::IsolatedFolders folders;
  const fs::path theirs = folders.root() / "theirs";
  fs::create_directories(theirs);
  ASSERT_EQ(chmod(theirs.c_str(), 0777), 0);
  ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  ::setenv("WORDSEEK_RUNTIME_DIR", theirs.c_str(), 1);
  EXPECT_EQ(runtimeFolder().fault(), Fault::kAccessDenied);
  struct stat info {};
  ASSERT_EQ(stat(theirs.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0777u);  // not ours to tighten
}

TEST(FoldersTest, CreateFoldersMakesEveryLevelAndRefusesAFile) {
  testing::IsolatedFolders folders;
  const fs::path deep = folders.root() / "a" / "b" / "c";
  ASSERT_TRUE(createFolders(deep).ok());
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_TRUE(createFolders(deep).ok());
  std::ofstream(folders.root() / "file") << "x";
  EXPECT_FALSE(createFolders(folders.root() / "file").ok());
  EXPECT_FALSE(createFolders(folders.root() / "file" / "below").ok());
}

TEST(SystemSettingsTest, ReadsSettingsAndFallsBackOnNonsense) {
  struct Case {
    const char* locale;
    uint32_t expected;
  };
  // A locale may be given by name, in lower case too, or as a number such as "1042" for Korean. An
  // unknown name gives the same Traditional Chinese default as no setting.
  const Case cases[] = {{nullptr, kLocaleTraditionalChinese},
                        {"Simplified Chinese", kLocaleSimplifiedChinese},
                        {"japanese", kLocaleJapanese},
                        {"1042", kLocaleKorean},
                        {"Klingon", kLocaleTraditionalChinese}};
  for (const Case& c : cases) {
    // A null locale means that the variable must be absent, so a value inherited from the caller's
    // environment is removed.
    if (c.locale != nullptr) {
      ::setenv("WORDSEEK_DEFAULT_LOCALE", c.locale, 1);
    } else {
      ::unsetenv("WORDSEEK_DEFAULT_LOCALE");
    }
    EXPECT_EQ(systemDefaultLocale(), c.expected) << (c.locale ? c.locale : "(unset)");
  }
  ::unsetenv("WORDSEEK_DEFAULT_LOCALE");
  ::setenv("WORDSEEK_ANSI_CODEPAGE", "junk", 1);
  // Text that is not a number falls back to 950, while "932" below is taken as given.
  EXPECT_EQ(ansiCodePage(), 950u);
  ::setenv("WORDSEEK_ANSI_CODEPAGE", "932", 1);
  EXPECT_EQ(ansiCodePage(), 932u);
  ::unsetenv("WORDSEEK_ANSI_CODEPAGE");
  ::setenv("WORDSEEK_TIME_SCALE", "-3", 1);
  // A negative scale is refused and time runs at normal speed. The exact comparisons hold because
  // 1.0 and 2.5 have exact binary forms.
  EXPECT_EQ(timeScale(), 1.0);
  ::setenv("WORDSEEK_TIME_SCALE", "2.5", 1);
  EXPECT_EQ(timeScale(), 2.5);
  ::unsetenv("WORDSEEK_TIME_SCALE");
}

}  // namespace
}  // namespace platform
