/*
 * Checks the key mapping with one table of key, modifier and expected virtual key, covering named
 * keys, main and keypad digits, letters with and without modifiers, the shifted 8 and 3, and keys
 * that must give 0.
 */
#include "sdl_keys.h"

#include <gtest/gtest.h>

#include "platform/win_messages.h"

namespace platform::gui {
namespace {

TEST(DesktopKeys, MapToTheHandsetKeypad) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    unsigned vk;
  } cases[] = {
      {SDLK_F1, KMOD_NONE, VK_TSOFT1},
      {SDLK_F2, KMOD_NONE, VK_TSOFT2},
      {SDLK_ESCAPE, KMOD_NONE, VK_TBACK},
      {SDLK_BACKSPACE, KMOD_NONE, VK_BACK},
      {SDLK_RETURN, KMOD_NONE, VK_RETURN},
      {SDLK_KP_ENTER, KMOD_NONE, VK_RETURN},
      {SDLK_DOWN, KMOD_NONE, VK_DOWN},
      {SDLK_3, KMOD_NONE, '3'},
      {SDLK_0, KMOD_NONE, '0'},
      {SDLK_KP_7, KMOD_NONE, '7'},
      {SDLK_KP_0, KMOD_NONE, '0'},
      {SDLK_KP_MULTIPLY, KMOD_NONE, VK_TSTAR},
      {SDLK_q, KMOD_NONE, 'Q'},
      {SDLK_q, KMOD_LSHIFT, 'Q'},
      {SDLK_INSERT, KMOD_NONE, VK_INSERT},
      {SDLK_LCTRL, KMOD_LCTRL, VK_CONTROL},
      {SDLK_c, KMOD_LCTRL, 'C'},
      // A typed '*' or '#' is the star or pound key, not the digit under it.
      {SDLK_8, KMOD_LSHIFT, VK_TSTAR},
      {SDLK_3, KMOD_RSHIFT, VK_TPOUND},
      {SDLK_1, KMOD_LSHIFT, 0},
      {SDLK_F5, KMOD_NONE, 0},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row, and the
  // streamed key and modifier tell which.
  for (const Case& c : cases) EXPECT_EQ(handset_key(c.key, c.mod), c.vk) << "key " << c.key << " mod " << c.mod;
}

}  // namespace
}  // namespace platform::gui
