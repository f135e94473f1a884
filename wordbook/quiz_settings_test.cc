/*
 * Tests loading and saving against raw registry values, and the check of typed numbers on its own.
 * The registry tests either write values under kQuizSettingsKey and look at what
 * loadQuizSettings() makes of them, or save settings and read the raw values back. The fixture is
 * built anew for each test, including its isolated folders, and the first test counts on finding
 * no key left by another.
 */
#include "quiz_settings.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "test_env.h"

namespace wordbook {
namespace {

using platform::RegistryKey;
using platform::RegistryRoot;

class QuizSettingsTest : public ::testing::Test {
 protected:
  // Creates the key when it is missing, so a test of the missing key must not call this, or
  // stored(), before loading.
  RegistryKey key() { return *RegistryKey::create(RegistryRoot::kLocalMachine, kQuizSettingsKey); }
  // 12345 stands for a missing value; no test writes it, so an absent value cannot pass for an
  // expected one.
  uint32_t stored(const char* name) { return key().readDword(name).valueOr(12345); }

  platform::testing::IsolatedFolders folders_;
};

TEST_F(QuizSettingsTest, WithoutTheKeyTheDefaultsApply) {
  QuizSettings settings = loadQuizSettings();
  EXPECT_EQ(settings.answerSeconds, 10u);
  EXPECT_EQ(settings.passCount, 5u);
  EXPECT_EQ(settings.reviewTime, 5u);
  EXPECT_FALSE(settings.hintFirst || settings.hintLength || settings.hintPhonetic || settings.playSound ||
               settings.autoDelete);
}

TEST_F(QuizSettingsTest, StoredValuesAreReadAndTheNumbersKeptInTheirRanges) {
  struct Case {
    uint32_t answerTime, passNum;
    uint32_t expectedAnswer, expectedPass;
  } cases[] = {
      {0, 0, 1, 1}, {7, 3, 7, 3}, {100, 255, 100, 255}, {101, 256, 100, 255}, {0xFFFFFFFF, 0xFFFFFFFF, 100, 255},
  };
  // Covers both ends and the first number past each: 0 becomes 1, 101 seconds become 100, and a
  // pass count of 256 becomes 255 instead of wrapping to 0 in a byte.
  for (const Case& c : cases) {
    ASSERT_TRUE(key().writeDword("AnswerTime", c.answerTime).ok());
    ASSERT_TRUE(key().writeDword("PassNum", c.passNum).ok());
    QuizSettings settings = loadQuizSettings();
    EXPECT_EQ(settings.answerSeconds, c.expectedAnswer) << c.answerTime;
    EXPECT_EQ(settings.passCount, c.expectedPass) << c.passNum;
  }
  // A flag is on for any number but 0, not just for the 1 that saving writes.
  ASSERT_TRUE(key().writeDword("HintLength", 7).ok());
  EXPECT_TRUE(loadQuizSettings().hintLength);
}

TEST_F(QuizSettingsTest, AMissingOrMistypedValueKeepsItsDefault) {
  ASSERT_TRUE(key().writeDword("HintFirst", 1).ok());
  // Text under a name that should hold a number makes that one read fail; HintFirst is still
  // taken, and PassNum, never written here, keeps its default too.
  ASSERT_TRUE(key().writeString("AnswerTime", u"fast").ok());
  QuizSettings settings = loadQuizSettings();
  EXPECT_TRUE(settings.hintFirst);
  EXPECT_EQ(settings.answerSeconds, 10u);
  EXPECT_EQ(settings.passCount, 5u);
}

TEST_F(QuizSettingsTest, SavedSettingsAreReadBackAndEnglishOnlyValuesWrittenOnlyForEnglish) {
  QuizSettings settings;
  settings.answerSeconds = 30;
  settings.hintLength = true;
  settings.playSound = true;
  settings.hintPhonetic = true;
  settings.passCount = 2;
  saveQuizSettings(settings, /*englishHeadwords=*/true);
  QuizSettings read = loadQuizSettings();
  EXPECT_EQ(read.answerSeconds, 30u);
  EXPECT_TRUE(read.hintLength);
  EXPECT_TRUE(read.playSound);
  EXPECT_TRUE(read.hintPhonetic);
  EXPECT_EQ(read.passCount, 2u);
  // Not set by this test: the default is written along with the rest.
  EXPECT_EQ(stored("ReviewTime"), 5u);

  // Both are switched off in memory only. The second save must leave the 1s stored by the first,
  // while the new answer time shows that it did write.
  settings.playSound = settings.hintPhonetic = false;
  settings.answerSeconds = 20;
  saveQuizSettings(settings, /*englishHeadwords=*/false);
  EXPECT_EQ(stored("AnswerTime"), 20u);
  EXPECT_EQ(stored("PlaySound"), 1u);
  EXPECT_EQ(stored("HintPhonetic"), 1u);
}

TEST(QuizSettingsInputTest, TheDialogAcceptsOnlyNumbersInRange) {
  struct Case {
    std::u16string answer, pass;
    SettingsInputProblem problem;
  } cases[] = {
      {u"100", u"1", SettingsInputProblem::kNone},
      {u"1", u"255", SettingsInputProblem::kNone},
      {u"101", u"5", SettingsInputProblem::kAnswerTimeTooLong},
      {u"0", u"5", SettingsInputProblem::kNotPositiveNumbers},
      {u"-3", u"5", SettingsInputProblem::kNotPositiveNumbers},
      {u"10", u"0", SettingsInputProblem::kNotPositiveNumbers},
      {u"10", u"256", SettingsInputProblem::kNotPositiveNumbers},
      {u"", u"5", SettingsInputProblem::kNotPositiveNumbers},
      {u"1x", u"5", SettingsInputProblem::kNotPositiveNumbers},
      {u"999999999", u"5", SettingsInputProblem::kAnswerTimeTooLong},
  };
  // The nine-digit case is parsed in full and then found too long, while "1x" is refused as a
  // whole rather than read as 1.
  for (const Case& c : cases) {
    SettingsInput input = checkSettingsInput(c.answer, c.pass);
    // Copied to a narrow string for the failure message; the texts are plain ASCII.
    EXPECT_EQ(input.problem, c.problem) << std::string(c.answer.begin(), c.answer.end());
  }
  // The loop looks only at the problem; this checks that accepted numbers come through, each in
  // its own field.
  SettingsInput ok = checkSettingsInput(u"100", u"7");
  EXPECT_EQ(ok.answerSeconds, 100u);
  EXPECT_EQ(ok.passCount, 7u);
}

}  // namespace
}  // namespace wordbook
