/*
 * Reads and changes controls by sending them window messages, so no text, row or state is kept on
 * this side. Text read back goes into a buffer that is then cut to the length the control reports,
 * which drops the terminator. Text sent to a list view goes through a local copy, because its
 * structures take a writable pointer; the copy need only last until the send returns.
 */
#include "app/controls.h"

#include <cstdint>

namespace app {

std::u16string Control::text() const {
  if (!exists()) return {};
  std::u16string s(std::size_t(GetWindowTextLength(handle())) + 1, u'\0');
  s.resize(std::size_t(GetWindowText(handle(), s.data(), int(s.size()))));
  return s;
}

int ListBox::insert(int index, const std::u16string& text) const {
  return int(send(LB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text.c_str())));
}

// LB_ERR for a bad index is negative, so one test covers both a missing row and an empty one.
std::u16string ListBox::itemText(int index) const {
  LRESULT length = send(LB_GETTEXTLEN, WPARAM(index));
  if (length <= 0) return {};
  std::u16string s(std::size_t(length) + 1, u'\0');
  LRESULT copied = send(LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(s.data()));
  s.resize(copied > 0 ? std::size_t(copied) : 0);
  return s;
}

void ReportListView::addColumn(const std::u16string& title, int width) const {
  std::u16string copy = title;
  LVCOLUMN column;
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = width;
  column.pszText = copy.data();
  send(LVM_INSERTCOLUMN, WPARAM(0x7FFFFFFF), reinterpret_cast<LPARAM>(&column));
}

void ReportListView::setImageList(HIMAGELIST images, int which) const {
  send(LVM_SETIMAGELIST, WPARAM(which), reinterpret_cast<LPARAM>(images));
}

// The image field counts only when its mask bit is set, so a negative image leaves the row without
// one. Without a window the answer is -1, since 0 would read as a valid first row.
int ReportListView::insertRow(int index, const std::u16string& text, LPARAM data, int image) const {
  std::u16string copy = text;
  LVITEM item;
  item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
  item.iItem = index;
  item.pszText = copy.data();
  item.lParam = data;
  item.iImage = image;
  return exists() ? int(send(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item))) : -1;
}

void ReportListView::setCell(int row, int column, const std::u16string& text) const {
  std::u16string copy = text;
  LVITEM item;
  item.iSubItem = column;
  item.pszText = copy.data();
  send(LVM_SETITEMTEXT, WPARAM(row), reinterpret_cast<LPARAM>(&item));
}

std::u16string ReportListView::cell(int row, int column) const {
  // Cells of this list are short (a word, a count); grow for a long one.
  for (int size = 128; size <= (1 << 16); size *= 8) {
    std::u16string buffer(std::size_t(size), u'\0');
    LVITEM item;
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = size;
    LRESULT n = send(LVM_GETITEMTEXT, WPARAM(row), reinterpret_cast<LPARAM>(&item));
    // A full buffer may mean cut text, so it is retried eight times larger: 300 characters fill
    // 127 of 128, then fit in 1024. Text of 65535 characters or more comes back empty.
    if (n < size - 1) {
      buffer.resize(n > 0 ? std::size_t(n) : 0);
      return buffer;
    }
  }
  return {};
}

// 0 can mean a failed read or a stored 0.
LPARAM ReportListView::rowData(int row) const {
  LVITEM item;
  item.mask = LVIF_PARAM;
  item.iItem = row;
  return send(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) ? item.lParam : 0;
}

void ReportListView::setStateImage(int row, int stateImage) const {
  LVITEM item;
  // State images count from 1 and 0 means none, so stateImage 0 picks the first image and -1
  // removes it.
  item.state = INDEXTOSTATEIMAGEMASK(UINT(stateImage + 1));
  item.stateMask = LVIS_STATEIMAGEMASK;
  send(LVM_SETITEMSTATE, WPARAM(row), reinterpret_cast<LPARAM>(&item));
}

// Pass a real row: this message takes -1 as every row.
void ReportListView::select(int row) const {
  LVITEM item;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  send(LVM_SETITEMSTATE, WPARAM(row), reinterpret_cast<LPARAM>(&item));
  ensureVisible(row);
}

}  // namespace app
