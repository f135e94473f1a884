// The main window of a program: a full-screen frame that shows one of its
// pages at a time and owns the soft-key bar.
//
// Switching pages is done by showPage (never from inside the page being
// left: use requestPage, which posts). The frame hides the old page (keeping
// the control it had focused), shows the new one, rebuilds the soft-key bar
// from the page's menu, sets the Back override and restores the focus, then
// calls onPageChanged so the program can set the bar's states.
#pragma once

#include <map>
#include <memory>

#include "app/page.h"
#include "app/window.h"

namespace app {

class Frame : public Window {
 public:
  Frame() = default;
  // The frame's window goes first, so its pages' windows go with it while
  // the page objects still exist.
  ~Frame() override;

  // Creates the top-level frame over the work area.
  bool createFrame(const std::u16string& className, const std::u16string& title);

  // Adds a page (its window is created hidden, as a child of the frame).
  // Returns the page, still owned by the frame; null when it failed.
  Page* addPage(int pageId, std::unique_ptr<Page> page);
  Page* page(int pageId) const;
  Page* currentPage() const { return current_; }
  int currentPageId() const { return current_ ? current_->pageId() : -1; }

  bool showPage(int pageId);
  // Shows the page when the message loop next comes round.
  void requestPage(int pageId);
  // Builds the bar of the current page again (after its menu changed).
  void rebuildSoftKeyBar();
  HWND softKeyBar() const { return bar_; }

 protected:
  virtual void onPageChanged(int oldPageId, int newPageId) {}
  // Commands the current page did not take.
  bool onCommand(UINT id, UINT code, HWND control) override { return false; }

  LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void onSize(int width, int height) override;
  void onSetFocus(HWND previous) override;

 private:
  bool routeCommand(WPARAM wp, LPARAM lp);
  bool routeBack(WPARAM wp, LPARAM lp);

  std::map<int, std::unique_ptr<Page>> pages_;
  Page* current_ = nullptr;
  HWND bar_ = nullptr;
  bool backDeclined_ = false;
};

}  // namespace app
