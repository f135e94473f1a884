/*
 * Runs the notebook's main window, turning menu commands and messages into changes to the store
 * and listing the words again after them. relist() is the shared path: it refreshes the rows,
 * counts and candidates, then posts kListedMessage, whose handler enables or greys the commands.
 * Menu state lives in the soft key bar, so onPageChanged() sets it again when the list page comes
 * back, and editSettings() calls it after rebuilding the bar. Message boxes and dialogs let other
 * messages in while they wait, so what follows them checks closing_.
 */
#include "word_book_frame.h"

#include <algorithm>
#include <memory>

#include "app/message_box.h"
#include "app/resources.h"
#include "common/folder_browser_page.h"
#include "common/pixel_icons.h"
#include "common/program_messages.h"
#include "export_name_page.h"
#include "quiz_page.h"
#include "quiz_settings_dialog.h"
#include "speak_request.h"
#include "word_detail_page.h"
#include "word_list_page.h"
#include "wordbook_messages.h"
#include "wordbook_resources.h"

namespace wordbook {
namespace {

using namespace wordbook_res;

// Row i of the dictionary list has command 2024 + i, so row 3 is 2027; onCommand() subtracts the
// base to get the row back.
constexpr UINT kFirstDictionaryCommand = 2024;
// Positions in the "功能表" popup of the items greyed while the list is empty.
constexpr UINT kQuizPosition = 2, kDeletePosition = 3, kConvertPosition = 4, kExportPosition = 7;
constexpr int kDictionaryPopupPosition = 0;

// The popup at position 1 of the bar's menu. Null when the bar, its menu or the popup is missing,
// so callers test just this one result.
HMENU menuPopup(HWND bar) {
  HMENU menu = bar != nullptr ? reinterpret_cast<HMENU>(SendMessage(bar, SHCMBM_GETMENU, 0, 0)) : nullptr;
  return menu != nullptr ? GetSubMenu(menu, 1) : nullptr;
}

}  // namespace

WordBookFrame::~WordBookFrame() {
  if (fileIcons_ != nullptr) ImageList_Destroy(fileIcons_);
}

bool WordBookFrame::start() {
  return createFrame(quibo::kWordBookWindowClass, app::loadString(IDS_TITLE)) && list_ != nullptr;
}

bool WordBookFrame::onCreate() {
  // The number is assigned at run time, so onMessage() compares it with an if; it cannot be a case
  // label.
  addWordMessage_ = RegisterWindowMessage(quibo::kAddWordMessage);
  list_ = static_cast<WordListPage*>(addPage(kWordListPage, std::make_unique<WordListPage>()));
  if (list_ == nullptr) {
    app::messageBox(handle(), u"error!", u"", MB_OK);
    return false;
  }
  // The store has to be open before relist() below reads it.
  if (const DictionaryRow* row = context_.row()) context_.notebook.open(row->dictionaryClass);
  showPage(kWordListPage);
  relist();
  fileIcons_ = common::makeFileFolderIcons();
  return true;
}

// ---- Dictionaries and listing ----------------------------------------------

void WordBookFrame::selectDictionary(int row) {
  if (row == context_.dictionaries.selected() || row < 0 || size_t(row) >= context_.dictionaries.rows().size()) return;
  context_.dictionaries.select(row);
  // The view and the candidates belong to the old dictionary. Candidates are cleared here because
  // relist() replaces them only when the listing says it rebuilt them.
  view_ = ListView::kAll;
  candidates_.clear();
  total_ = 0;
  // Saving comes first, since open() turns the same notebook object over to the newly selected
  // dictionary.
  context_.notebook.save();
  context_.notebook.open(context_.row()->dictionaryClass);
  relist();
  markRadioItems();
}

void WordBookFrame::relist() {
  const Listing listing = listNotebook(context_.notebook, view_, context_.settings.passCount, context_.codePage());
  total_ = listing.total;
  // A listing that did not rebuild the candidates leaves the earlier ones in place, so a quiz can
  // still start from them.
  if (listing.candidatesRebuilt) candidates_ = listing.candidates;
  list_->show(listing.items);
  listed_ = listing.items.size();
  // Posted rather than called, so the commands are updated after the current handler returns;
  // listed_ must be set by then.
  post(kListedMessage);
}

void WordBookFrame::setView(ListView view) {
  view_ = view;
  relist();
  markRadioItems();
}

void WordBookFrame::updateListCommands() {
  // The popup positions used below hold for the list page's menu only; on another page they would
  // hit that page's items.
  if (currentPage() != list_) return;
  const bool any = listed_ > 0;
  list_->enableCommand(IDM_LOOK_UP, any);
  if (HMENU popup = menuPopup(softKeyBar())) {
    for (UINT position : {kQuizPosition, kDeletePosition, kConvertPosition, kExportPosition}) {
      EnableMenuItem(popup, position, MF_BYPOSITION | (any ? MF_ENABLED : MF_GRAYED));
    }
  }
}

// Expects a freshly built menu. Run twice on the same one, it would delete the first dictionary as
// if it were the placeholder and append every row again.
void WordBookFrame::fillDictionaryMenu() {
  HMENU popup = menuPopup(softKeyBar());
  HMENU dictionaries = popup != nullptr ? GetSubMenu(popup, kDictionaryPopupPosition) : nullptr;
  if (dictionaries == nullptr) return;
  DeleteMenu(dictionaries, 0, MF_BYPOSITION);  // the placeholder
  const auto& rows = context_.dictionaries.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    AppendMenu(dictionaries, MF_STRING, kFirstDictionaryCommand + i, rows[i].name.c_str());
  }
}

