/*
 * Keeps the output modes in a function-local static, so the list exists at the first registration
 * whatever order the files' static initialisers run in.
 */
#include "output_mode.h"

namespace lexcompile {
namespace {
std::vector<OutputMode>& registry() {
  static std::vector<OutputMode> modes;
  return modes;
}
}  // namespace

bool registerOutputMode(const OutputMode& mode) {
  registry().push_back(mode);
  return true;
}

const OutputMode* findOutputMode(const std::string& name) {
  for (const OutputMode& mode : registry()) {
    if (name == mode.name) return &mode;
  }
  return nullptr;
}

const std::vector<OutputMode>& outputModes() { return registry(); }

}  // namespace lexcompile
