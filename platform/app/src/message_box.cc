#include "app/message_box.h"

#include "app/resources.h"

namespace app {

int messageBox(HWND owner, const std::u16string& text, const std::u16string& caption, UINT type) {
  return MessageBox(owner, text.c_str(), caption.c_str(), type);
}

int messageBox(HWND owner, UINT textId, UINT captionId, UINT type) {
  return messageBox(owner, loadString(textId), loadString(captionId), type);
}

}  // namespace app
