/*
 * Runs the C-compiled checks of the public interface under the test framework.
 */
#include <gtest/gtest.h>

#include "test_dictionary_folder.h"

extern "C" int lexcoreCheckNullArguments(void);
extern "C" int lexcoreSearchFromC(uint32_t id, const char* key, char* out, uint32_t size);

namespace lexcore {
namespace {

// A nonzero result is the number of the group that failed.
TEST(CInterface, NullArgumentsGiveTheFailureResults) { EXPECT_EQ(lexcoreCheckNullArguments(), 0); }

TEST(CInterface, SearchAndStepFromC) {
  testing::TestDictionaryFolder folder;
  // Stored unsorted; "ban" lands on "bank", whose successor is "cat".
  folder.write(0x00010301, testing::entriesOf({"cat", "bank", "apple"}));
  char out[64];
  ASSERT_EQ(lexcoreSearchFromC(0x00010301, "ban", out, sizeof out), 0);
  EXPECT_STREQ(out, "bank cat");
}

}  // namespace
}  // namespace lexcore
