#include "app/resources.h"

namespace app {

std::u16string loadString(UINT id, HINSTANCE module) {
  const std::u16string* s = platform::resources::find_string(module ? module : GetModuleHandle(nullptr), id);
  return s ? *s : std::u16string();
}

}  // namespace app
