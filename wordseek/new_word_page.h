// NewWordPage: the new-word files found on the device, in a paged list of
// two columns (the digit label, the file's path and time). Enter or Right
// activates the selected row ("More ..." turns the page, a file row sends
// PM_NEWWORD_ITEM_CHOSEN), digits pick and activate a row, Up and Down wrap
// within the page, Backspace shows the previous page, "0" forgets the
// selected file (it stays on the device).
#pragma once

#include <optional>

#include "app/controls.h"
#include "app/page.h"
#include "new_word_files.h"

namespace wordseek {

class NewWordPage : public app::Page {
 public:
  explicit NewWordPage(bool wide) : wide_(wide) {}
  ~NewWordPage() override;

  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return list_.handle(); }
  bool onBack() override;

  NewWordList& model() { return model_; }
  // Measures the rows per page and shows the model's page.
  void showRows();
  // The item of the selected row; nothing on "More ..." or an empty list.
  std::optional<std::size_t> selectedItem() const;
  // The items of the rows shown ("More ..." left out).
  std::vector<std::size_t> shownItems() const;

 protected:
  bool onCreate() override;
  bool onControlKey(HWND control, UINT vk) override;

 private:
  void activate(int row);
  void measureRows();

  bool wide_;
  NewWordList model_;
  app::ReportListView list_;
  HFONT font_ = nullptr;
};

}  // namespace wordseek
