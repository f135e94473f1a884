// The word detail page: the selected notebook word in a read-only box under
// "關鍵字" and its dictionary entry below; previous and next step through
// the word list without going back; "發音" has the word spoken.
//
// Left and Right are previous and next, Up and Down scroll the entry, Enter
// goes back to the list (kCloseDetailMessage to the frame).
#pragma once

#include <string>

#include "app/controls.h"
#include "app/page.h"
#include "entry_pane.h"
#include "notebook_context.h"

namespace wordbook {

class WordListPage;

class WordDetailPage : public app::Page {
 public:
  WordDetailPage(NotebookContext& context, WordListPage& list) : context_(context), list_(list) {}

  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return handle(); }
  bool onBack() override { return true; }  // taken by the bar, ignored

  // Shows the list's selected word (nothing when none is selected).
  void showSelected();
  // The soft keys' states after the bar was built.
  void updateSoftKeys();

 protected:
  bool onCreate() override;
  void onSize(int width, int height) override;
  void onPaint(app::Painter& painter) override;
  bool onKey(UINT vk) override;
  bool onCommand(UINT id, UINT code, HWND control) override;
  HBRUSH onControlColor(HDC dc, HWND control) override;
  void onDestroy() override;

 private:
  // Makes the entry view for the selected dictionary when it changed.
  void ensureEntryPane();
  void step(int direction);
  void speak();
  void layOut(int width);

  NotebookContext& context_;
  WordListPage& list_;
  app::EditBox wordBox_;
  EntryPane entry_;
  uint32_t paneClass_ = 0;  // the dictionary the view was set up for
  std::string word_;        // as stored
  RECT labelRect_{};
  HBRUSH editBrush_ = nullptr;
};

}  // namespace wordbook
