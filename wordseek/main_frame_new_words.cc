// MainFrame's new-word expansion: finding the ".dnw" files on the device,
// merging one or all shown, deleting all shown.
#include "app/message_box.h"
#include "app/resources.h"
#include "main_frame.h"
#include "new_word_page.h"
#include "platform/code_page.h"
#include "search_page.h"
#include "wait_cursor.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

// kNothingMerged has no case of its own and takes the default, as would a result added to
// MergeResult later.
UINT mergeMessage(MergeResult result) {
  switch (result) {
    case MergeResult::kMerged: return res::IDS_NEW_WORDS_MERGED;
    case MergeResult::kPartlyMerged: return res::IDS_NEW_WORDS_PARTLY_MERGED;
    case MergeResult::kTooLarge: return res::IDS_NEW_WORDS_TOO_LARGE;
    case MergeResult::kGone: return res::IDS_NEW_WORDS_GONE;
    default: return res::IDS_NEW_WORDS_NOT_MERGED;
  }
}

}  // namespace

bool MainFrame::onNewWordCommand(UINT id) {
  switch (id) {
    case res::IDM_NEW_WORDS: openNewWords(); return true;
    case res::IDM_EXPAND: mergeSelectedNewWords(); return true;
    case res::IDM_EXPAND_ALL: mergeShownNewWords(); return true;
    case res::IDM_DELETE_ALL_NEW: deleteShownNewWords(); return true;
    case res::IDM_NEW_WORDS_RETURN:
      showPage(kSearchPage);
      search_->keywordBox().setFocus();
      return true;
    default: return false;
  }
}

void MainFrame::openNewWords() {
  newWords_->model().setItems({});
  showPage(kNewWordPage);
  rescanNewWords();
}

void MainFrame::rescanNewWords() {
  {
    WaitCursor wait;
    newWords_->model().setItems(findNewWordFiles());
  }
  newWords_->showRows();
  applyNewWordsBar();
}

// The three commands depend on whether the model has items, not on the selection. With "More ..."
// selected they stay enabled, and mergeSelectedNewWords returns early because selectedItem gives
// nothing for that row.
void MainFrame::applyNewWordsBar() {
  if (currentPageId() != kNewWordPage) return;
  bool any = !newWords_->model().items().empty();
  newWords_->enableCommand(res::IDM_EXPAND, any);
  newWords_->enableCommand(res::IDM_EXPAND_ALL, any);
  newWords_->enableCommand(res::IDM_DELETE_ALL_NEW, any);
}

void MainFrame::showNewWordPath(std::size_t item) {
  const auto& items = newWords_->model().items();
  if (item >= items.size()) return;
  inform(platform::utf16FromUtf8(items[item].devicePath));
}

void MainFrame::mergeSelectedNewWords() {
  auto item = newWords_->selectedItem();
  if (!item || !ask(res::IDS_NEW_WORDS_ASK_MERGE)) return;
  NewWordFile file = newWords_->model().items()[*item];
  MergeResult result;
  {
    WaitCursor wait;
    result = mergeNewWordFile(file);
  }
  // These two results take the item out of the list. After kPartlyMerged, kNothingMerged or
  // kTooLarge it stays and can be chosen again.
  if (result == MergeResult::kMerged || result == MergeResult::kGone) {
    newWords_->model().remove(*item);
    newWords_->showRows();
  }
  if (result == MergeResult::kMerged) {
    inform(mergeMessage(result));
  } else {
    message(mergeMessage(result));
  }
  applyNewWordsBar();
}

// Each file's result is shown with its path as the caption.
void MainFrame::mergeShownNewWords() {
  if (newWords_->model().items().empty() || !ask(res::IDS_NEW_WORDS_ASK_MERGE)) return;
  std::vector<NewWordFile> files;
  // Only the page on view is merged. With 12 items and 11 rows a page, the first page gives items
  // 0 to 9; items 10 and 11 come with the next page.
  for (std::size_t item : newWords_->shownItems()) files.push_back(newWords_->model().items()[item]);
  for (const NewWordFile& file : files) {
    MergeResult result;
    {
      WaitCursor wait;
      result = mergeNewWordFile(file);
    }
    app::messageBox(handle(), app::loadString(mergeMessage(result)), platform::utf16FromUtf8(file.devicePath),
                    MB_OK | MB_ICONINFORMATION);
  }
  // The list is scanned anew instead of losing single items, which also puts it back on its first
  // page.
  rescanNewWords();
}

void MainFrame::deleteShownNewWords() {
  if (newWords_->model().items().empty() || !ask(res::IDS_NEW_WORDS_ASK_DELETE_ALL)) return;
  auto shown = newWords_->shownItems();
  // Runs from the last shown item to the first, because remove moves all later items down by one.
  // Taken forwards, deleting item 0 would turn the old item 2 into item 1, and the old item 1
  // would be missed.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    deleteNewWordFile(newWords_->model().items()[*it]);
    newWords_->model().remove(*it);
  }
  newWords_->showRows();
  applyNewWordsBar();
}

}  // namespace wordseek
