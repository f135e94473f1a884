// Thin wrappers of the standard controls over UTF-16 strings.
//
// A wrapper only names a control window (it is copied freely and owns
// nothing); every call is one message to the control. A wrapper of a null
// or destroyed window does nothing and reads as empty.
#pragma once

#include <string>

#include "platform/win_controls.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"

namespace app {

class Control {
 public:
  explicit Control(HWND window = nullptr) : window_(window) {}
  HWND handle() const { return window_; }
  int id() const { return GetDlgCtrlID(window_); }
  bool exists() const { return window_ && IsWindow(window_); }
  std::u16string text() const;
  void setText(const std::u16string& text) const { SetWindowText(window_, text.c_str()); }
  void enable(bool enabled) const { EnableWindow(window_, enabled); }
  bool enabled() const { return IsWindowEnabled(window_) != 0; }
  void show(bool visible) const { ShowWindow(window_, visible ? SW_SHOW : SW_HIDE); }
  void setFocus() const { SetFocus(window_); }
  bool hasFocus() const { return window_ && GetFocus() == window_; }
  void move(const RECT& r) const { MoveWindow(window_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE); }
  void setFont(HFONT font) const { SendMessage(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

 protected:
  LRESULT send(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return window_ ? SendMessage(window_, msg, wp, lp) : 0; }

 private:
  HWND window_;
};

class EditBox : public Control {
 public:
  using Control::Control;
  // Selects from start to end (-1: to the end of the text).
  void select(int start, int end) const { send(EM_SETSEL, WPARAM(start), LPARAM(end)); }
  void selectAll() const { select(0, -1); }
  // The caret (the end of the selection).
  int caret() const { return HIWORD(std::uintptr_t(send(EM_GETSEL))); }
  void replaceSelection(const std::u16string& text) const {
    send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void setLimit(int characters) const { send(EM_LIMITTEXT, WPARAM(characters)); }
  void setReadOnly(bool readOnly) const { send(EM_SETREADONLY, readOnly); }
  void setInputMode(int mode) const { send(EM_SETINPUTMODE, 0, mode); }
};

class StaticText : public Control {
 public:
  using Control::Control;
  // Shows a bitmap (SS_BITMAP); the caller keeps it alive.
  void setBitmap(HBITMAP bitmap) const { send(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)); }
};

class CheckBox : public Control {
 public:
  using Control::Control;
  bool checked() const { return send(BM_GETCHECK) == BST_CHECKED; }
  void setChecked(bool checked) const { send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
};

class ListBox : public Control {
 public:
  using Control::Control;
  int add(const std::u16string& text) const {
    return int(send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  }
  int insert(int index, const std::u16string& text) const;
  void remove(int index) const { send(LB_DELETESTRING, WPARAM(index)); }
  void clear() const { send(LB_RESETCONTENT); }
  int count() const { return int(send(LB_GETCOUNT)); }
  // The selected row, -1 for none.
  int selection() const { return exists() ? int(send(LB_GETCURSEL)) : -1; }
  void select(int index) const { send(LB_SETCURSEL, WPARAM(index)); }
  std::u16string itemText(int index) const;
};

// An up-down control bound to a buddy (a list box or text box).
class SpinBox : public Control {
 public:
  using Control::Control;
  void setBuddy(HWND buddy) const { send(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy)); }
  void setRange(int low, int high) const { send(UDM_SETRANGE, 0, MAKELPARAM(high, low)); }
  int position() const { return std::int16_t(LOWORD(std::uintptr_t(send(UDM_GETPOS)))); }
  void setPosition(int position) const { send(UDM_SETPOS, 0, MAKELPARAM(position, 0)); }
};

// A report-style list view: rows of cells, column 0 being the row's text.
class ReportListView : public Control {
 public:
  using Control::Control;
  void addColumn(const std::u16string& title, int width) const;
  void setColumnWidth(int column, int width) const { send(LVM_SETCOLUMNWIDTH, WPARAM(column), width); }
  void setExtendedStyle(DWORD styles) const { send(LVM_SETEXTENDEDLISTVIEWSTYLE, styles, LPARAM(styles)); }
  // The list takes no ownership of the image list.
  void setImageList(HIMAGELIST images, int which = LVSIL_SMALL) const;

  // Inserts a row at index (count(): at the end); the result is its index, -1 on failure.
  int insertRow(int index, const std::u16string& text, LPARAM data = 0, int image = -1) const;
  int addRow(const std::u16string& text, LPARAM data = 0, int image = -1) const {
    return insertRow(count(), text, data, image);
  }
  void setCell(int row, int column, const std::u16string& text) const;
  std::u16string cell(int row, int column) const;
  LPARAM rowData(int row) const;
  void setStateImage(int row, int stateImage) const;
  void removeRow(int row) const { send(LVM_DELETEITEM, WPARAM(row)); }
  void clear() const { send(LVM_DELETEALLITEMS); }
  int count() const { return int(send(LVM_GETITEMCOUNT)); }

  // The selected row, -1 for none.
  int selection() const { return exists() ? int(send(LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)) : -1; }
  // Selects and focuses the row and scrolls it into view.
  void select(int row) const;
  void ensureVisible(int row) const { send(LVM_ENSUREVISIBLE, WPARAM(row), FALSE); }
  int topRow() const { return int(send(LVM_GETTOPINDEX)); }
  int rowsPerPage() const { return int(send(LVM_GETCOUNTPERPAGE)); }
};

}  // namespace app
