// SearchModel: what the search page shows, without the window. The text of
// the keyword box picks the table (a Chinese first character the last
// Chinese-keyed table, any other the last English-keyed one) and the
// keyword the search lands on, which becomes the selected and the top row;
// the arrow keys move the selection through the table.
//
// The table is chosen again whenever the first character of the text
// changes, however many characters arrived with it (an input method commits
// several at once), and again when the text is cut back to one character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "key_position.h"

namespace wordseek {

// What a change of the selection needs repainted.
struct RowChange {
  enum Kind { kNothing, kTwoRows, kAllRows } kind = kNothing;
  int oldRow = 0;  // kTwoRows: the rows, counted from the top row
  int newRow = 0;
};

class SearchModel {
 public:
  // `rows`: 8 on the wide screen, 6 on the narrow one. Starts on table 0,
  // key 0 and fills the rows when the table has keys.
  SearchModel(HEBDBOOK book, int rows);

  // The lookup direction chosen by a search, when it chose one.
  enum class Direction { kEnglish, kChinese };

  // Searches for the box text; returns the direction when the text's first
  // character picked a table (the table stays when the book has none of the
  // wanted language, and the direction is still given).
  std::optional<Direction> search(std::u16string_view text);

  RowChange moveUp();
  RowChange moveDown();

  const KeyPosition& position() const { return position_; }
  int top() const { return top_; }
  int rows() const { return int(rowTexts_.size()); }
  int keyCount() const;
  // Row n's keyword (row 0 is the top row); nullopt when it could not be read
  // or lies past the last keyword.
  const std::optional<std::u16string>& rowText(int row) const { return rowTexts_[std::size_t(row)]; }
  int selectedRow() const { return position_.key - top_; }

 private:
  std::optional<Direction> chooseDirection(std::u16string_view text);
  std::optional<std::u16string> readRow(int key) const;
  void fillRows();

  KeyPosition position_;
  int top_ = 0;
  std::vector<std::optional<std::u16string>> rowTexts_;
  std::u16string directionChar_;  // the first character the table was chosen by
};

// A keyword as a row draws it: the word, and after the first "@" a small
// annotation (a homograph number) set off by W / (2 × N), where W is the
// word's width and N its length in characters (no gap for an empty word).
struct AnnotatedKeyword {
  std::u16string_view word;
  std::u16string_view annotation;  // empty when there is no "@"
  bool annotated = false;
};
AnnotatedKeyword splitAnnotation(std::u16string_view keyword);
int annotationGap(int wordWidth, std::size_t wordLength);

}  // namespace wordseek
