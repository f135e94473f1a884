// MainFrame's user dictionary commands: the user word list, viewing a
// word, the add/edit form, deleting, and switching the managed dictionary.
#include "app/message_box.h"
#include "app/resources.h"
#include "book_text.h"
#include "entry_page.h"
#include "main_frame.h"
#include "search_page.h"
#include "wait_cursor.h"
#include "word_list_page.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

constexpr UINT kFirstDictionaryCommand = 11024;
// Thirty ids, 11024 to 11053, one for each dictionary that the menu can hold.
constexpr UINT kLastDictionaryCommand = kFirstDictionaryCommand + 29;
constexpr int kDeleteSubmenuPosition = 2;  // "刪除" in the user list's "功能表"
constexpr int kTableNameSize = 100;
constexpr int kTraditionalChinese = 3;

}  // namespace

bool MainFrame::onUserWordCommand(UINT id) {
  if (id >= kFirstDictionaryCommand && id <= kLastDictionaryCommand) {
    switchDictionary(int(id - kFirstDictionaryCommand));
    return true;
  }
  switch (id) {
    case res::IDM_USER_WORDS: openUserWords(); return true;
    case res::IDM_USER_VIEW_RETURN: returnFromUserWord(); return true;
    case res::IDM_USER_ADD: addUserWord(); return true;
    case res::IDM_USER_EDIT: editUserWord(); return true;
    case res::IDM_USER_FORM_OK: storeUserWord(); return true;
    case res::IDM_USER_FORM_RETURN: openUserWords(wordList_->selectedIndex()); return true;
    case res::IDM_USER_DELETE: deleteUserWord(); return true;
    case res::IDM_USER_DELETE_ALL: deleteAllUserWords(); return true;
    case res::IDM_USER_RETURN: returnFromUserWords(); return true;
    default: return false;
  }
}

// Fills the list from the store (the selection kept on row `selected`) and
// shows it with bar 219.
void MainFrame::openUserWords(int selected) {
  {
    WaitCursor wait;
    wordList_->fillWithUserWords(userWords_->words(), std::max(0, selected));
  }
  showPage(kWordListPage);
  entry_->resetView();
}

// Needs the user list's bar to be in place already, because parts of its popup are addressed by
// position and would be other items in another bar.
void MainFrame::applyUserWordsBar() {
  bool any = !wordList_->rows().empty();
  wordList_->enableCommand(res::IDM_USER_EDIT, any);
  wordList_->enableCommand(res::IDM_USER_EXPORT, any);
  // The submenu is greyed as a whole by its position, as it has no command id to address it with.
  if (HMENU popup = barPopup(softKeyBar()))
    EnableMenuItem(popup, kDeleteSubmenuPosition, MF_BYPOSITION | (any ? MF_ENABLED : MF_GRAYED));
  fillDictionaryMenu();
}

// Rebuilds the dictionary submenu on each call. The old items go first, taken from position 0
// while the rest move up; otherwise each call would add the names again.
void MainFrame::fillDictionaryMenu() {
  HMENU popup = barPopup(softKeyBar());
  HMENU dictionaries = popup ? GetSubMenu(popup, 0) : nullptr;
  if (!dictionaries) return;
  while (GetMenuItemCount(dictionaries) > 0) DeleteMenu(dictionaries, 0, MF_BYPOSITION);
  // At most 30 tables get an item. A 31st would have id 11054, which onUserWordCommand does not
  // take as a dictionary.
  int count = std::min(EBDGetTableCount(book_), int(kLastDictionaryCommand - kFirstDictionaryCommand + 1));
  for (int table = 0; table < count; ++table) {
    char name[kTableNameSize] = {};
    EBDGetTableName(book_, table, kTraditionalChinese, name, kTableNameSize);
    AppendMenu(dictionaries, MF_STRING, kFirstDictionaryCommand + UINT(table), fromBookText(name).c_str());
  }
  // Without tables the last id of the radio group would lie before the first, so nothing is
  // checked then.
  if (count > 0)
    CheckMenuRadioItem(dictionaries, kFirstDictionaryCommand, kFirstDictionaryCommand + UINT(count - 1),
                       kFirstDictionaryCommand + UINT(dictionaryTable_), MF_BYCOMMAND);
}

void MainFrame::viewUserWord(int index) {
  const auto& rows = wordList_->rows();
  if (index < 0 || index >= int(rows.size())) return;
  std::optional<std::string> text;
  {
    WaitCursor wait;
    entry_->resetView();
    text = userWords_->content(rows[std::size_t(index)]);
  }
  entry_->setViewMode(EntryPage::Mode::kUserWord);
  // The text is optional: when the store gave no content for the word, the page is shown all the
  // same.
  entry_->show(rows[std::size_t(index)], text, true);
  showPage(kEntryPage);
}

