// WordBook's main window (class "Quibo_WordNote"): the frame that shows the
// word list, the word detail page, the quiz and the file pages, and carries
// out the word list's commands on the notebook store.
//
// The frame keeps the current view, the quiz candidates of the last listing
// of all words, and the file browser's folder. Every page is made on first
// use and kept; leaving a page hides it. A WM_CLOSE (the lookup program
// posts one when it ends) saves the store at once and ends the message
// loops, also when it arrives while a message box waits for an answer; the
// box's answer is then ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/message_box.h"
#include "notebook_context.h"
#include "word_listing.h"

namespace common {
class FolderBrowserPage;
}

namespace wordbook {

class WordListPage;
class WordDetailPage;
class QuizPage;
class ExportNamePage;

class WordBookFrame : public app::Frame {
 public:
  explicit WordBookFrame(NotebookContext& context) : context_(context) {}
  ~WordBookFrame() override;

  // Creates the window and its word list, opens the selected dictionary's
  // store and lists all its words. False when the list cannot be made.
  bool start();
  bool closing() const { return closing_; }

 protected:
  bool onCreate() override;
  bool onCommand(UINT id, UINT code, HWND control) override;
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  bool onClose() override;
  void onPageChanged(int oldPageId, int newPageId) override;

 private:
  // Dictionaries and listing (word_book_frame.cc).
  void selectDictionary(int row);
  void relist();
  void setView(ListView view);
  void updateListCommands();
  void fillDictionaryMenu();
  void markRadioItems();
  void backToList();
  bool confirm(UINT textId);

  // The list's commands.
  void deleteSelected();
  void deleteAll();
  void convertSelected();
  void openDetail();
  void startQuiz();
  void editSettings();

  // Word lists in and out (word_list_transfer.cc).
  void openBrowser(bool forImport);
  void activateBrowserEntry(size_t entry, bool isFolder);
  void importSelected();
  void importFile(size_t entry);
  void chooseExportFolder();
  void writeExport();

  template <class PageType, class... Args>
  PageType* ensurePage(int pageId, Args&&... args);

  NotebookContext& context_;
  ListView view_ = ListView::kAll;
  std::vector<std::string> candidates_;
  size_t listed_ = 0;
  size_t total_ = 0;
  UINT addWordMessage_ = 0;
  std::string browserFolder_ = "\\";
  HIMAGELIST fileIcons_ = nullptr;
  bool closing_ = false;
  WordListPage* list_ = nullptr;
};

// The page of `pageId`, made now when it does not exist yet ("error!" and
// null when it cannot be made).
template <class PageType, class... Args>
PageType* WordBookFrame::ensurePage(int pageId, Args&&... args) {
  if (app::Page* existing = page(pageId)) return static_cast<PageType*>(existing);
  auto* made = static_cast<PageType*>(addPage(pageId, std::make_unique<PageType>(std::forward<Args>(args)...)));
  if (made == nullptr) app::messageBox(handle(), u"error!", u"", MB_OK);
  return made;
}

}  // namespace wordbook
