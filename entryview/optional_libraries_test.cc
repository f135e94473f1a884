/*
 * Loads the optional libraries and checks what the view is then offered, unloading them again at
 * the end of each test because the loaded state belongs to the whole process and would reach the
 * next test.
 */
#include "optional_libraries.h"

#include <gtest/gtest.h>

#include "view.h"
#include "view_test_env.h"

namespace entryview {
namespace {

TEST(OptionalLibrariesTest, MissingLibrariesOnlySwitchTheirFeaturesOff) {
  const std::filesystem::path empty = testing::testFolder() / "no-libraries";
  std::filesystem::create_directories(empty);
  loadOptionalLibraries(empty);
  EXPECT_FALSE(processGlyphText().available());
  EXPECT_EQ(processImageStore(), nullptr);  // no registry value names a store
  EXPECT_FALSE(optionalLibraries().asianTextOut);
  unloadOptionalLibraries();
}

TEST(OptionalLibrariesTest, GlyphTextComesFromTheViewLibrarysFolder) {
  if (!std::filesystem::exists(std::filesystem::path(PROGRAM_FOLDER) / "libGlyphText.so"))
    GTEST_SKIP() << "GlyphText is not built in this tree";
  loadOptionalLibraries(PROGRAM_FOLDER);
  EXPECT_TRUE(processGlyphText().available());
  unloadOptionalLibraries();
  // Unloading replaces the published calls with empty ones, so the feature is off again.
  EXPECT_FALSE(processGlyphText().available());
}

}  // namespace
}  // namespace entryview
