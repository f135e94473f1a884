// The default language of name requests (language 0) through the exported
// functions: the registry value "DefaultLocale", else the ANSI code page.
// A program of its own, because the registry value is read once per process.
#include <gtest/gtest.h>

#include "book_test_support.h"
#include "platform/registry.h"

namespace bookcore {
namespace {

using testing::OpenedBook;

class DefaultLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("WORDSEEK_CONFIG_DIR", (folder_.path() / "config").c_str(), 1);
    BookSpec spec;
    spec.kind = 2;
    spec.name = {{1, "English"}, {3, "\xa4\xa4"}, {2, "\xd6\xd0"}, {4, "\x93\xfa"}};
    path_ = folder_.path() / "book.ebd";
    testing::writeFile(path_, testing::mustWrite(spec).bytes);
  }
  int defaultName(std::string* text) {
    OpenedBook book(path_);
    char buffer[16] = {};
    int language = EBDGetBkName(book.get(), 0, buffer, sizeof buffer);
    *text = buffer;
    return language;
  }
  testing::TempFolder folder_;
  std::filesystem::path path_;
};

// Run in a fresh child process (the value is read once per process), so the
// other tests of this program still see no registry value.
TEST_F(DefaultLanguageTest, RegistryValueWinsOverTheCodePage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto key =
            platform::RegistryKey::create(platform::RegistryRoot::kLocalMachine, "SOFTWARE\\Marvolen\\QuiboDict");
        if (!key.ok() || !key->writeDword("DefaultLocale", 2).ok()) std::exit(2);
        std::string text;
        int language = defaultName(&text);
        std::filesystem::remove_all(folder_.path());  // std::exit skips the fixture's cleanup
        std::exit(language == 2 && text == "\xd6\xd0" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DefaultLanguageTest, WithoutRegistryValueTheCodePageDecides) {
  struct Case {
    const char* codePage;
    int language;
  } cases[] = {{"950", 3}, {"936", 2}, {"932", 4}, {"949", 1}, {"1252", 1}};  // no Korean name: English
  for (const auto& c : cases) {
    ::setenv("WORDSEEK_ANSI_CODEPAGE", c.codePage, 1);
    std::string text;
    EXPECT_EQ(defaultName(&text), c.language) << c.codePage;
  }
  ::setenv("WORDSEEK_ANSI_CODEPAGE", "950", 1);
}

}  // namespace
}  // namespace bookcore
