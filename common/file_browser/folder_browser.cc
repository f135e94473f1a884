#include "common/folder_browser.h"

#include <algorithm>

#include "platform/folder_listing.h"

namespace common {

FolderBrowser::FolderBrowser(BrowserOptions options, std::string folder)
    : options_(std::move(options)), folder_(std::move(folder)) {
  options_.rowsPerPage = std::max<size_t>(options_.rowsPerPage, 2);
  if (folder_.empty() || folder_.back() != '\\') folder_ += '\\';
  entries_.push_back({kParentName, true});
}

platform::Status FolderBrowser::refill() {
  entries_.clear();
  entries_.push_back({kParentName, true});
  page_ = selected_ = 0;
  auto listing = platform::listDeviceFolder(folder_ + "*.*");
  if (!listing.ok()) return listing.status();
  for (platform::FolderEntry& found : *listing) {
    // A host name with a backslash cannot be written as a device path.
    if (found.name.find('\\') != std::string::npos) continue;
    if (found.isFolder) {
      entries_.push_back({std::move(found.name), true});
    } else if (options_.listFiles && platform::matchesWildcard(options_.filePattern, found.name)) {
      entries_.push_back({std::move(found.name), false});
    }
  }
  return platform::Status::success();
}

size_t FolderBrowser::pageCount() const {
  // Every page but the last shows rowsPerPage - 1 entries; the last shows up to rowsPerPage.
  size_t pages = 1;
  while (entries_.size() - pageStart(pages - 1) > options_.rowsPerPage) ++pages;
  return pages;
}

std::vector<BrowserRow> FolderBrowser::rows() const {
  std::vector<BrowserRow> rows;
  const size_t first = pageStart(page_);
  const size_t left = entries_.size() - first;
  const bool more = left > options_.rowsPerPage;
  const size_t shown = more ? options_.rowsPerPage - 1 : left;
  for (size_t i = first; i < first + shown; ++i) {
    rows.push_back({entries_[i].isFolder ? BrowserRow::Kind::kFolder : BrowserRow::Kind::kFile, entries_[i].name, i});
  }
  if (more) rows.push_back({BrowserRow::Kind::kMore, kMoreText, first + shown});
  return rows;
}

size_t FolderBrowser::selectedEntry() const {
  const std::vector<BrowserRow> page = rows();
  if (selected_ >= page.size() || page[selected_].kind == BrowserRow::Kind::kMore) return entries_.size();
  return page[selected_].entry;
}

void FolderBrowser::selectRow(size_t row) {
  if (row < rows().size()) selected_ = row;
}

void FolderBrowser::moveUp() {
  const size_t count = rows().size();
  selected_ = selected_ == 0 ? count - 1 : selected_ - 1;
}

void FolderBrowser::moveDown() {
  const size_t count = rows().size();
  selected_ = selected_ + 1 >= count ? 0 : selected_ + 1;
}

bool FolderBrowser::previousPage() {
  if (page_ == 0) return false;
  --page_;
  selected_ = 0;
  return true;
}

bool FolderBrowser::nextPage() {
  if (page_ + 1 >= pageCount()) return false;
  ++page_;
  selected_ = 0;
  return true;
}

BrowserActivation FolderBrowser::activateSelected() {
  const std::vector<BrowserRow> page = rows();
  if (selected_ >= page.size()) return {};
  const BrowserRow& row = page[selected_];
  switch (row.kind) {
    case BrowserRow::Kind::kMore: nextPage(); return {BrowserActivation::Kind::kPageTurned, 0};
    case BrowserRow::Kind::kFolder: return {BrowserActivation::Kind::kFolder, row.entry};
    case BrowserRow::Kind::kFile: return {BrowserActivation::Kind::kFile, row.entry};
  }
  return {};
}

BrowserActivation FolderBrowser::activateDigit(int digit) {
  if (digit < 1 || digit > 9 || static_cast<size_t>(digit) > rows().size()) return {};
  selected_ = static_cast<size_t>(digit - 1);
  return activateSelected();
}

platform::Status FolderBrowser::openFolder(size_t entry) {
  if (entry >= entries_.size() || !entries_[entry].isFolder) {
    return platform::Status(platform::Fault::kInvalidArgument, "not a folder of the listing");
  }
  if (entries_[entry].name == kParentName) {
    if (folder_ != "\\") {
      folder_.pop_back();
      folder_.erase(folder_.rfind('\\') + 1);
    }
  } else {
    folder_ += entries_[entry].name + "\\";
  }
  return refill();
}

std::string FolderBrowser::devicePathOf(size_t entry) const {
  return entry < entries_.size() ? folder_ + entries_[entry].name : folder_;
}

}  // namespace common
