// Test helpers of the platform services: a fresh folder per test with the
// shared settings pointed into it (see platform/test_folders.h).
#pragma once

#include "platform/test_folders.h"

namespace platform::testing {

class IsolatedFolders {
 public:
  IsolatedFolders() : folder_("platform") { testing::pointFolderSettingsInto(folder_.path()); }

  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path device() const { return root() / "device"; }

 private:
  testing::TestFolder folder_;
};

}  // namespace platform::testing
