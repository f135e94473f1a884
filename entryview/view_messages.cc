#include "view_messages.h"

#include <cstdio>

#include "node_list.h"

namespace entryview {

// The window system offers no message box yet; until it does the text goes
// to the standard error stream, unchanged.
void installListMessageBox() {
  defaultReporter() = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
}

}  // namespace entryview
