/*
 * Runs the program's window from the splash page to exit. Commands, page messages and timers
 * arrive here and are passed to the entry model, the history and the pages, which the frame links
 * together. Opening a word takes two steps: showEntry fills the view, then showEntryBar sets the
 * position and the soft-key bar. The bar functions mostly grey or delete items, so they need a
 * freshly built bar. speechHostSeen_ is refreshed before the screen changes, and the bar functions
 * read it afterwards.
 */
#include "main_frame.h"
#include "new_word_page.h"

#include "about_box.h"
#include "app/message_box.h"
#include "app/resources.h"
#include "book_text.h"
#include "entry_page.h"
#include "frame_messages.h"
#include "layout.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "search_page.h"
#include "splash_page.h"
#include "wait_cursor.h"
#include "word_list_page.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

constexpr UINT kSpeechHostTimer = 100;
constexpr UINT kStartUpTimer = 200;
constexpr UINT kSpeechHostDelay = 1000;
// Counted from the end of the first timer, so the splash page stays for about four seconds in all.
constexpr UINT kStartUpDelay = 3000;
constexpr UINT kFirstSubPageCommand = 11054;
// A sub-page command is the first id plus the item's index: 11056 is item 2. The range must not
// meet the ids of other commands, since onCommand tests it first.
constexpr UINT kLastSubPageCommand = kFirstSubPageCommand + EntryModel::kMaxSubPages - 1;
constexpr char16_t kBookPath[] = u"011300d2/Kelo.ebd";

}  // namespace

MainFrame::MainFrame() : wide_(isWideScreen()) {}

MainFrame::~MainFrame() {
  if (fileIcons_) ImageList_Destroy(fileIcons_);
}

bool MainFrame::start(const std::u16string& title) {
  // Set before the window is made, because message() uses it when the start-up has an error to
  // report.
  title_ = title;
  return createFrame(title, title);
}

// ---- Start-up ----------------------------------------------------------

bool MainFrame::onCreate() {
  WaitCursor wait;
  addPage(kSplashPage, std::make_unique<SplashPage>(wide_));
  showPage(kSplashPage);
  if (!openBook()) {
    message(res::IDS_OPEN_BOOK_ERROR);
    // Returns true although the start failed: the window exists and is destroyed a little later.
    // started_ stays false, so a close in the meantime skips the exit work, which needs history_.
    destroyLater();
    return true;
  }
  userWords_ = std::make_unique<UserDictionary>(EBDGetDictClass(book_, dictionaryTable_));
  // Made and loaded before the entry model, which is given a reference to it.
  history_ = std::make_unique<HistoryList>(book_);
  history_->load(HistoryList::defaultFile());
  entries_ = std::make_unique<EntryModel>(book_, *history_);
  if (!addPages()) {
    destroyLater();
    return true;
  }
  // From here on history_ and the pages exist, so onClose may save.
  started_ = true;
  setTimer(kSpeechHostTimer, kSpeechHostDelay);
  return true;
}

bool MainFrame::openBook() {
  std::filesystem::path path = platform::programFolder() / std::filesystem::path(kBookPath);
  std::u16string wide = platform::utf16FromUtf8(path.string());
  return EBDOpenBook(reinterpret_cast<const EBDWChar*>(wide.c_str()), &book_) == EBD_OK;
}

bool MainFrame::addPages() {
  // The frame takes over the page; the pointer kept here is for calls and is null when the page
  // could not be made. The transfer pages are added only after these four have succeeded.
  search_ = static_cast<SearchPage*>(addPage(kSearchPage, std::make_unique<SearchPage>(book_, wide_)));
  entry_ = static_cast<EntryPage*>(addPage(kEntryPage, std::make_unique<EntryPage>(wide_)));
  wordList_ = static_cast<WordListPage*>(addPage(kWordListPage, std::make_unique<WordListPage>(wide_)));
  newWords_ = static_cast<NewWordPage*>(addPage(kNewWordPage, std::make_unique<NewWordPage>(wide_)));
  return search_ && entry_ && wordList_ && newWords_ && addTransferPages();
}

