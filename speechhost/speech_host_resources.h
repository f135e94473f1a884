// Resource identifiers of the speech host.
#pragma once

#include <platform/win_types.h>

namespace speechhost {

inline constexpr UINT kStringWindowName = 40204;  // class name and title of the hidden window

// Registers the program's resources under its module.
void registerSpeechHostResources(HINSTANCE instance);

}  // namespace speechhost
