/*
 * Runs UserDictionary against a small dictionary written to a folder for each test. Its three
 * words are the dictionary's own; the user words are those that a test stores itself. The tests
 * check results through the class's own listing and reading, so a store or a removal is confirmed
 * by a separate call.
 */
#include "user_dictionary.h"

#include <gtest/gtest.h>

#include "test_dictionary_folder.h"

namespace wordseek {
namespace {

using lexcore::testing::entriesOf;
// The second byte from the right is 3, not 1, so explanation lines are stored with the "~I"
// prefix.
constexpr uint32_t kDictionary = 0x00010301;

class UserDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_.write(kDictionary, entriesOf({"apple", "cherry", "melon"})); }
  lexcore::testing::TestDictionaryFolder folder_;
};

TEST_F(UserDictionaryTest, AStoredWordIsListedReadBackAndEdited) {
  UserDictionary words(kDictionary);
  using Result = UserDictionary::StoreResult;
  // The blank line must survive as a line of its own, and the typed "~!" must not be taken for the
  // end marker: that line is stored as "~Ithree~~!".
  EXPECT_EQ(words.store(u"banana", u"one\r\n\r\nthree~!", false), Result::kStored);
  EXPECT_EQ(words.store(u"date", u"fruit", false), Result::kStored);
  EXPECT_EQ(words.words(), (std::vector<std::u16string>{u"banana", u"date"}));
  auto editable = words.editable(u"banana");
  ASSERT_TRUE(editable);
  EXPECT_EQ(editable->explanation, u"one\r\n\r\nthree~!");

  // Adding it again is refused; editing replaces it.
  EXPECT_EQ(words.store(u"banana", u"other", false), Result::kDictionaryWord);
  EXPECT_EQ(words.store(u"banana", u"other", true), Result::kStored);
  EXPECT_EQ(words.editable(u"banana")->explanation, u"other");
}

TEST_F(UserDictionaryTest, ADictionaryWordCannotBeRedefinedNotEvenByEditing) {
  UserDictionary words(kDictionary);
  EXPECT_EQ(words.store(u"apple", u"mine", false), UserDictionary::StoreResult::kDictionaryWord);
  EXPECT_EQ(words.store(u"apple", u"mine", true), UserDictionary::StoreResult::kDictionaryWord);
  EXPECT_FALSE(words.remove(u"apple"));
  EXPECT_TRUE(words.words().empty());
}

TEST_F(UserDictionaryTest, OnlyTheExactWordIsReadOrDeletedNeverANeighbour) {
  UserDictionary words(kDictionary);
  // One word is the beginning of the other, so a lookup that accepted a near match could read or
  // delete the wrong one.
  ASSERT_EQ(words.store(u"banana", u"b", false), UserDictionary::StoreResult::kStored);
  ASSERT_EQ(words.store(u"bananas", u"bs", false), UserDictionary::StoreResult::kStored);
  EXPECT_FALSE(words.content(u"banan"));
  EXPECT_FALSE(words.remove(u"banan"));
  EXPECT_FALSE(words.remove(u"cherry"));  // a dictionary word
  EXPECT_TRUE(words.remove(u"banana"));
  EXPECT_EQ(words.words(), std::vector<std::u16string>{u"bananas"});
  EXPECT_FALSE(words.remove(u"banana"));
}

TEST_F(UserDictionaryTest, RefusedTextChangesNothing) {
  UserDictionary words(kDictionary);
  // This character has no code in code page 950, so the conversion would have to replace it.
  EXPECT_EQ(words.store(u"kiwi", u"\U0001F600", false), UserDictionary::StoreResult::kNotConvertible);
  EXPECT_EQ(words.store(u"kiwi", u"", false), UserDictionary::StoreResult::kEmptyExplanation);
  EXPECT_TRUE(words.words().empty());
}

TEST_F(UserDictionaryTest, RemoveAllEmptiesTheSetAndSaysSo) {
  UserDictionary words(kDictionary);
  for (const char16_t* word : {u"b1", u"b2", u"b3"}) words.store(word, u"x", false);
  EXPECT_TRUE(words.removeAll());
  // A second object with its own handles must also find the set empty, while the first is still
  // open.
  EXPECT_TRUE(UserDictionary(kDictionary).words().empty());
}

}  // namespace
}  // namespace wordseek