void MainFrame::onTimer(UINT id) {
  // A window timer repeats until it is killed, and both steps must run once.
  killTimer(id);
  if (id == kSpeechHostTimer) {
    peers_.startSpeechHost();
    setTimer(kStartUpTimer, kStartUpDelay);
  } else if (id == kStartUpTimer) {
    endStartUp();
  }
}

void MainFrame::endStartUp() {
  // Comes before showPage, because the page change sets the search bar from speechHostSeen_.
  lookForSpeechHost();
  showPage(kSearchPage);
  if (app::Page* splash = page(kSplashPage)) splash->destroy();
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

// ---- Exit --------------------------------------------------------------

bool MainFrame::onClose() {
  if (started_) runExitOnce();
  return false;  // the window is destroyed
}

void MainFrame::runExitOnce() {
  if (exited_) return;
  // Set before the work, so that a second close arriving during it does nothing. A history that
  // cannot be saved does not stop the notebook's save or the notice to the other programs.
  exited_ = true;
  userWords_.reset();
  (void)history_->save(HistoryList::defaultFile());
  notebook_.save();
  peers_.announceExit();
}

void MainFrame::onDestroy() {
  // Also reached after a failed start, when book_ may still be null.
  if (book_) EBDCloseBook(book_);
  book_ = nullptr;
  PostQuitMessage(0);
}

// ---- Commands ----------------------------------------------------------

bool MainFrame::onCommand(UINT id, UINT, HWND) {
  lookForSpeechHost();
  if (id >= kFirstSubPageCommand && id <= kLastSubPageCommand) {
    chooseSubPage(id - kFirstSubPageCommand);
    return true;
  }
  // Each group answers true when the id was its own; the ids left over are handled below.
  if (onUserWordCommand(id) || onTransferCommand(id) || onNewWordCommand(id)) return true;
  switch (id) {
    case res::IDM_LOOKUP: openSelected(); return true;
    case res::IDM_VOICE_SETTINGS: peers_.showVoiceSettings(); return true;
    case res::IDM_NOTEBOOK: startWordBook(); return true;
    case res::IDM_ABOUT: showAbout(); return true;
    // Posted, so that the menu's exit passes through onClose like the window's close button.
    case res::IDM_EXIT: post(WM_CLOSE); return true;
    case res::IDM_PRONOUNCE: pronounce(); return true;
    case res::IDM_PREVIOUS: stepSelection(false); return true;
    case res::IDM_NEXT: stepSelection(true); return true;
    case res::IDM_WALK_BACK: walkBack(); return true;
    case res::IDM_HISTORY: openHistory(); return true;
    case res::IDM_ADD_TO_NOTEBOOK: addToNotebook(); return true;
    case res::IDM_ENTRY_RETURN: returnFromEntry(); return true;
    case res::IDM_COPY: entry_->copySelection(); return true;
    // With no selection the index can be negative and is taken as 0. An empty list is caught in
    // openHistoryItem.
    case res::IDM_HISTORY_OPEN: openHistoryItem(std::size_t(std::max(0, wordList_->selectedIndex()))); return true;
    case res::IDM_HISTORY_DELETE: removeHistoryItem(false); return true;
    case res::IDM_HISTORY_DELETE_ALL: removeHistoryItem(true); return true;
    case res::IDM_HISTORY_RETURN: returnFromHistory(); return true;
    default: return false;
  }
}

std::optional<LRESULT> MainFrame::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Relies on the numeric order of the PM_ messages: one numbered outside these two ends would not
  // refresh speechHostSeen_.
  if (msg >= PM_OPEN_SELECTED && msg <= PM_NEWWORD_ITEM_CHOSEN) lookForSpeechHost();
  switch (msg) {
    case PM_OPEN_SELECTED: openSelected(); return 0;
    case PM_ENTRY_RETURN: returnFromEntry(); return 0;
    case PM_SET_DIRECTION: setDirection(int(wp), int(lp)); return 0;
    case PM_PREVIOUS_KEY: stepSelection(false); return 0;
    case PM_NEXT_KEY: stepSelection(true); return 0;
    case PM_OPEN_HISTORY_ITEM: openHistoryItem(std::size_t(wp)); return 0;
    // lp points to the sender's string, which must stay alive until this call returns.
    case PM_LOOK_UP_WORD: lookUpAsTyped(*reinterpret_cast<const std::u16string*>(lp)); return 0;
    case PM_OPEN_USER_WORD: viewUserWord(int(wp)); return 0;
    case PM_USER_WORD_RETURN: returnFromUserWord(); return 0;
    case PM_NEWWORD_ITEM_CHOSEN: showNewWordPath(std::size_t(wp)); return 0;
    case common::kBrowserActivateMessage: onBrowserActivated(std::size_t(wp), lp != 0); return 0;
    default: return std::nullopt;
  }
}

