// The program's resources by id: strings, menus, bitmaps.
//
// Resources are written in the program's resource file ("*.rc.txt", see
// docs/resource-files.md) and compiled into it; the generated header
// "<name>_resources.h" names their ids.
#pragma once

#include <string>

#include "platform/win_resources.h"

namespace app {

// The whole string; empty when the module has no such string.
std::u16string loadString(UINT id, HINSTANCE module = nullptr);

}  // namespace app
