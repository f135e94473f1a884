// MainFrame: WordSeek's main window. It opens the book, owns the pages
// (splash, search, entry, word list) and what outlives them (the history,
// the entry model with its back stack, the notebook store), runs the
// start-up timers, carries out the commands of the soft-key bars, sets the
// bars' states on every page change, and has the one exit path: whether the
// user chose "退出", closed the desktop window or the session sent a
// signal, the history and the notebook are saved and the other programs are
// told to end, once.
#pragma once

#include <memory>

#include "LexCore.h"
#include "app/frame.h"
#include "common/folder_browser_page.h"
#include "entry_model.h"
#include "history_list.h"
#include "notebook_adder.h"
#include "peer_programs.h"
#include "user_dictionary.h"

namespace wordseek {

class EntryPage;
class FileNamePage;
class NewWordPage;
class SearchPage;
class WordListPage;

class MainFrame : public app::Frame {
 public:
  enum PageId {
    kSplashPage = 1,
    kSearchPage,
    kEntryPage,
    kWordListPage,
    kImportFolderPage,
    kExportFolderPage,
    kFileNamePage,
    kNewWordPage
  };

  MainFrame();
  ~MainFrame() override;

  // Creates the frame; false when the window could not be made. A book
  // that cannot be opened is reported and the frame destroys itself.
  bool start(const std::u16string& title);

 protected:
  bool onCreate() override;
  void onDestroy() override;
  bool onClose() override;
  void onTimer(UINT id) override;
  bool onCommand(UINT id, UINT code, HWND control) override;
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void onPageChanged(int oldPageId, int newPageId) override;

 private:
  bool openBook();
  bool addPages();
  void endStartUp();
  void runExitOnce();

  // Entry commands.
  void openSelected();
  void stepSelection(bool forward);
  void walkBack();
  void returnFromEntry();
  void chooseSubPage(std::size_t item);
  void pronounce();
  void addToNotebook();
  void setDirection(int source, int target);
  // A word from the entry view, put in the keyword box and opened.
  void lookUpAsTyped(const std::u16string& word);
  // Shows `position`'s entry in the view; `record` keeps it in the history
  // and on the back stack.
  void showEntry(const KeyPosition& position, bool record);
  // The entry page's bar for `position`: rebuilt, with its states.
  void showEntryBar(const KeyPosition& position, bool keepSubPage = false);

  // History commands.
  void openHistory();
  void openHistoryItem(std::size_t item);
  void returnFromHistory();
  void removeHistoryItem(bool all);

  // User dictionary commands (main_frame_user_words.cc).
  bool onUserWordCommand(UINT id);
  void openUserWords(int selected = 0);
  void viewUserWord(int index);
  void returnFromUserWord();
  void addUserWord();
  void editUserWord();
  void storeUserWord();
  void deleteUserWord();
  void deleteAllUserWords();
  void switchDictionary(int table);
  void returnFromUserWords();
  void applyUserWordsBar();

  // User dictionary import and export (main_frame_transfers.cc).
  bool addTransferPages();
  bool onTransferCommand(UINT id);
  void browseForTransfer(bool import);
  void onBrowserActivated(std::size_t entry, bool folder);
  void confirmFolder();
  void importFile(const std::string& devicePath);
  void exportToTypedName();
  void endTransfer();
  common::FolderBrowserPage* transferPage() const;

  // New-word files (main_frame_new_words.cc).
  bool onNewWordCommand(UINT id);
  void openNewWords();
  void rescanNewWords();
  void showNewWordPath(std::size_t item);
  void mergeSelectedNewWords();
  void mergeShownNewWords();
  void deleteShownNewWords();
  void applyNewWordsBar();
  void fillDictionaryMenu();
  bool ask(UINT textId);
  void inform(UINT textId);
  void inform(const std::u16string& text);

  void showAbout();
  void startWordBook();

  // The bars' states.
  void applySearchBar();
  void applyEntryBar();
  void applyHistoryBar();
  void fillSubPageMenu();
  void lookForSpeechHost();

  void message(UINT textId);

  std::u16string title_;
  bool wide_;
  HEBDBOOK book_ = nullptr;
  int dictionaryTable_ = 0;  // the table whose user words are managed
  std::unique_ptr<UserDictionary> userWords_;
  bool editingUserWord_ = false;
  std::vector<std::string> keptLines_;  // of the user word being edited
  std::string currentFolder_ = "\\";    // where the last import browsing ended
  bool importMode_ = false;
  HIMAGELIST fileIcons_ = nullptr;
  common::FolderBrowserPage* importPage_ = nullptr;
  common::FolderBrowserPage* exportPage_ = nullptr;
  FileNamePage* fileNamePage_ = nullptr;
  NewWordPage* newWords_ = nullptr;
  std::unique_ptr<HistoryList> history_;
  std::unique_ptr<EntryModel> entries_;
  PeerPrograms peers_;
  NotebookAdder notebook_;
  SearchPage* search_ = nullptr;
  EntryPage* entry_ = nullptr;
  WordListPage* wordList_ = nullptr;
  KeyPosition barPosition_;  // the keyword the entry bar's states are for
  bool fromHistory_ = false;
  bool speechHostSeen_ = false;  // at the last lookForSpeechHost
  bool started_ = false;
  bool exited_ = false;
};

}  // namespace wordseek
