// Where the node lists' misuse messages go: a message box with an empty
// caption, as the view has always shown them.
#pragma once

namespace entryview {

void installListMessageBox();

}  // namespace entryview
