// The PageHost of a real view: requests sent to the view's parent window.
#pragma once

#include "page_sink.h"
#include "platform/win_types.h"

namespace entryview {

class ParentPageHost : public PageHost {
 public:
  explicit ParentPageHost(HWND view) : view_(view) {}
  std::string bookPath() override;
  std::string mediaFile(std::uint8_t& kind, std::uint8_t number, std::uint32_t value) override;
  std::string soundContainer() override;

 private:
  std::string askPath(WPARAM which);
  HWND view_;
};

}  // namespace entryview
