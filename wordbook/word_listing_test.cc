/*
 * Checks listing and converting against an in-memory notebook that is filled anew for each test.
 * The three words cover the states that matter: "pear" is passed, "apple" has three correct
 * answers but is not passed, and "bank@2" has no progress set.
 */
#include "word_listing.h"

#include <gtest/gtest.h>

#include "memory_notebook.h"

namespace wordbook {
namespace {

class WordListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* word : {"pear", "bank@2", "apple"}) notebook_.addWord(word);
    setProgress("pear", true, 5);
    // Three lies below the pass count of 5 used in the first test and exactly at the 3 used in the
    // second, so "apple" changes state only there.
    setProgress("apple", false, 3);
  }
  void setProgress(const char* word, bool passed, uint8_t count) {
    notebook_.changeProgress(word, [&](WordProgress& p) {
      p.passed = passed;
      p.correctCount = count;
      return ProgressChange::kWrite;
    });
  }
  static std::vector<std::string> words(const Listing& listing) {
    std::vector<std::string> out;
    for (const ListedWord& item : listing.items) out.push_back(item.word);
    return out;
  }

  testing::MemoryNotebook notebook_;
};

TEST_F(WordListingTest, ViewsFilterByPassedAndOnlyTheFullListRebuildsCandidates) {
  Listing all = listNotebook(notebook_, ListView::kAll, 5, 1252);
  EXPECT_EQ(words(all), (std::vector<std::string>{"apple", "bank@2", "pear"}));
  EXPECT_EQ(all.candidates, (std::vector<std::string>{"apple", "bank@2"}));
  EXPECT_TRUE(all.candidatesRebuilt);
  EXPECT_EQ(all.items[1].text, u"bank");
  // The total counts the notebook, not the rows of the view.
  EXPECT_EQ(all.total, 3u);

  Listing passed = listNotebook(notebook_, ListView::kPassed, 5, 1252);
  EXPECT_EQ(words(passed), std::vector<std::string>{"pear"});
  EXPECT_FALSE(passed.candidatesRebuilt);
  Listing toLearn = listNotebook(notebook_, ListView::kNotPassed, 5, 1252);
  EXPECT_EQ(words(toLearn), (std::vector<std::string>{"apple", "bank@2"}));
}

TEST_F(WordListingTest, ALoweredPassCountPassesWordsAtTheNextFullListing) {
  // Listed with the lowered count but in another view, to show that this alone writes nothing; the
  // full listing must come second.
  Listing notPassed = listNotebook(notebook_, ListView::kNotPassed, 3, 1252);
  EXPECT_FALSE(notebook_.get("apple")->progress.passed);  // only the full list marks them
  Listing all = listNotebook(notebook_, ListView::kAll, 3, 1252);
  EXPECT_TRUE(all.items[0].passed);
  EXPECT_TRUE(notebook_.get("apple")->progress.passed);
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 3);
  EXPECT_EQ(all.candidates, std::vector<std::string>{"bank@2"});
}

TEST_F(WordListingTest, ConvertingMakesAPassedWordOneToLearnAgain) {
  EXPECT_TRUE(makeWordToLearn(notebook_, "pear"));
  EXPECT_FALSE(notebook_.get("pear")->progress.passed);
  EXPECT_EQ(notebook_.get("pear")->progress.correctCount, 0);
  // "apple" is not passed, so the call is refused and its three answers survive.
  EXPECT_FALSE(makeWordToLearn(notebook_, "apple"));
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 3);
  EXPECT_FALSE(makeWordToLearn(notebook_, "gone"));
}

}  // namespace
}  // namespace wordbook
