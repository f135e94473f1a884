/*
 * Turns a UTF-16 message name into the number registered for its UTF-8 form, or 0 if empty or
 * refused.
 */
#include "message_atoms.h"

#include "platform/code_page.h"
#include "platform/window_message_atoms.h"

namespace platform::gui {

unsigned register_message_atom(const std::u16string& name) {
  if (name.empty()) return 0;
  auto number = platform::registerWindowMessage(platform::utf8FromUtf16(name));
  return number ? unsigned(number.value()) : 0;
}

}  // namespace platform::gui
