/*
 * Exercises library loading through the real host loader: name mapping, loading from one folder,
 * the normal search, missing libraries and module paths. Most loads use a plugin from the folder
 * the build passes as PLATFORM_TEST_PLUGIN_DIR. The search tests steer Library::load through
 * WORDSEEK_PROGRAM_DIR, which is process-wide, so they unset it before any assertion that could
 * return early.
 */
#include "platform/library.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "test_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const fs::path kPluginFolder = PLATFORM_TEST_PLUGIN_DIR;

TEST(LibraryTest, DeviceNamesMapToSharedObjects) {
  struct Case {
    const char* device;
    const char* host;
  };
  // Just the last extension goes, so "Sound.Play.dll" keeps its inner dot; "lib/libm.so" loses its
  // folder but gains no second "lib" or ".so".
  const Case cases[] = {
      {"LexCore.dll", "libLexCore.so"}, {"GlyphText.DLL", "libGlyphText.so"},
      {"BookMemo", "libBookMemo.so"},   {"C:\\Quibo\\PicStore.dll", "libPicStore.so"},
      {"lib/libm.so", "libm.so"},       {"Sound.Play.dll", "libSound.Play.so"},
  };
  for (const Case& c : cases) EXPECT_EQ(sharedObjectName(c.device), c.host) << c.device;
}

TEST(LibraryTest, LoadsFromAFolderAndFindsEntryPointsByName) {
  Result<Library> library = Library::loadFrom(kPluginFolder, "PlatformTestPlugin.dll");
  ASSERT_TRUE(library.ok()) << library.status().describe();
  auto answer = library->function<int (*)()>("platformTestPluginAnswer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(library->symbol("noSuchEntry"), nullptr);
  // path() must have symbolic links resolved, or it would differ from the canonical path when the
  // plugin folder is reached through a link.
  EXPECT_EQ(library->path(), fs::canonical(kPluginFolder / "libPlatformTestPlugin.so"));
  auto ownPath = library->function<const char* (*)()>("platformTestPluginOwnPath");
  ASSERT_NE(ownPath, nullptr);
  EXPECT_EQ(fs::path(ownPath()), library->path());
}

TEST(LibraryTest, NormalSearchLooksInTheProgramFolderFirst) {
  ::setenv("WORDSEEK_PROGRAM_DIR", kPluginFolder.c_str(), 1);
  Result<Library> library = Library::load("PlatformTestPlugin.dll");
  ::unsetenv("WORDSEEK_PROGRAM_DIR");
  ASSERT_TRUE(library.ok()) << library.status().describe();
  EXPECT_NE(library->symbol("platformTestPluginAnswer"), nullptr);
}

TEST(LibraryTest, NormalSearchFallsBackToTheHostLoader) {
  // The isolated root stands in as a program folder without libm.so.6, so success has to come from
  // the host's search.
  testing::IsolatedFolders folders;
  ::setenv("WORDSEEK_PROGRAM_DIR", folders.root().c_str(), 1);
  Result<Library> library = Library::load("libm.so.6");
  ::unsetenv("WORDSEEK_PROGRAM_DIR");
  ASSERT_TRUE(library.ok()) << library.status().describe();
  EXPECT_NE(library->symbol("cos"), nullptr);
  EXPECT_TRUE(library->path().is_absolute());
}

TEST(LibraryTest, MissingLibrariesAreNotFound) {
  EXPECT_EQ(Library::loadFrom(kPluginFolder, "QuiboAPI.dll").fault(), Fault::kNotFound);
  testing::IsolatedFolders folders;
  ::setenv("WORDSEEK_PROGRAM_DIR", folders.root().c_str(), 1);
  EXPECT_EQ(Library::load("SoundPlay.dll").fault(), Fault::kNotFound);
  ::unsetenv("WORDSEEK_PROGRAM_DIR");
}

void functionOfTheTestProgram() {}

TEST(LibraryTest, ModulePathOfALibraryAndOfTheProgramItself) {
  // Holds while the platform services are built as a shared library; linked statically, this
  // address would lie in the test program.
  EXPECT_EQ(modulePathOf(reinterpret_cast<const void*>(&modulePathOf)).filename(), "libplatform_services.so");
  EXPECT_EQ(modulePathOf(reinterpret_cast<const void*>(&functionOfTheTestProgram)), fs::canonical("/proc/self/exe"));
  // A stack address lies in no loaded module, which gives the empty path.
  int onTheStack = 0;
  EXPECT_TRUE(modulePathOf(&onTheStack).empty());
}

}  // namespace
}  // namespace platform