void MainFrame::onPageChanged(int, int newPageId) {
  switch (newPageId) {
    case kSearchPage: applySearchBar(); break;
    case kEntryPage:
      // In the page's other modes the entry states do not apply, so the bar is left as it is.
      if (entry_->mode() == EntryPage::Mode::kEntry) applyEntryBar();
      break;
    case kWordListPage:
      if (wordList_->userMode()) {
        applyUserWordsBar();
      } else {
        applyHistoryBar();
      }
      break;
    case kNewWordPage: applyNewWordsBar(); break;
    default: break;
  }
}

// ---- The entry ---------------------------------------------------------

void MainFrame::showEntry(const KeyPosition& position, bool record) {
  EntryText text = entries_->show(position, record);
  // The last argument is false for the main entry; chooseSubPage passes true for items other than
  // 0.
  entry_->show(text.word, text.text, false);
}

void MainFrame::showEntryBar(const KeyPosition& position, bool keepSubPage) {
  // The mode, barPosition_ and the model's current entry must be set before the bar is touched:
  // onPageChanged tests the mode, and applyEntryBar reads the other two.
  entry_->setViewMode(EntryPage::Mode::kEntry);
  barPosition_ = position;
  entries_->setCurrent(position, keepSubPage);
  // With the entry page already shown there is no page change to count on, so the bar is rebuilt
  // and its states set here. Otherwise showPage leads to applyEntryBar through onPageChanged.
  if (currentPageId() == kEntryPage) {
    rebuildSoftKeyBar();
    applyEntryBar();
  } else {
    showPage(kEntryPage);
  }
}

void MainFrame::openSelected() {
  {
    WaitCursor wait;
    entry_->resetView();
    showEntry(search_->position(), true);
  }
  showEntryBar(search_->position());
}

void MainFrame::stepSelection(bool forward) {
  // Moves the selection in the search page's list and opens what is selected there, so a return to
  // that page finds the word last viewed.
  if (currentPageId() != kEntryPage) return;
  if (forward) {
    search_->moveDown();
  } else {
    search_->moveUp();
  }
  entry_->resetView();
  showEntry(search_->position(), true);
  showEntryBar(search_->position());
}

void MainFrame::walkBack() {
  // Empty when there is nothing to go back to. The entry is shown with record false, so walking
  // back adds nothing to the history or the back stack. The search selection does not move, and
  // barPosition_ may then differ from it.
  auto position = entries_->walkBack();
  if (!position) return;
  entry_->resetView();
  showEntry(*position, false);
  showEntryBar(*position);
}

void MainFrame::returnFromEntry() {
  // The flag outlives this call: opening another item from the list returns to the list again,
  // until returnFromHistory or lookUpAsTyped clears it.
  if (fromHistory_) {
    openHistory();
    return;
  }
  showPage(kSearchPage);
  entry_->resetView();
  search_->keywordBox().setFocus();
}

