// Full-screen message boxes in the suite's look. Each one runs a nested
// message loop until the user answers; the result is IDOK or IDCANCEL.
#pragma once

#include <string>

#include "platform/win_shell.h"

namespace app {

// type: MB_OK, MB_OKCANCEL with an MB_ICON... and MB_DEFBUTTON....
int messageBox(HWND owner, const std::u16string& text, const std::u16string& caption, UINT type = MB_OK);
// The same with the text and caption from string resources of the program.
int messageBox(HWND owner, UINT textId, UINT captionId, UINT type = MB_OK);

}  // namespace app
