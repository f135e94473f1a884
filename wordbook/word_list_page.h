// The word list page: the notebook words of the current view, one a row,
// each with its quiz state (passed or not) as its image.
//
// Up and Down move the selection and stop at the ends; Enter sends
// kOpenDetailMessage to the frame. The page only shows what the frame lists;
// every command of its soft keys is the frame's.
#pragma once

#include <vector>

#include "app/controls.h"
#include "app/page.h"
#include "word_listing.h"

namespace wordbook {

class WordListPage : public app::Page {
 public:
  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return list_.handle(); }
  bool onBack() override { return true; }  // the bar keeps its own Back

  // Shows the items and selects the first.
  void show(const std::vector<ListedWord>& items);
  // The selected item, or null.
  const ListedWord* selected() const;
  int selectedIndex() const { return list_.selection(); }
  int count() const { return int(items_.size()); }
  bool isFirstSelected() const { return selectedIndex() <= 0; }
  bool isLastSelected() const { return selectedIndex() + 1 >= count(); }
  // Moves the selection by one row, never past the ends.
  void moveSelection(int step);
  HWND listWindow() const { return list_.handle(); }

 protected:
  bool onCreate() override;
  void onDestroy() override;
  void onSize(int width, int height) override;
  void onPaint(app::Painter& painter) override;
  bool onControlKey(HWND control, UINT vk) override;
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  void drawRow(const DRAWITEMSTRUCT& item, const ListedWord& word);
  RECT listRect(int width, int height) const;

  app::ReportListView list_;
  HIMAGELIST images_ = nullptr;
  HIMAGELIST rowHeight_ = nullptr;
  std::vector<ListedWord> items_;
};

}  // namespace wordbook
