// Registered window messages: the platform services' atom table, which
// gives every process of the user the same number for the same name.
#pragma once

#include <string>

namespace platform::gui {

// 0 when the name is empty or the table cannot be used.
unsigned register_message_atom(const std::u16string& name);

}  // namespace platform::gui
