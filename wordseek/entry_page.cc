/*
 * Hosts two edit boxes and an entry view in one page and treats keys according to the mode.
 * onCreate makes the three windows and watches their keys, so a key pressed in one of them arrives
 * in onKey through onControlKey. There it scrolls the view, moves the focus between the boxes,
 * goes back to the control, or becomes a message to the frame, which does the actual navigation.
 * The view and the explanation box occupy the same rectangle, so setViewMode and setFormMode show
 * one and hide the other.
 */
#include "entry_page.h"

#include "app/frame.h"
#include "app/message_box.h"
#include "app/painter.h"
#include "app/resources.h"
#include "frame_messages.h"
#include "caption_font.h"
#include "picture_ids.h"
#include "search_page.h"
#include "view_lookup.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

constexpr DWORD kWordBoxStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY;
// WS_VISIBLE is left out because the box lies over the view's rectangle and must stay hidden until
// the form is opened.
constexpr DWORD kExplanationBoxStyle =
    WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
constexpr int kExplanationLimit = 40;
constexpr int kWordLimit = 20;
constexpr COLORREF kLabelColour = RGB(255, 255, 255);

HWND createBox(HWND parent, int id, DWORD style, const RECT& r) {
  return CreateWindow(WC_EDIT, u"", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                      reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
}

}  // namespace

EntryPage::EntryPage(bool wide)
    : layout_(entryLayout(wide)),
      boxBrush_(CreateSolidBrush(kKeywordBoxColour)),
      labelFont_(createCaptionFont(wide)),
      picture_(kEntryBackground, wide) {}

EntryPage::~EntryPage() {
  DeleteObject(boxBrush_);
  DeleteObject(labelFont_);
}

UINT EntryPage::softKeyMenu() const {
  switch (mode_) {
    case Mode::kUserWord: return res::IDR_USER_WORD_VIEW;
    case Mode::kForm: return res::IDR_USER_WORD_FORM;
    default: return res::IDR_ENTRY;
  }
}

void EntryPage::setViewMode(Mode mode) {
  mode_ = mode;
  // The focus moves before the box is hidden, since Windows leaves the keyboard focus on a hidden
  // window and typing would go to a box nobody can see.
  if (explanationBox_.hasFocus()) wordBox_.setFocus();
  explanationBox_.show(false);
  ShowWindow(viewGetWindow(view_), SW_SHOW);
  wordBox_.setReadOnly(true);
}

void EntryPage::setFormMode(bool editing) {
  mode_ = Mode::kForm;
  ShowWindow(viewGetWindow(view_), SW_HIDE);
  explanationBox_.show(true);
  // When editing, the word is fixed and only the explanation can change; onSetFocus later reads
  // this style to choose the box.
  wordBox_.setReadOnly(editing);
  wordBox_.setLimit(kWordLimit);
}

