// The export name page: the folder chosen in the browser and a box for the
// file name. Back erases in the box; "確定" and "取消" are the frame's.
#pragma once

#include <string>

#include "app/controls.h"
#include "app/page.h"

namespace wordbook {

class ExportNamePage : public app::Page {
 public:
  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return name_.handle(); }

  // The device folder the file goes into; the box is emptied.
  void setFolder(const std::string& folder);
  const std::string& folder() const { return folder_; }
  std::u16string name() const { return name_.text(); }
  void focusName() { name_.setFocus(); }

 protected:
  bool onCreate() override;
  void onSize(int width, int height) override;
  void onPaint(app::Painter& painter) override;
  HBRUSH onControlColor(HDC dc, HWND control) override;
  void onDestroy() override;

 private:
  app::EditBox name_;
  std::string folder_;
  HBRUSH editBrush_ = nullptr;
};

}  // namespace wordbook
