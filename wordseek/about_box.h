// The about box: a full-screen dialog (resource 100) with the program icon,
// the product line, the maker and the rights notice; "確定" closes it.
#pragma once

#include "app/dialog.h"

namespace wordseek {

class AboutBox : public app::Dialog {
 public:
  AboutBox();
  ~AboutBox() override;

 protected:
  bool onInitDialog() override;

 private:
  void centreLines();

  HBITMAP icon_ = nullptr;
};

}  // namespace wordseek