void MainFrame::chooseSubPage(std::size_t item) {
  entry_->resetView();
  auto text = entries_->showSubPage(item);
  if (!text) return;
  entry_->show(text->word, text->text, item != 0);
  // Fills the menu again, so that the radio mark moves to the chosen item.
  fillSubPageMenu();
}

void MainFrame::lookUpAsTyped(const std::u16string& word) {
  fromHistory_ = false;  // "返回" now leads to the search page and its new word
  search_->setKeyword(word);
  openSelected();
}

void MainFrame::setDirection(int source, int target) {
  entry_->setDirection(source, target);
  // The table decides whether the voice settings can be used, so the search bar follows the new
  // direction.
  applySearchBar();
}

void MainFrame::pronounce() {
  // Asks again instead of using speechHostSeen_, as the host may have ended since the bar was set.
  if (!peers_.speechHostRunning()) {
    message(res::IDS_NO_SPEECH_ENGINE);
    return;
  }
  if (!entries_->isEnglishTable(entries_->currentTable())) return;
  // wordPart leaves out the annotation, so that just the word itself is spoken.
  std::string word = toBookText(wordPart(entry_->word()));
  if (peers_.speak(handle(), word) != PeerPrograms::SpeakResult::kStarted) message(res::IDS_NO_SPEECH_ENGINE);
}

void MainFrame::addToNotebook() {
  int table = entries_->currentTable();
  if (!notebook_.add(book_, table, toBookText(entry_->word()))) {
    message(res::IDS_ADD_FAILED);
    return;
  }
  peers_.announceAddedWord(EBDGetDictClass(book_, search_->position().table));
}

// ---- History -----------------------------------------------------------

void MainFrame::openHistory() {
  {
    WaitCursor wait;
    wordList_->fillWithHistory(history_->keywordsNewestFirst());
  }
  // A refill of the shown list, as after a deletion, needs its bar rebuilt by hand, as in
  // showEntryBar.
  if (currentPageId() == kWordListPage) {
    rebuildSoftKeyBar();
    applyHistoryBar();
  } else {
    showPage(kWordListPage);
  }
}

void MainFrame::openHistoryItem(std::size_t item) {
  if (history_->empty() || item >= history_->count()) return;
  fromHistory_ = true;
  // Copied before showEntry records the lookup, which moves the item to the front. With a, b, c
  // and item 2, the list becomes c, a, b, and index 2 would name b.
  KeyPosition position = history_->position(item);
  {
    WaitCursor wait;
    // A table in any other language leaves the direction as it was.
    int language = EBDGetTableLocal(book_, position.table);
    if (language == kEnglishTable) entry_->setDirection(kEnglishTable, kChineseTable);
    if (language == kChineseTable) entry_->setDirection(kChineseTable, kEnglishTable);
    entry_->resetView();
    showEntry(position, true);
  }
  showEntryBar(position);
}

void MainFrame::returnFromHistory() {
  fromHistory_ = false;
  KeyPosition current{book_, entries_->currentTable(),
                      EBDPageToKey(book_, entries_->currentTable(), entries_->currentPage())};
  barPosition_ = search_->position();
  // The model gives a page, which is turned back into a key above; true keeps the sub-page that
  // was open.
  entries_->setCurrent(current, true);
  showPage(kEntryPage);
}

void MainFrame::removeHistoryItem(bool all) {
  if (history_->empty()) return;
  if (all) {
    history_->clear();
  } else {
    history_->remove(std::size_t(std::max(0, wordList_->selectedIndex())));
  }
  // Fills the list again and resets the bar, so that deleting the last item greys the history
  // commands.
  openHistory();
}

// ---- Others ------------------------------------------------------------

