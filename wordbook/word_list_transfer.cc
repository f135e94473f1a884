// The word list's import and export: the file browser pages, the export
// name page and the files (word_list_file.h).
#include <filesystem>

#include "app/message_box.h"
#include "app/resources.h"
#include "common/folder_browser_page.h"
#include "export_name.h"
#include "export_name_page.h"
#include "platform/device_path.h"
#include "word_book_frame.h"
#include "word_list_file.h"
#include "word_list_import.h"
#include "wordbook_messages.h"
#include "wordbook_resources.h"

namespace wordbook {
namespace {

using namespace wordbook_res;

constexpr size_t kBrowserRows = 10;

}  // namespace

// Both browsers start from browserFolder_, so an import opens in the folder last used for an
// export and the other way round. Only the import browser lists files.
void WordBookFrame::openBrowser(bool forImport) {
  const int pageId = forImport ? kImportBrowserPage : kExportBrowserPage;
  common::BrowserOptions options;
  options.rowsPerPage = kBrowserRows;
  options.listFiles = forImport;
  auto* browser = ensurePage<common::FolderBrowserPage>(pageId, forImport ? IDR_IMPORT_BROWSER : IDR_EXPORT_BROWSER,
                                                        options, fileIcons_);
  if (browser == nullptr) return;
  showPage(pageId);
  browser->browse(browserFolder_);
}

void WordBookFrame::activateBrowserEntry(size_t entry, bool isFolder) {
  // Either browser can be the current page here; on any other page the cast gives null and nothing
  // happens.
  auto* browser = dynamic_cast<common::FolderBrowserPage*>(currentPage());
  if (browser == nullptr) return;
  if (!isFolder) {
    importFile(entry);
    return;
  }
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  (void)browser->model().openFolder(entry);
  // Read back from the model whether or not the folder opened, so the remembered folder is the one
  // the rows show.
  browserFolder_ = browser->model().folder();
  browser->showRows();
  SetCursor(previous);
}

void WordBookFrame::importSelected() {
  auto* browser = static_cast<common::FolderBrowserPage*>(page(kImportBrowserPage));
  if (browser == nullptr || currentPage() != browser) return;
  const size_t entry = browser->model().selectedEntry();
  // The selection may lie past the end, for instance when there are no entries; the rows are then
  // shown again and nothing is opened.
  if (entry >= browser->model().entries().size()) {
    browser->showRows();
    return;
  }
  activateBrowserEntry(entry, browser->model().entries()[entry].isFolder);
}

void WordBookFrame::importFile(size_t entry) {
  auto* browser = static_cast<common::FolderBrowserPage*>(page(kImportBrowserPage));
  // Returns before codePage() and lookup() are asked of a context that has no row.
  if (browser == nullptr || context_.row() == nullptr) return;
  auto path = platform::hostPathFromDevice(browser->model().devicePathOf(entry));
  std::error_code error;
  // path.ok() has to come first, since *path needs a value. With the error_code overload a missing
  // or unreadable path gives false instead of throwing, and a folder is refused too.
  if (!path.ok() || !std::filesystem::is_regular_file(*path, error)) {
    app::messageBox(handle(), u"No this file!", u"error", MB_OK);
    return;
  }
  // MB_DEFBUTTON2 makes Cancel the default, so Enter alone does not start the import.
  const int answer =
      app::messageBox(handle(), IDS_CONFIRM_IMPORT, IDS_TITLE, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
  // Messages are still dispatched while the box is open, so the frame may have begun to close
  // meanwhile; closing_ is therefore tested after the boxes here as well as the answer.
  if (answer != IDOK || closing_) return;

  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  // Stays 0 both when the file is refused and when none of its lines is a headword; the user sees
  // the same failure message for either.
  size_t added = 0;
  auto lines = readWordListFile(*path, context_.codePage());
  if (lines.ok()) {
    const DictionaryLookup lookup = context_.lookup();
    added = importWords(
        *lines, [&](std::string_view line) { return lookup.headwordOf(line); }, context_.notebook);
  }
  SetCursor(previous);
  if (added > 0) {
    app::messageBox(handle(), IDS_IMPORT_DONE, IDS_TITLE, MB_OK | MB_ICONEXCLAMATION);
  } else {
    app::messageBox(handle(), IDS_IMPORT_FAILED, IDS_IMPORT_FAILED_CAPTION, MB_OK | MB_ICONSTOP);
  }
  if (closing_) return;
  backToList();
  // Reached after a failed import too. kAll is the one view for which listNotebook rebuilds the
  // quiz candidates.
  setView(ListView::kAll);
}

void WordBookFrame::chooseExportFolder() {
  auto* browser = static_cast<common::FolderBrowserPage*>(page(kExportBrowserPage));
  if (browser == nullptr) return;
  const size_t entry = browser->model().selectedEntry();
  const auto& entries = browser->model().entries();
  // folder must end in a backslash, as the name is appended directly: "A:\" and "Lists" give
  // "A:\Lists\". An entry that is out of range or not a folder leaves it unchanged.
  std::string folder = browser->model().folder();
  // The first entry is ".." and keeps the folder.
  if (entry > 0 && entry < entries.size() && entries[entry].isFolder) folder += entries[entry].name + "\\";
  browserFolder_ = folder;
  auto* namePage = ensurePage<ExportNamePage>(kExportNamePage);
  if (namePage == nullptr) return;
  namePage->setFolder(folder);
  showPage(kExportNamePage);
}

void WordBookFrame::writeExport() {
  auto* namePage = static_cast<ExportNamePage*>(page(kExportNamePage));
  if (namePage == nullptr) return;
  const std::u16string name = namePage->name();
  // The name is checked before a path is made from it. Each problem returns with the name page
  // still open and the focus on the name, ready for correction.
  switch (checkExportName(name)) {
    case ExportNameProblem::kEmpty:
      app::messageBox(handle(), IDS_NO_FILE_NAME, 0, MB_OK);
      namePage->focusName();
      return;
    case ExportNameProblem::kForbiddenCharacter:
      app::messageBox(handle(), IDS_BAD_FILE_NAME, 0, MB_OK);
      namePage->focusName();
      return;
    case ExportNameProblem::kNone: break;
  }
  auto path = platform::hostPathFromDevice(exportDevicePath(namePage->folder(), name));
  if (!path.ok()) {
    app::messageBox(handle(), IDS_EXPORT_FAILED, IDS_TITLE, MB_OK);
    return;
  }
  std::error_code error;
  // If the check itself fails, exists() gives false and no question is asked; the write below then
  // succeeds or reports the failure.
  if (std::filesystem::exists(*path, error)) {
    const int answer = app::messageBox(handle(), IDS_CONFIRM_OVERWRITE, IDS_TITLE, MB_OKCANCEL | MB_ICONEXCLAMATION);
    if (answer != IDOK || closing_) {
      namePage->focusName();
      return;
    }
  }
  std::vector<std::string> words;
  // Takes the whole notebook, whatever view the list page is showing.
  for (const NotebookWord& word : context_.notebook.listWords()) words.push_back(word.word);
  if (!writeWordListFile(*path, words).ok()) {
    app::messageBox(handle(), IDS_EXPORT_FAILED, IDS_TITLE, MB_OK);
    return;
  }
  app::messageBox(handle(), IDS_EXPORT_DONE, IDS_TITLE, MB_OK | MB_ICONEXCLAMATION);
  if (!closing_) backToList();
}

}  // namespace wordbook