void MainFrame::returnFromUserWord() { openUserWords(wordList_->selectedIndex()); }

void MainFrame::addUserWord() {
  editingUserWord_ = false;
  // storeUserWord passes keptLines_ on with any word, so lines left from an earlier edit would go
  // to the store with the new one.
  keptLines_.clear();
  entry_->setFormMode(false);
  entry_->setWord(u"");
  entry_->setExplanation(u"");
  showPage(kEntryPage);
  entry_->focusForm();
}

// Opens the form on the selected word. The store splits the entry: the explanation goes into the
// form, and otherLines wait in keptLines_ until storeUserWord hands them back, as the form does
// not show them.
void MainFrame::editUserWord() {
  int index = wordList_->selectedIndex();
  if (index < 0) return;
  const std::u16string word = wordList_->rows()[std::size_t(index)];
  std::optional<EditableWord> editable;
  {
    WaitCursor wait;
    entry_->resetView();
    editable = userWords_->editable(word);
  }
  if (!editable) {
    inform(res::IDS_USER_WORD_FAILED);
    openUserWords(index);
    return;
  }
  editingUserWord_ = true;
  keptLines_ = editable->otherLines;
  entry_->setFormMode(true);
  entry_->setWord(word);
  entry_->setExplanation(editable->explanation);
  showPage(kEntryPage);
  entry_->focusForm();
}

// Stores what the form holds, as an add or an edit according to the state that addUserWord or
// editUserWord left. The form stays open after each result, success included; the list is read
// again when the user returns to it.
void MainFrame::storeUserWord() {
  std::u16string word = entry_->word();
  if (word.empty()) {
    message(res::IDS_USER_WORD_EMPTY);
    return;
  }
  std::u16string explanation = entry_->explanation();
  if (explanation.empty()) {
    message(res::IDS_USER_WORD_NO_EXPLANATION);
    return;
  }
  UserDictionary::StoreResult result;
  {
    WaitCursor wait;
    result = userWords_->store(word, explanation, editingUserWord_, keptLines_);
  }
  switch (result) {
    case UserDictionary::StoreResult::kStored: inform(res::IDS_USER_WORD_STORED); break;
    case UserDictionary::StoreResult::kFailed: message(res::IDS_USER_WORD_FAILED); break;
    case UserDictionary::StoreResult::kDictionaryWord: message(res::IDS_USER_WORD_EXISTS); break;
    case UserDictionary::StoreResult::kNotConvertible: message(res::IDS_USER_WORD_NOT_CONVERTIBLE); break;
    case UserDictionary::StoreResult::kEmptyExplanation: message(res::IDS_USER_WORD_NO_EXPLANATION); break;
  }
}

void MainFrame::deleteUserWord() {
  int index = wordList_->selectedIndex();
  if (index < 0 || !ask(res::IDS_USER_WORD_ASK_DELETE)) return;
  bool removed;
  {
    WaitCursor wait;
    removed = userWords_->remove(wordList_->rows()[std::size_t(index)]);
  }
  if (removed) {
    inform(res::IDS_USER_WORD_DELETED);
  } else {
    message(res::IDS_USER_WORD_NOT_DELETED);
  }
  // The same row is selected again, so as long as the store keeps its order, deleting row 4 leaves
  // the selection on the word that was in row 5.
  openUserWords(index);
}

void MainFrame::deleteAllUserWords() {
  if (wordList_->rows().empty() || !ask(res::IDS_USER_WORD_ASK_DELETE_ALL)) return;
  bool allGone;
  {
    WaitCursor wait;
    allGone = userWords_->removeAll();
  }
  if (allGone) {
    inform(res::IDS_USER_WORD_DELETED);
  } else {
    message(res::IDS_USER_WORD_NOT_DELETED);
  }
  // The list is read again whatever the outcome, so words that could not be deleted show up in it.
  openUserWords();
}

void MainFrame::switchDictionary(int table) {
  // The command range can be wider than the number of dictionaries: with 3 tables, id 11030 gives
  // table 6 and is ignored.
  if (table < 0 || table >= EBDGetTableCount(book_)) return;
  dictionaryTable_ = table;
  userWords_ = std::make_unique<UserDictionary>(EBDGetDictClass(book_, table));
  openUserWords();
}

void MainFrame::returnFromUserWords() {
  showPage(kSearchPage);
  search_->keywordBox().setFocus();
  search_->keywordBox().setInputMode(3);
}

// True only for OK; any other answer makes the callers return without a change.
bool MainFrame::ask(UINT textId) {
  return app::messageBox(handle(), app::loadString(textId), title_, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void MainFrame::inform(UINT textId) { inform(app::loadString(textId)); }

void MainFrame::inform(const std::u16string& text) {
  app::messageBox(handle(), text, title_, MB_OK | MB_ICONINFORMATION);
}

}  // namespace wordseek
