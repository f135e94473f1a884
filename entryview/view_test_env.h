// Test-only: view tests run headless, each process with folders of its own
// (see platform/test_folders.h).
#pragma once

#include "platform/test_folders.h"

namespace entryview::testing {

inline const platform::testing::ProcessFolders& processFolders() {
  static const platform::testing::ProcessFolders folders("entryview");
  return folders;
}
inline std::filesystem::path testFolder() { return processFolders().root; }

// Set before main, so the display and the folders are chosen before any window.
inline const platform::testing::ProcessFolders& headlessSetup = processFolders();

}  // namespace entryview::testing
