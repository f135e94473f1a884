/*
 * Shows the word selected in the list with its dictionary entry and lets the user step on from
 * there. The list page owns the selection: step() moves it there, and showSelected() reads it
 * back, looks up the entry and sets the soft keys, so keys and commands share one path. The entry
 * view is tied to one dictionary and is set up again when another is selected.
 */
#include "word_detail_page.h"

#include "app/frame.h"
#include "app/message_box.h"
#include "app/painter.h"
#include "app/resources.h"
#include "speak_request.h"
#include "word_list_page.h"
#include "wordbook_messages.h"
#include "wordbook_resources.h"
#include "wordbook_style.h"

namespace wordbook {
namespace {

using namespace wordbook_res;

constexpr int kWordBoxId = 101;
constexpr const char16_t* kWordMissing = u"Can't find this word in the dictionary";

struct DetailLayout {
  RECT label, wordBox, entry;
};

DetailLayout layoutFor(int width) {
  if (isLargeScreen(width)) return {{15, 17, 75, 48}, {78, 17, 225, 48}, {16, 77, 225, 243}};
  return {{8, 11, 56, 31}, {58, 11, 165, 31}, {11, 51, 166, 165}};
}

}  // namespace

UINT WordDetailPage::softKeyMenu() const { return IDR_WORD_DETAIL; }

bool WordDetailPage::onCreate() {
  // The 10 by 10 size is a placeholder; layOut() below gives the box its place.
  wordBox_ = app::EditBox(CreateWindow(WC_EDIT, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL,
                                       0, 0, 10, 10, handle(), reinterpret_cast<HMENU>(std::intptr_t(kWordBoxId)),
                                       nullptr, nullptr));
  // onControlColor() hands out this same brush each time, so it must live until onDestroy().
  editBrush_ = CreateSolidBrush(kEditBackground);
  layOut(clientRect().right);
  return wordBox_.exists();
}

void WordDetailPage::ensureEntryPane() {
  const DictionaryRow* row = context_.row();
  // The view is kept while the dictionary stays the same, so stepping through words does not
  // create it again.
  if (row == nullptr || (entry_.exists() && paneClass_ == row->dictionaryClass)) return;
  const DetailLayout layout = layoutFor(clientRect().right);
  entry_.create(handle(), layout.entry,
                {context_.dictionaries.book(), row->table, row->dictionaryClass, /*showSamples=*/false});
  paneClass_ = row->dictionaryClass;
}

void WordDetailPage::onDestroy() {
  entry_.destroy();
  if (editBrush_ != nullptr) DeleteObject(editBrush_);
  editBrush_ = nullptr;
}

void WordDetailPage::layOut(int width) {
  const DetailLayout layout = layoutFor(width);
  labelRect_ = layout.label;
  wordBox_.move(layout.wordBox);
  // There is no entry view until a word is first shown, so the call from onCreate() skips this.
  // MoveWindow takes a size, not corners: the small layout's {11, 51, 166, 165} becomes 155 by
  // 114.
  if (HWND view = entry_.window()) {
    MoveWindow(view, layout.entry.left, layout.entry.top, layout.entry.right - layout.entry.left,
               layout.entry.bottom - layout.entry.top, TRUE);
  }
}

void WordDetailPage::onSize(int width, int height) { layOut(width); }

void WordDetailPage::onPaint(app::Painter& painter) {
  paintPageBackground(painter, clientRect());
  painter.drawText(app::loadString(IDS_KEYWORD_LABEL), labelRect_, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kLabelText);
}

HBRUSH WordDetailPage::onControlColor(HDC dc, HWND control) {
  if (control != wordBox_.handle()) return nullptr;
  SetBkColor(dc, kEditBackground);
  return editBrush_;
}

void WordDetailPage::showSelected() {
  const ListedWord* selected = list_.selected();
  if (selected == nullptr) return;
  // The stored form serves the lookup and speech; the box shows the list's display text instead.
  word_ = selected->word;
  wordBox_.setText(selected->text);
  ensureEntryPane();
  const std::optional<std::string> entry = context_.lookup().entryOf(word_);
  if (!entry) {
    // Cleared before the box opens, so the previous word's entry does not stand under the new word
    // while it waits.
    entry_.clear();
    app::messageBox(frame()->handle(), kWordMissing, u"", MB_OK);
  } else {
    entry_.showText(*entry);
  }
  updateSoftKeys();
}

void WordDetailPage::updateSoftKeys() {
  enableCommand(IDM_PREVIOUS, !list_.isFirstSelected());
  enableCommand(IDM_NEXT, !list_.isLastSelected());
  // The host is looked for at each call, so one that starts while a word is shown counts from the
  // next update on.
  enableCommand(IDM_SPEAK, context_.englishHeadwords() && speechHostRunning());
}

void WordDetailPage::step(int direction) {
  list_.moveSelection(direction);
  showSelected();
}

void WordDetailPage::speak() {
  const DictionaryRow* row = context_.row();
  if (row != nullptr) speakWord(frame()->handle(), context_.dictionaries.book(), row->table, word_);
}

bool WordDetailPage::onKey(UINT vk) {
  switch (vk) {
    case VK_LEFT: step(-1); return true;
    case VK_RIGHT: step(1); return true;
    case VK_UP: entry_.scroll(false); return true;
    case VK_DOWN: entry_.scroll(true); return true;
    // Posted, so this handler has returned before the frame leaves the page.
    case VK_RETURN: PostMessage(frame()->handle(), kCloseDetailMessage, 0, 0); return true;
    default: return false;
  }
}

bool WordDetailPage::onCommand(UINT id, UINT, HWND) {
  switch (id) {
    case IDM_SPEAK: speak(); return true;
    case IDM_PREVIOUS: step(-1); return true;
    case IDM_NEXT: step(1); return true;
    case IDM_DETAIL_BACK: PostMessage(frame()->handle(), kCloseDetailMessage, 0, 0); return true;
    default: return false;
  }
}

}  // namespace wordbook
