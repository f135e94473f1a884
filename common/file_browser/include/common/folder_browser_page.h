// The keypad file browser as a page: a FolderBrowser's rows in a list.
//
// Up and Down wrap within the page, digits 1-9 pick a row and activate it,
// Backspace (or Back) shows the previous page, Enter activates the selected
// row. "More ..." turns the page here; a folder or file row is reported to
// the frame by posting kBrowserActivateMessage (wParam: the entry's index,
// lParam: 1 for a folder, 0 for a file), and the frame decides what to do
// (open the folder with model().openFolder(), take the file) after this
// page's handler has returned.
#pragma once

#include "app/page.h"
#include "app/controls.h"
#include "common/folder_browser.h"

namespace common {

inline constexpr UINT kBrowserActivateMessage = 0x0476;

class FolderBrowserPage : public app::Page {
 public:
  // `icons`: image 0 a file, image 1 a folder (kept by the caller).
  FolderBrowserPage(UINT softKeyMenu, BrowserOptions options, HIMAGELIST icons);

  UINT softKeyMenu() const override { return softKeyMenu_; }
  HWND initialFocus() const override { return list_.handle(); }
  bool onBack() override;

  FolderBrowser& model() { return model_; }
  // Lists `folder` afresh and shows its first page.
  void browse(const std::string& folder);
  // Shows the model's current page again (after the owner changed it).
  void showRows();

 protected:
  bool onCreate() override;
  void onDestroy() override;
  void onSize(int width, int height) override;
  bool onControlKey(HWND control, UINT vk) override;

 private:
  void activate(BrowserActivation activation);
  void selectModelRow();

  UINT softKeyMenu_;
  FolderBrowser model_;
  HIMAGELIST icons_;
  app::ReportListView list_;
  HFONT font_ = nullptr;
};

}  // namespace common