void MainFrame::showAbout() {
  AboutBox about;
  about.runModal(handle());
  showPage(kSearchPage);
  // The search page may have been the one shown before, so the bar is rebuilt and set without
  // waiting for a page change.
  rebuildSoftKeyBar();
  applySearchBar();
  search_->keywordBox().setFocus();
}

void MainFrame::startWordBook() {
  search_->keywordBox().setInputMode(0);
  if (!peers_.startWordBook()) message(res::IDS_NO_TARGET_PROGRAM);
}

void MainFrame::message(UINT textId) {
  app::messageBox(handle(), app::loadString(textId), title_, MB_OK | MB_ICONSTOP);
}

// ---- Bar states --------------------------------------------------------

// Looking for SpeechHost asks the other programs, which lets requests to
// this program be served meanwhile (a test driver's description of the
// screen): so it is done when a command arrives, before anything on the
// screen changes, never between a change and the states that go with it.
void MainFrame::lookForSpeechHost() { speechHostSeen_ = peers_.speechHostRunning(); }

void MainFrame::applySearchBar() {
  // setDirection can call this while another page is shown, whose bar must not be changed.
  if (currentPageId() != kSearchPage) return;
  app::Page* shown = currentPage();
  // Without SpeechHost the item is taken out of the menu; with it, the item stays and is enabled
  // for an English table.
  if (!speechHostSeen_) {
    if (HMENU popup = barPopup(softKeyBar())) DeleteMenu(popup, res::IDM_VOICE_SETTINGS, MF_BYCOMMAND);
    return;
  }
  shown->enableCommand(res::IDM_VOICE_SETTINGS, EBDGetTableLocal(book_, search_->position().table) == kEnglishTable);
}

void MainFrame::applyEntryBar() {
  NavigationState navigation = entries_->navigation(barPosition_, search_->position().table);
  // Items are greyed here and not enabled again, which is why showEntryBar rebuilds the bar first.
  if (navigation.previousGreyed) entry_->enableCommand(res::IDM_PREVIOUS, false);
  if (navigation.nextGreyed) entry_->enableCommand(res::IDM_NEXT, false);
  if (!speechHostSeen_ || !entries_->isEnglishTable(barPosition_.table))
    entry_->enableCommand(res::IDM_PRONOUNCE, false);
  fillSubPageMenu();
}

void MainFrame::fillSubPageMenu() {
  HMENU popup = barPopup(softKeyBar());
  HMENU more = popup ? GetSubMenu(popup, 0) : nullptr;
  if (!more) return;
  while (GetMenuItemCount(more) > 0) DeleteMenu(more, 0, MF_BYPOSITION);
  const auto& items = entries_->subPages();
  // With at most one sub-page there is nothing to choose, so the whole submenu is removed; it
  // takes a rebuilt bar to bring it back.
  if (items.size() <= 1) {
    DeleteMenu(popup, 0, MF_BYPOSITION);
    return;
  }
  for (std::size_t n = 0; n < items.size(); ++n)
    AppendMenu(more, MF_STRING, kFirstSubPageCommand + n, items[n].name.c_str());
  // Three sub-pages get the ids 11054 to 11056, so last is 11056. An item past kMaxSubPages would
  // have an id that onCommand does not take for a sub-page.
  UINT last = UINT(kFirstSubPageCommand + items.size() - 1);
  CheckMenuRadioItem(more, kFirstSubPageCommand, last, UINT(kFirstSubPageCommand + entries_->currentSubPage()),
                     MF_BYCOMMAND);
}

void MainFrame::applyHistoryBar() {
  // A list with items needs no change, since the newly built bar has these commands enabled.
  if (!history_->empty()) return;
  wordList_->enableCommand(res::IDM_HISTORY_DELETE, false);
  wordList_->enableCommand(res::IDM_HISTORY_DELETE_ALL, false);
  wordList_->enableCommand(res::IDM_HISTORY_OPEN, false);
}

}  // namespace wordseek
