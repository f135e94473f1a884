// FileNamePage: where the name of an exported user dictionary is typed.
// Shows the chosen folder ("您選擇的路徑為：" and the path) above a text box
// of at most 20 characters; the frame's bar 233 exports or cancels.
#pragma once

#include <string>

#include "app/controls.h"
#include "app/page.h"
#include "page_picture.h"

namespace wordseek {

class FileNamePage : public app::Page {
 public:
  static constexpr int kNameBoxId = 1201;

  explicit FileNamePage(bool wide);
  ~FileNamePage() override;

  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return nameBox_.handle(); }

  // Shows `deviceFolder` as the path and empties the name box.
  void start(const std::string& deviceFolder);
  const std::string& folder() const { return folder_; }
  std::u16string name() const { return nameBox_.text(); }

 protected:
  bool onCreate() override;
  void onPaint(app::Painter& painter) override;
  HBRUSH onControlColor(HDC dc, HWND control) override;
  bool onKey(UINT vk) override;

 private:
  int width_;
  std::string folder_;
  app::EditBox nameBox_;
  HBRUSH boxBrush_;
  PagePicture picture_;
  std::u16string pathLabel_;
  std::u16string nameLabel_;
};

}  // namespace wordseek
