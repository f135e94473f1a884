// MainFrame's import and export of the user dictionary: the keypad folder
// browser (files "*.dbl" for an import, folders only for an export), the
// file name page, and the owner-word transfers with their messages.
#include "app/message_box.h"
#include "app/resources.h"
#include "common/pixel_icons.h"
#include "file_name_page.h"
#include "main_frame.h"
#include "owner_word_files.h"
#include "platform/code_page.h"
#include "wait_cursor.h"
#include "word_list_page.h"
#include "wordseek_resources.h"

namespace wordseek {

namespace {

constexpr std::size_t kFolderRowsPerPage = 10;

common::BrowserOptions browserOptions(bool import) {
  common::BrowserOptions options;
  options.rowsPerPage = kFolderRowsPerPage;
  options.listFiles = import;
  options.filePattern = "*.dbl";
  return options;
}

}  // namespace

bool MainFrame::addTransferPages() {
  // The icons must exist before the lambda below runs, because each browser page is built with
  // fileIcons_.
  fileIcons_ = common::makeFileFolderIcons();
  auto addBrowser = [this](int id, bool import) {
    return static_cast<common::FolderBrowserPage*>(
        addPage(id, std::make_unique<common::FolderBrowserPage>(res::IDR_FOLDER, browserOptions(import), fileIcons_)));
  };
  importPage_ = addBrowser(kImportFolderPage, true);
  exportPage_ = addBrowser(kExportFolderPage, false);
  fileNamePage_ = static_cast<FileNamePage*>(addPage(kFileNamePage, std::make_unique<FileNamePage>(wide_)));
  return importPage_ && exportPage_ && fileNamePage_;
}

bool MainFrame::onTransferCommand(UINT id) {
  switch (id) {
    case res::IDM_USER_IMPORT: browseForTransfer(true); return true;
    case res::IDM_USER_EXPORT: browseForTransfer(false); return true;
    case res::IDM_FOLDER_OK: confirmFolder(); return true;
    case res::IDM_FILE_NAME_OK: exportToTypedName(); return true;
    case res::IDM_FOLDER_CANCEL:
    case res::IDM_FILE_NAME_CANCEL: endTransfer(); return true;
    default: return false;
  }
}

// importMode_ is set by browseForTransfer before it calls this and holds until the next transfer,
// so the activation and OK handlers reach the browser that was opened.
common::FolderBrowserPage* MainFrame::transferPage() const { return importMode_ ? importPage_ : exportPage_; }

// An import starts where the last browsing ended, an export at the root.
void MainFrame::browseForTransfer(bool import) {
  importMode_ = import;
  // Both modes share currentFolder_. Opening an export moves it to the root, so an import after an
  // export that was cancelled at once starts at the root too.
  if (!import) currentFolder_ = "\\";
  // The device can have changed since the folder was remembered, so it is tested again, and the
  // root takes its place if it is refused.
  if (!isUsableDevicePath(currentFolder_)) currentFolder_ = "\\";
  SetWindowText(handle(), app::loadString(import ? res::IDS_OPEN_FILE : res::IDS_SAVE_FILE).c_str());
  {
    WaitCursor wait;
    transferPage()->browse(currentFolder_);
  }
  showPage(import ? kImportFolderPage : kExportFolderPage);
}

// Reacts to an activated row: a file starts the import at once, and a folder is entered in place.
// A file is ignored during an export.
void MainFrame::onBrowserActivated(std::size_t entry, bool folder) {
  common::FolderBrowserPage* page = transferPage();
  common::FolderBrowser& model = page->model();
  if (entry >= model.entries().size()) return;
  if (!folder) {
    if (importMode_) importFile(model.devicePathOf(entry));
    return;
  }
  bool parent = model.entries()[entry].name == common::FolderBrowser::kParentName;
  // A folder that is a link may lead out of the device: it is not entered.
  if (!parent && !isUsableDevicePath(model.devicePathOf(entry))) {
    message(res::IDS_PATH_REFUSED);
    return;
  }
  {
    WaitCursor wait;
    (void)model.openFolder(entry);
  }
  // The result of openFolder is not looked at; the folder is read back from the model, so
  // currentFolder_ names the one the browser is really in.
  currentFolder_ = model.folder();
  page->showRows();
}

void MainFrame::confirmFolder() {
  common::FolderBrowser& model = transferPage()->model();
  std::size_t entry = model.selectedEntry();
  // An entry at or past the end means that no listed entry is selected; both modes test this
  // before they index entries().
  bool known = entry < model.entries().size();
  if (importMode_) {
    if (known && !model.entries()[entry].isFolder) importFile(model.devicePathOf(entry));
    return;
  }
  // The export goes into the selected folder (".." and "More ..." mean here).
  std::string folder = model.folder();
  if (known && model.entries()[entry].name != common::FolderBrowser::kParentName)
    folder = model.devicePathOf(entry) + "\\";
  // The folder is checked before the user is asked for a name, so a refused one leaves the browser
  // open for another choice.
  if (!isUsableDevicePath(folder)) {
    message(res::IDS_PATH_REFUSED);
    return;
  }
  SetWindowText(handle(), app::loadString(res::IDS_ENTER_FILE_NAME).c_str());
  fileNamePage_->start(folder);
  showPage(kFileNamePage);
}

void MainFrame::importFile(const std::string& devicePath) {
  TransferResult result;
  {
    WaitCursor wait;
    result = importOwnerWordFile(userWords_->dictionaryClass(), devicePath);
  }
  switch (result) {
    case TransferResult::kDone: inform(res::IDS_IMPORTED); break;
    case TransferResult::kTooLarge: message(res::IDS_FILE_TOO_LARGE); break;
    case TransferResult::kRefusedPath: message(res::IDS_PATH_REFUSED); break;
    default: message(res::IDS_IMPORT_FAILED); break;
  }
  // A failed import ends the transfer too. The user list is refilled from the store there, which
  // is how imported words come into view.
  endTransfer();
}

void MainFrame::exportToTypedName() {
  std::u16string name = fileNamePage_->name();
  // An empty name is not reported as an error; the page simply stays.
  if (name.empty()) return;
  TransferResult result;
  {
    WaitCursor wait;
    result = exportOwnerWordFile(userWords_->dictionaryClass(), fileNamePage_->folder(), platform::utf8FromUtf16(name));
  }
  switch (result) {
    case TransferResult::kInvalidName: message(res::IDS_INVALID_FILE_NAME); return;  // the user types again
    case TransferResult::kDone: inform(res::IDS_EXPORTED); break;
    case TransferResult::kRefusedPath: message(res::IDS_PATH_REFUSED); break;
    default: message(res::IDS_EXPORT_FAILED); break;
  }
  endTransfer();
}

// Finished, failed and cancelled transfers come here. The earlier steps changed the window title,
// so title_ is put back before the user list returns. Without a selection the negative index
// becomes row 0 in openUserWords.
void MainFrame::endTransfer() {
  SetWindowText(handle(), title_.c_str());
  openUserWords(wordList_->selectedIndex());
}

}  // namespace wordseek