void WordBookFrame::markRadioItems() {
  HMENU popup = menuPopup(softKeyBar());
  if (popup == nullptr) return;
  const size_t rows = context_.dictionaries.rows().size();
  if (rows > 0 && context_.dictionaries.selected() >= 0) {
    CheckMenuRadioItem(popup, kFirstDictionaryCommand, UINT(kFirstDictionaryCommand + rows - 1),
                       UINT(kFirstDictionaryCommand + context_.dictionaries.selected()), MF_BYCOMMAND);
  }
  // The view's value is used as an offset from IDM_VIEW_ALL, so the order of ListView must match
  // the order of the command ids.
  CheckMenuRadioItem(popup, IDM_VIEW_ALL, IDM_VIEW_NOT_PASSED, IDM_VIEW_ALL + UINT(view_), MF_BYCOMMAND);
}

void WordBookFrame::onPageChanged(int, int newPageId) {
  if (newPageId == kWordListPage) {
    fillDictionaryMenu();
    markRadioItems();
    updateListCommands();
  } else if (newPageId == kDetailPage) {
    static_cast<WordDetailPage*>(page(kDetailPage))->updateSoftKeys();
  }
}

void WordBookFrame::backToList() { requestPage(kWordListPage); }

bool WordBookFrame::confirm(UINT textId) {
  const int answer = app::messageBox(handle(), textId, IDS_TITLE, MB_OKCANCEL | MB_ICONEXCLAMATION);
  // A WM_CLOSE that came while the box waited ends the program instead.
  return answer == IDOK && !closing_;
}

// ---- The list's commands ---------------------------------------------------

void WordBookFrame::deleteSelected() {
  const ListedWord* selected = list_->selected();
  if (selected == nullptr) return;
  // Copied before the box opens: a message handled while it waits can list the words again and
  // leave `selected` pointing at a replaced row.
  const std::string word = selected->word;
  if (!confirm(IDS_CONFIRM_DELETE)) return;
  if (context_.notebook.deleteWord(word) && total_ > 0) --total_;
  // Removed by hand because relist() may keep the old candidates, and the quiz would then still be
  // given the deleted word.
  candidates_.erase(std::remove(candidates_.begin(), candidates_.end(), word), candidates_.end());
  relist();
}

void WordBookFrame::deleteAll() {
  if (!confirm(IDS_CONFIRM_DELETE_ALL)) return;
  context_.notebook.deleteAll();
  candidates_.clear();
  total_ = 0;
  relist();
}

void WordBookFrame::convertSelected() {
  const ListedWord* selected = list_->selected();
  if (selected != nullptr && makeWordToLearn(context_.notebook, selected->word)) relist();
}

