/*
 * Keeps two handles on one dictionary: additions and deletions go through main_, while listing and
 * reading go through user_. Words are converted to code page 950 first, and one that does not
 * convert exactly is never looked up. Since the main set also holds the dictionary's own words,
 * deleting or replacing an existing word first requires userWordIndex to show that it is a user
 * word.
 */
#include "user_dictionary.h"

#include "book_text.h"

namespace wordseek {

namespace {

// Only the top byte matters. The constructor puts it in place of the class's own top byte, so
// 0x00010301 opens the user set as 0x7F010301; userWordIndex looks for the same byte in a record
// id.
constexpr uint32_t kUserWordSet = 0x7F000000;

// The headword a word handle stands on, as stored.
std::string headwordOf(HWORD handle) {
  std::string word(dicGetWordSize(handle) + 1, '\0');
  if (!dicGetWord(handle, word.data(), uint32_t(word.size()))) return {};
  word.resize(word.find('\0'));
  return word;
}

// A handle on exactly `word` of `dict`, or null (the search's nearest match
// is not the word).
HWORD exactHandle(HDICT dict, const std::string& word) {
  // The caller must free a handle returned from here; a near match is freed before null is
  // returned.
  if (word.empty()) return nullptr;
  HWORD handle = dicSearchWord(dict, word.c_str());
  if (handle && headwordOf(handle) == word) return handle;
  dicFreeHWORD(handle);
  return nullptr;
}

}  // namespace

UserDictionary::UserDictionary(uint32_t dictionaryClass)
    : class_(dictionaryClass),
      main_(dicCreateHDICT(dictionaryClass)),
      user_(dicCreateHDICT((dictionaryClass & 0x00FFFFFF) | kUserWordSet)) {}

UserDictionary::~UserDictionary() {
  dicFreeHDICT(user_);
  dicFreeHDICT(main_);
}

std::vector<std::u16string> UserDictionary::words() const {
  std::vector<std::u16string> words;
  uint32_t count = dicGetWordCount(user_);
  for (uint32_t i = 0; i < count; ++i) {
    HWORD handle = dicSearchRecord(user_, i);
    if (!handle) break;
    words.push_back(fromBookText(headwordOf(handle)));
    dicFreeHWORD(handle);
  }
  return words;
}

std::optional<std::string> UserDictionary::content(const std::u16string& word) const {
  auto bytes = exactBig5(word);
  HWORD handle = bytes ? exactHandle(user_, *bytes) : nullptr;
  if (!handle) return std::nullopt;
  // The call is told of one byte less than the buffer has, so the last byte stays zero and the
  // search for the terminator below always ends inside the string.
  std::string text(dicGetContentSize(handle, class_) + 2, '\0');
  bool read = dicGetContent(handle, class_, text.data(), uint32_t(text.size() - 1));
  dicFreeHWORD(handle);
  if (!read) return std::nullopt;
  text.resize(text.find('\0'));
  return text;
}

std::optional<EditableWord> UserDictionary::editable(const std::u16string& word) const {
  auto text = content(word);
  if (!text) return std::nullopt;
  return editableWord(*text, class_);
}

UserDictionary::StoreResult UserDictionary::store(const std::u16string& word, const std::u16string& explanation,
                                                  bool editing, const std::vector<std::string>& keptLines) {
  std::u16string entryText = storedEntryText(explanation, class_);
  if (entryText.empty()) return StoreResult::kEmptyExplanation;
  auto record = storedRecord(word, keptLines, entryText);
  auto wordBytes = exactBig5(word);
  if (!record || !wordBytes) return StoreResult::kNotConvertible;
  // A dictionary word cannot be redefined; a user word is replaced only by
  // editing it.
  bool present = dicIsExistWord(main_, wordBytes->c_str()) != 0;
  // An absent word passes whatever `editing` says. A present user word passes only with `editing`,
  // and a word of the dictionary itself never does, because userWordIndex gives nothing for it.
  if (present && !(editing && userWordIndex(*wordBytes))) return StoreResult::kDictionaryWord;
  return dicAddRecord(main_, wordBytes->c_str(), 0, record->c_str(), 0) ? StoreResult::kStored : StoreResult::kFailed;
}

// The index is a position in the main set, which is what dicDelRecord on main_ takes; a position
// from user_ would not fit there.
std::optional<uint32_t> UserDictionary::userWordIndex(const std::string& word) const {
  HWORD handle = exactHandle(main_, word);
  if (!handle) return std::nullopt;
  uint32_t index = 0, record = 0;
  bool known =
      dicGetHandleInfo(handle, DIC_INFO_INDEX, &index) && dicGetHandleInfo(handle, DIC_INFO_RECORD_ID, &record);
  dicFreeHWORD(handle);
  if (!known || (record >> 24) != (kUserWordSet >> 24)) return std::nullopt;
  return index;
}

bool UserDictionary::remove(const std::u16string& word) {
  auto bytes = exactBig5(word);
  auto index = bytes ? userWordIndex(*bytes) : std::nullopt;
  return index && dicDelRecord(main_, *index);
}

bool UserDictionary::removeAll() {
  auto all = words();
  // The words are listed before the first deletion, and remove looks up each index afresh, so
  // positions that shift on the way do no harm. The result comes from the final count, not from
  // the single removals.
  for (auto it = all.rbegin(); it != all.rend(); ++it) remove(*it);
  return dicGetWordCount(user_) == 0;
}

}  // namespace wordseek
