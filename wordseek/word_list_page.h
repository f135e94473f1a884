// WordListPage: a plain scrolling list of words with one selected row. In
// history mode it lists the lookup history, newest first; Enter opens the
// selected item (PM_OPEN_HISTORY_ITEM to the frame). In user mode it lists
// the user-defined words of one dictionary; Enter views the selected word
// (PM_OPEN_USER_WORD).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/page.h"
#include "keyword_rows.h"
#include "layout.h"
#include "page_picture.h"

namespace wordseek {

class WordListPage : public app::Page {
 public:
  explicit WordListPage(bool wide);
  ~WordListPage() override;

  UINT softKeyMenu() const override;

  // History mode with these rows (newest first); the selection and the top
  // go back to the first row.
  void fillWithHistory(std::vector<std::u16string> rows);
  // User mode with these rows; the selection stays on row `selected` (kept
  // within the rows) and the top row keeps it in view.
  void fillWithUserWords(std::vector<std::u16string> rows, int selected = 0);
  bool userMode() const { return userMode_; }
  const std::vector<std::u16string>& rows() const { return rows_; }
  int selectedIndex() const { return rows_.empty() ? -1 : selected_; }
  int topRow() const { return top_; }

 protected:
  bool onCreate() override;
  bool onKey(UINT vk) override;
  void onPaint(app::Painter& painter) override;
  // The rows for the test driver's description of the screen.
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  void repaintRows(int oldSelected);
  void fill(std::vector<std::u16string> rows, bool userMode, int selected);

  RowColumn column_;
  RECT caption_;
  std::u16string historyCaption_;
  std::u16string userCaption_;
  HFONT captionFont_;
  std::vector<std::u16string> rows_;
  int top_ = 0;
  int selected_ = 0;
  bool userMode_ = false;
  PagePicture picture_;
  KeywordRowFonts fonts_;
};

}  // namespace wordseek
