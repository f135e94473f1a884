/*
 * A search first settles the table, then asks the book for a key number and makes it both the
 * selection and the top row. The arrow moves change that number and shift the cached row texts
 * only when the selection would leave them, which keeps the selected key between top_ and top_ +
 * rows() - 1. Two free functions prepare a keyword for drawing.
 */
#include "search_model.h"

#include "book_text.h"
#include "common/simplified_keys.h"

namespace wordseek {

namespace {

// The first character of the text, a surrogate pair whole.
std::u16string_view firstCharacter(std::u16string_view text) {
  if (text.empty()) return text;
  // Both halves are range-checked, so a lone surrogate counts as one character.
  bool pair = text.size() > 1 && text[0] >= 0xD800 && text[0] < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000;
  return text.substr(0, pair ? 2 : 1);
}

}  // namespace

SearchModel::SearchModel(HEBDBOOK book, int rows) : rowTexts_(std::size_t(rows)) {
  position_.book = book;
  if (keyCount() != 0) fillRows();
}

int SearchModel::keyCount() const { return EBDGetKeyCount(position_.book, position_.table); }

std::optional<SearchModel::Direction> SearchModel::search(std::u16string_view typed) {
  // A key typed in Simplified characters is searched in the Traditional
  // ones the Big5 headwords are written in (and picks the Chinese table).
  const std::u16string text = common::traditionalKey(typed);
  // This must come before the search, as it may change position_.table.
  std::optional<Direction> direction = chooseDirection(text);
  std::string key = toBookText(text);
  // The length counts the terminating zero, as the book expects.
  key.push_back('\0');
  position_.key = top_ = EBDSearchKeyWord(position_.book, position_.table, key.c_str(), int(key.size()));
  fillRows();
  return direction;
}

std::optional<SearchModel::Direction> SearchModel::chooseDirection(std::u16string_view text) {
  std::u16string_view first = firstCharacter(text);
  bool changed = first != directionChar_;
  directionChar_ = first;
  // Typing on from "a" to "ap" keeps the table, while cutting "ap" back to "a" chooses again.
  // Empty text has already cleared directionChar_, so the next character counts as changed.
  if (first.empty() || !(changed || first.size() == text.size())) return std::nullopt;
  std::string bytes = toBookText(first);
  Direction direction = !bytes.empty() && uint8_t(bytes[0]) >= 0x80 ? Direction::kChinese : Direction::kEnglish;
  int table = lastTableOfLanguage(position_.book, direction == Direction::kChinese ? kChineseTable : kEnglishTable);
  if (table >= 0) position_.table = table;
  return direction;
}

RowChange SearchModel::moveUp() {
  if (position_.key <= 0) return {};
  // At the top row all rows shift by one: the last text is dropped before the new one goes in
  // front, so the row count stays and one key is read.
  if (position_.key == top_) {
    --top_;
    --position_.key;
    rowTexts_.pop_back();
    rowTexts_.insert(rowTexts_.begin(), readRow(top_));
    return {RowChange::kAllRows};
  }
  --position_.key;
  return {RowChange::kTwoRows, selectedRow() + 1, selectedRow()};
}

RowChange SearchModel::moveDown() {
  // An empty table gives 0 >= -1 and so no move.
  if (position_.key >= keyCount() - 1) return {};
  if (position_.key == top_ + rows() - 1) {
    ++top_;
    ++position_.key;
    int last = top_ + rows() - 1;
    rowTexts_.erase(rowTexts_.begin());
    rowTexts_.push_back(readRow(last));
    return {RowChange::kAllRows};
  }
  ++position_.key;
  return {RowChange::kTwoRows, selectedRow() - 1, selectedRow()};
}

std::optional<std::u16string> SearchModel::readRow(int key) const {
  auto bytes = keywordBytes(position_.book, position_.table, key);
  if (!bytes) return std::nullopt;
  return fromBookText(*bytes);
}

void SearchModel::fillRows() {
  for (int row = 0; row < rows(); ++row) rowTexts_[std::size_t(row)] = readRow(top_ + row);
}

AnnotatedKeyword splitAnnotation(std::u16string_view keyword) {
  // "bank@2" gives "bank" and "2"; both views point into the caller's text, which must outlive
  // them.
  std::size_t at = keyword.find(u'@');
  if (at == std::u16string_view::npos) return {keyword, {}, false};
  return {keyword.substr(0, at), keyword.substr(at + 1), true};
}

int annotationGap(int wordWidth, std::size_t wordLength) {
  // A word 40 wide with 4 characters gets 40 / 8 = 5; a remainder is dropped.
  return wordLength == 0 ? 0 : wordWidth / (2 * int(wordLength));
}

}  // namespace wordseek
