// The handset key that a desktop key stands for (the table in the README).
#pragma once

#include <SDL_keycode.h>

namespace platform::gui {

// The virtual key for a desktop key with its modifiers, or 0 when the key
// has no handset counterpart. Shift turns the digit rows' 8 and 3 into '*'
// and '#' (the US layout, where they are typed) and makes other digits no
// key at all, so a typed "#" never acts as the digit 3.
unsigned handset_key(SDL_Keycode key, Uint16 modifiers);

}  // namespace platform::gui
