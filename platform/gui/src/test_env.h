// Test-only: every GUI test process runs headless with folders of its own
// (see platform/test_folders.h).
#pragma once

#include "platform/test_folders.h"

namespace platform::gui::testing {

inline const platform::testing::ProcessFolders& processFolders() {
  static const platform::testing::ProcessFolders folders("platform-gui");
  return folders;
}
inline std::filesystem::path test_folder() { return processFolders().root; }

// Set before main, so the display and the runtime folder are chosen before any window.
inline const platform::testing::ProcessFolders& headless_setup = processFolders();

}  // namespace platform::gui::testing
