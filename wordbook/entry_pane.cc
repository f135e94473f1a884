/*
 * Owns one native entry view together with the markup it displays. create() replaces an earlier
 * view and sets the new one up from the book, showText() copies the markup into text_ and hands
 * the view a pointer into that copy, and the destructor releases the view. The other calls check
 * view_ first, so scrolling or hiding before create() does nothing.
 */
#include "entry_pane.h"

#include "platform/win_messages.h"
#include "platform/win_user.h"

namespace wordbook {
namespace {

constexpr size_t kCharacterAttributeBytes = 84;
constexpr int kNoPageFont = 255;

}  // namespace

EntryPane::~EntryPane() { destroy(); }

bool EntryPane::create(HWND parent, const RECT& rect, const EntryPaneSetup& setup) {
  destroy();
  view_ = viewCreate(parent, 0, 0, 0, 0);
  if (view_ == nullptr) return false;
  uint32_t caps[8] = {};
  EBDGetCaps(setup.book, caps);
  unsigned char attributes[kCharacterAttributeBytes] = {};
  EBDGetDefCharAttr(setup.book, attributes);
  ShowWindow(viewGetWindow(view_), SW_SHOW);
  viewSetRect(view_, &rect);
  MoveWindow(viewGetWindow(view_), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
  // caps[2] is passed on when caps[0] is 1; otherwise the kind is 255.
  const int kind = caps[0] == 1 ? int(caps[2]) : kNoPageFont;
  // The two low bytes of the class go in separately: 0x00010301 gives 0x01, then 0x03.
  viewSetType(view_, attributes, kind, BYTE(setup.dictionaryClass & 0xFF), BYTE((setup.dictionaryClass >> 8) & 0xFF));
  if (!setup.showSamples) viewSetSampleShowState(view_, 0);
  return true;
}

void EntryPane::destroy() {
  if (view_ != nullptr) viewDestroy(view_);
  view_ = nullptr;
}

void EntryPane::clear() {
  // The view lets go of the text before text_ changes, because its content points into that
  // string.
  if (view_ != nullptr) viewSetData(view_, nullptr, 0);
  text_.clear();
}

void EntryPane::showText(std::string_view markup) {
  clear();
  if (view_ == nullptr || markup.empty()) return;
  text_ = markup;
  ViewContent content{text_.data(), int(text_.size()), 0};
  if (viewSetData(view_, &content, sizeof content) == 0) {
    show(false);
  } else {
    show(true);
  }
}

void EntryPane::show(bool visible) {
  if (view_ != nullptr) ShowWindow(viewGetWindow(view_), visible ? SW_SHOW : SW_HIDE);
}

void EntryPane::scroll(bool down) {
  if (view_ != nullptr) SendMessage(viewGetWindow(view_), WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
}

HWND EntryPane::window() const { return view_ != nullptr ? viewGetWindow(view_) : nullptr; }

}  // namespace wordbook
