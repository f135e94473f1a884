/*
 * Turns a desktop key into a virtual key in two stages: a switch handles the named keys, then
 * digits and letters are computed from their place in SDL's consecutive ranges. Shift matters only
 * for the main digit row. A result of 0 means no counterpart, and the display's event pump then
 * sends nothing.
 */
#include "sdl_keys.h"

#include "platform/win_messages.h"

namespace platform::gui {
namespace {

unsigned shifted_digit(SDL_Keycode key) {
  if (key == SDLK_8) return VK_TSTAR;
  if (key == SDLK_3) return VK_TPOUND;
  return 0;
}

}  // namespace

unsigned handset_key(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_ESCAPE: return VK_TBACK;
    case SDLK_F1: return VK_TSOFT1;
    case SDLK_F2: return VK_TSOFT2;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_ASTERISK:
    case SDLK_KP_MULTIPLY: return VK_TSTAR;
    case SDLK_HASH: return VK_TPOUND;
    case SDLK_SPACE: return VK_SPACE;
    default: break;
  }
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return unsigned('1' + (key - SDLK_KP_1));
  // SDL numbers keypad 0 after keypad 9, so it cannot be part of the range above.
  if (key == SDLK_KP_0) return unsigned('0');
  if (key >= SDLK_0 && key <= SDLK_9)
    return (modifiers & KMOD_SHIFT) ? shifted_digit(key) : unsigned('0' + (key - SDLK_0));
  if (key >= SDLK_a && key <= SDLK_z) return unsigned('A' + (key - SDLK_a));
  return 0;
}

}  // namespace platform::gui