void WordBookFrame::openDetail() {
  if (list_->selected() == nullptr) return;
  auto* detail = ensurePage<WordDetailPage>(kDetailPage, context_, *list_);
  if (detail == nullptr) return;
  // The page is shown first because showSelected() ends by setting the soft keys, which needs this
  // page's bar to be in place.
  showPage(kDetailPage);
  detail->showSelected();
}

void WordBookFrame::startQuiz() {
  auto* quiz = ensurePage<QuizPage>(kQuizPage, context_);
  if (quiz == nullptr) return;
  showPage(kQuizPage);
  quiz->start(candidates_);
}

void WordBookFrame::editSettings() {
  // The dialog works on a copy, so cancelling leaves the settings in use untouched.
  QuizSettings edited = context_.settings;
  QuizSettingsDialog dialog(edited, context_.englishHeadwords(), speechHostRunning());
  const bool accepted = dialog.runModal(handle()) == IDOK;
  // Done whether or not the dialog was accepted. The new bar has neither the dictionary rows nor
  // the marks, and the direct call to onPageChanged() puts them back although the page stays the
  // same.
  rebuildSoftKeyBar();
  onPageChanged(kWordListPage, kWordListPage);
  if (!accepted || closing_) return;
  context_.settings = edited;
  saveQuizSettings(context_.settings, context_.englishHeadwords());
}

// ---- Messages and commands -------------------------------------------------

std::optional<LRESULT> WordBookFrame::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == addWordMessage_ || msg == kWordPassedMessage) {
    relist();
    return 0;
  }
  switch (msg) {
    case kListedMessage: updateListCommands(); return 0;
    case kOpenDetailMessage: openDetail(); return 0;
    case kCloseDetailMessage: backToList(); return 0;
    case common::kBrowserActivateMessage: activateBrowserEntry(size_t(wp), lp != 0); return 0;
    default: return std::nullopt;
  }
}

bool WordBookFrame::onCommand(UINT id, UINT, HWND) {
  // The whole range up to kMaxRows is taken here; selectDictionary() ignores a row beyond those
  // that exist.
  if (id >= kFirstDictionaryCommand && id < kFirstDictionaryCommand + DictionaryList::kMaxRows) {
    selectDictionary(int(id - kFirstDictionaryCommand));
    return true;
  }
  switch (id) {
    case IDM_LOOK_UP: openDetail(); return true;
    case IDM_QUIZ_SETTINGS: editSettings(); return true;
    case IDM_QUIZ: startQuiz(); return true;
    case IDM_DELETE_SELECTED: deleteSelected(); return true;
    case IDM_DELETE_ALL: deleteAll(); return true;
    case IDM_CONVERT: convertSelected(); return true;
    case IDM_VIEW_ALL: setView(ListView::kAll); return true;
    case IDM_VIEW_PASSED: setView(ListView::kPassed); return true;
    case IDM_VIEW_NOT_PASSED: setView(ListView::kNotPassed); return true;
    case IDM_IMPORT: openBrowser(true); return true;
    case IDM_EXPORT: openBrowser(false); return true;
    // Leaving by the menu takes the same way as a WM_CLOSE from outside, so onClose() saves the
    // store in both cases.
    case IDM_EXIT: post(WM_CLOSE); return true;
    case IDM_QUIZ_BACK:
      backToList();
      relist();
      return true;
    case IDM_IMPORT_OK: importSelected(); return true;
    case IDM_EXPORT_FOLDER_OK: chooseExportFolder(); return true;
    case IDM_EXPORT_NAME_OK: writeExport(); return true;
    case IDM_IMPORT_CANCEL:
    case IDM_EXPORT_FOLDER_CANCEL:
    case IDM_EXPORT_NAME_CANCEL: backToList(); return true;
    default: return false;
  }
}

bool WordBookFrame::onClose() {
  // A repeated WM_CLOSE neither saves nor posts the quit message a second time.
  if (!closing_) {
    closing_ = true;
    context_.notebook.save();
    // Ends every message loop, the one of a box that waits for an answer
    // included; main destroys the window once its loop has ended.
    PostQuitMessage(0);
  }
  return true;
}

}  // namespace wordbook