bool EntryPage::onCreate() {
  label_ = app::loadString(res::IDS_KEYWORD_LABEL);
  wordBox_ = app::EditBox(createBox(handle(), kWordBoxId, kWordBoxStyle, layout_.wordBox));
  explanationBox_ = app::EditBox(createBox(handle(), kExplanationBoxId, kExplanationBoxStyle, layout_.view));
  explanationBox_.setLimit(kExplanationLimit);
  const RECT& r = layout_.view;
  view_ = viewCreate(handle(), r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (!view_) {
    app::messageBox(handle(), app::loadString(res::IDS_VIEW_FAILED), app::loadString(res::IDS_TITLE),
                    MB_OK | MB_ICONSTOP);
    // Everything below needs a valid view handle, so a failed view ends creation here, after
    // telling the user.
    return false;
  }
  ShowWindow(viewGetWindow(view_), SW_SHOW);
  setDirection(1, 3);
  resetView();
  watchKeys(wordBox_.handle());
  watchKeys(explanationBox_.handle());
  watchKeys(viewGetWindow(view_));
  return true;
}

void EntryPage::onDestroy() {
  viewDestroy(view_);
  view_ = nullptr;
}

void EntryPage::resetView() {
  viewSetData(view_, nullptr, 0);
  viewSetOffset(view_, 0);
}

void EntryPage::setDirection(int source, int target) {
  viewSetType(view_, nullptr, VIEW_KIND_ENTRY, BYTE(source), BYTE(target));
}

// With no text only the word box changes; the view keeps its content, so a caller wanting it blank
// calls resetView.
void EntryPage::show(const std::u16string& word, const std::optional<std::string>& text, bool withZero) {
  wordBox_.setText(word);
  if (!text) return;
  // c_str() guarantees a zero after the last byte, so counting one more stays inside the string:
  // 12 bytes of text are passed as 12 or 13.
  ViewContent content{text->c_str(), int(text->size()) + (withZero ? 1 : 0), 0};
  viewSetData(view_, &content, sizeof content);
}

bool EntryPage::onControlKey(HWND, UINT vk) { return onKey(vk); }

bool EntryPage::onKey(UINT vk) {
  if (mode_ == Mode::kForm) {
    // Enter starts a new explanation line; Up and Down move between the
    // boxes; the boxes take every other key.
    if (vk == VK_RETURN && explanationBox_.hasFocus()) {
      explanationBox_.replaceSelection(u"\r\n");
      return true;
    }
    // False hands the key back to the focused box, which keeps typing and caret movement working
    // in the form.
    if (vk != VK_UP && vk != VK_DOWN) return false;
    // Up leaves the explanation only from caret position 0; anywhere else the box gets the key and
    // moves its caret. Down leaves the word box from any position.
    if (vk == VK_DOWN && wordBox_.hasFocus())
      explanationBox_.setFocus();
    else if (vk == VK_UP && explanationBox_.hasFocus() && explanationBox_.caret() == 0)
      wordBox_.setFocus();
    else
      return false;
    return true;
  }
  // Up and Down pass on to the switch below and scroll the view. Left and Right are swallowed
  // here, so they do not step through the book's keywords while a user word is shown.
  if (mode_ == Mode::kUserWord && vk != VK_UP && vk != VK_DOWN) {
    if (vk == VK_RETURN) frame()->send(PM_USER_WORD_RETURN);
    return vk == VK_RETURN || vk == VK_LEFT || vk == VK_RIGHT;
  }
  switch (vk) {
    case VK_UP: SendMessage(viewGetWindow(view_), WM_VSCROLL, SB_LINEUP, 0); return true;
    case VK_DOWN: SendMessage(viewGetWindow(view_), WM_VSCROLL, SB_LINEDOWN, 0); return true;
    case VK_RETURN: frame()->send(PM_ENTRY_RETURN); return true;
    case VK_LEFT: frame()->send(PM_PREVIOUS_KEY); return true;
    case VK_RIGHT: frame()->send(PM_NEXT_KEY); return true;
    default: return false;
  }
}

void EntryPage::onPaint(app::Painter& painter) {
  HDC dc = painter.dc();
  picture_.draw(dc, clientRect());
  HGDIOBJ old = SelectObject(dc, labelFont_);
  painter.drawText(label_, layout_.label, DT_SINGLELINE | DT_CENTER | DT_VCENTER, kLabelColour);
  // The label font must not stay selected in the device context, because the destructor deletes it
  // and GDI cannot properly delete a selected font.
  SelectObject(dc, old);
}

HBRUSH EntryPage::onControlColor(HDC dc, HWND control) {
  if (control != wordBox_.handle()) return nullptr;
  // The colour fills behind the characters and the returned brush fills the rest of the box, so
  // both use the same value. The page owns the brush, which therefore outlives the control's
  // painting.
  SetBkColor(dc, kKeywordBoxColour);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return boxBrush_;
}

void EntryPage::onShow() {
  if (mode_ != Mode::kForm && explanationBox_.hasFocus()) wordBox_.setFocus();
}

void EntryPage::onSetFocus(HWND) {
  // The editing flag is not stored, so the word box's own read-only style tells whether the word
  // can be typed.
  if (mode_ == Mode::kForm && GetWindowLong(wordBox_.handle(), GWL_STYLE) & ES_READONLY) {
    explanationBox_.setFocus();
    return;
  }
  wordBox_.setFocus();
}

std::optional<LRESULT> EntryPage::onMessage(UINT msg, WPARAM, LPARAM lp) {
  if (msg != VIEW_NOTIFY_LOOKUP || lp == 0) return std::nullopt;
  std::u16string word = wordToLookUp(reinterpret_cast<const char*>(lp));
  // Looking up changes this page: the frame does it once the view's
  // double click has been handled.
  if (!word.empty()) {
    // Kept in a member because the posted message carries only a pointer and is handled after this
    // function has returned, when a local string would be gone.
    lookUp_ = std::move(word);
    frame()->post(PM_LOOK_UP_WORD, 0, reinterpret_cast<LPARAM>(&lookUp_));
  }
  // The notification counts as handled even when no word came out of it.
  return 0;
}

}  // namespace wordseek
