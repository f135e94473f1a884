#include "app/frame.h"

#include "platform/win_shell.h"

namespace app {
namespace {

// requestPage posts this (wParam: the page) with the token as lParam, so
// the same number from anywhere else switches nothing.
constexpr UINT kShowPage = 0x7FF1;
const LPARAM kShowToken = reinterpret_cast<LPARAM>(&kShowPage);

bool isWithin(HWND window, HWND ancestor) {
  for (HWND h = window; h; h = GetParent(h))
    if (h == ancestor) return true;
  return false;
}

}  // namespace

Frame::~Frame() {
  destroyUnbound();
  current_ = nullptr;
}

bool Frame::createFrame(const std::u16string& className, const std::u16string& title) {
  WindowOptions o;
  o.className = className;
  o.title = title;
  o.style = WS_VISIBLE;
  return create(o);
}

Page* Frame::addPage(int pageId, std::unique_ptr<Page> page) {
  if (!alive() || !page || pages_.count(pageId)) return nullptr;
  page->frame_ = this;
  page->pageId_ = pageId;
  WindowOptions o;
  o.className = u"AppPage";
  o.style = WS_CHILD;
  o.rect = clientRect();
  o.parent = handle();
  o.controlId = pageId;
  if (!page->create(o)) return nullptr;
  Page* p = page.get();
  pages_[pageId] = std::move(page);
  return p;
}

Page* Frame::page(int pageId) const {
  auto it = pages_.find(pageId);
  return it == pages_.end() ? nullptr : it->second.get();
}

bool Frame::showPage(int pageId) {
  Page* next = page(pageId);
  if (!next) return false;
  Page* old = current_;
  if (old && old != next) {
    HWND focus = GetFocus();
    old->lastFocus_ = isWithin(focus, old->handle()) ? focus : nullptr;
    old->onHide();
    old->show(false);
  }
  current_ = next;
  next->show(true);
  rebuildSoftKeyBar();
  HWND focus = next->lastFocus_ && IsWindow(next->lastFocus_) ? next->lastFocus_ : next->initialFocus();
  SetFocus(focus ? focus : next->handle());
  next->onShow();
  onPageChanged(old && old != next ? old->pageId() : -1, pageId);
  return true;
}

void Frame::requestPage(int pageId) { post(kShowPage, WPARAM(pageId), kShowToken); }

void Frame::rebuildSoftKeyBar() {
  if (!current_) return;
  UINT menu = current_->softKeyMenu();
  if (!menu) {
    if (bar_ && IsWindow(bar_)) DestroyWindow(bar_);
    bar_ = nullptr;
    return;
  }
  SHMENUBARINFO info;
  info.hwndParent = handle();
  info.nToolBarId = menu;
  info.hInstRes = current_->resourceModule();
  bar_ = SHCreateMenuBar(&info) ? info.hwndMB : nullptr;
  if (bar_ && current_->backKey() == BackKey::ToPage)
    SendMessage(bar_, SHCMBM_OVERRIDEKEY, VK_TBACK,
                MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, SHMBOF_NODEFAULT | SHMBOF_NOTIFY));
}

bool Frame::routeCommand(WPARAM wp, LPARAM lp) {
  UINT id = LOWORD(wp), code = HIWORD(wp);
  auto control = reinterpret_cast<HWND>(lp);
  if (current_ && current_->onCommand(id, code, control)) return true;
  return onCommand(id, code, control);
}

bool Frame::routeBack(WPARAM wp, LPARAM lp) {
  if (HIWORD(std::uintptr_t(lp)) != VK_TBACK || !current_) return false;
  bool release = (LOWORD(std::uintptr_t(lp)) & 0x1000) != 0;
  // The page decides on the press; a press it declined goes to the focus
  // window, and so does its release.
  if (!release) backDeclined_ = !current_->onBack();
  if (backDeclined_) SHSendBackToFocusWindow(WM_HOTKEY, wp, lp);
  return true;
}

LRESULT Frame::handleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND: return routeCommand(wp, lp) ? 0 : defaultProcedure(msg, wp, lp);
    case WM_HOTKEY:
      if (routeBack(wp, lp)) return 0;
      break;
    case kShowPage:
      if (lp != kShowToken) break;
      showPage(int(wp));
      return 0;
    default: break;
  }
  return Window::handleMessage(msg, wp, lp);
}

void Frame::onSize(int width, int height) {
  for (auto& [id, p] : pages_) p->move(RECT{0, 0, width, height});
}

void Frame::onSetFocus(HWND) {
  if (!current_) return;
  HWND focus = current_->lastFocus_ && IsWindow(current_->lastFocus_) ? current_->lastFocus_ : current_->initialFocus();
  SetFocus(focus ? focus : current_->handle());
}

}  // namespace app
