/*
 * Replaces the node lists' default reporter with one that converts UTF-8 text to UTF-16 for a
 * message box.
 */
#include "view_messages.h"

#include "node_list.h"
#include "platform/code_page.h"
#include "platform/win_shell.h"

namespace entryview {

void installListMessageBox() {
  defaultReporter() = [](const std::string& text) {
    const std::u16string wide = platform::utf16FromUtf8(text);
    MessageBox(nullptr, wide.c_str(), u"", MB_OK);
  };
}

}  // namespace entryview
