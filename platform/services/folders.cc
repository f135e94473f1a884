/*
 * Works out where the program finds and keeps its files. Each location has its own environment
 * setting, which wins over the defaults taken from the executable, the XDG settings, the home
 * folder or /tmp. Most of these functions only compute a path; the runtime and temp folders are
 * also created, checked for ownership and closed to others before their path is returned.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "env.h"

namespace platform {
namespace fs = std::filesystem;
using internal::envSetting;

namespace {

// Works on the text of the path and resolves no links, so a link given as the runtime folder is
// still seen as one by the later check.
fs::path normalFolder(const fs::path& path) {
  fs::path absolute = path.is_absolute() ? path : fs::absolute(path);
  fs::path normal = absolute.lexically_normal();
  // "/a/b/" normalises to "/a/b/" with an empty last element; drop it.
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return normal;
}

fs::path homeFolder() {
  // The setting goes first, then the user's entry in the password database, and "/" if neither
  // gives a folder.
  if (auto home = envSetting("HOME")) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return "/";
}

fs::path settingOr(const char* setting, const fs::path& fallback) {
  if (auto value = envSetting(setting)) return normalFolder(*value);
  return normalFolder(fallback);
}

fs::path xdgFolder(const char* xdgSetting, const char* homeRelative) {
  // "wordseek" is added to the shared XDG base folders only; the program's own settings name the
  // final folder and are used without it.
  if (auto value = envSetting(xdgSetting)) return fs::path(*value) / "wordseek";
  return homeFolder() / homeRelative / "wordseek";
}

// A folder that holds what must stay private to the user: ours, and closed to
// group and others. A folder we created ourselves is tightened; a folder of
// another user is refused rather than used.
Status ensurePrivateFolder(const fs::path& folder) {
  if (Status made = createFolders(folder); !made.ok()) return made;
  struct stat info {};
  // lstat does not follow a link, so a link to a folder fails the folder test below.
  if (lstat(folder.c_str(), &info) != 0) return Status::fromErrno(errno, "runtime folder " + folder.string());
  if (!S_ISDIR(info.st_mode)) {
    return Status(Fault::kAccessDenied, "runtime folder " + folder.string() + " is not a folder");
  }
  // Has to come before the chmod: root could otherwise change the mode of a folder that belongs to
  // someone else.
  if (info.st_uid != geteuid()) {
    return Status(Fault::kAccessDenied, "runtime folder " + folder.string() + " belongs to another user");
  }
  // Mode 0755 has bits in common with 077 and is set to 0700; a folder that is already 0700 is
  // left as it is.
  if ((info.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) {
    return Status::fromErrno(errno, "runtime folder " + folder.string() + " cannot be made private");
  }
  return Status();
}

}  // namespace

fs::path programFolder() {
  if (auto value = envSetting("WORDSEEK_PROGRAM_DIR")) return normalFolder(*value);
  std::error_code error;
  // On Linux this link names the running executable. If it cannot be read, the current folder
  // stands in.
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return normalFolder(fs::current_path(error));
  return normalFolder(exe.parent_path());
}

fs::path deviceRoot() { return settingOr("WORDSEEK_DEVICE_ROOT", homeFolder()); }

fs::path configFolder() { return settingOr("WORDSEEK_CONFIG_DIR", xdgFolder("XDG_CONFIG_HOME", ".config")); }

fs::path appDataFolder() { return settingOr("WORDSEEK_DATA_DIR", xdgFolder("XDG_DATA_HOME", ".local/share")); }

Result<fs::path> runtimeFolder() {
  fs::path folder;
  if (auto value = envSetting("WORDSEEK_RUNTIME_DIR")) {
    folder = normalFolder(*value);
  } else if (auto xdg = envSetting("XDG_RUNTIME_DIR")) {
    folder = normalFolder(fs::path(*xdg) / "wordseek");
  } else {
    // The user id in the name, as in "wordseek-1000", keeps users apart in the shared /tmp.
    folder = fs::path("/tmp") / ("wordseek-" + std::to_string(geteuid()));
  }
  if (Status status = ensurePrivateFolder(folder); !status.ok()) return status;
  return folder;
}

Result<fs::path> tempFolder() {
  Result<fs::path> runtime = runtimeFolder();
  if (!runtime.ok()) return runtime.status();
  fs::path folder = *runtime / "temp";
  if (Status status = ensurePrivateFolder(folder); !status.ok()) return status;
  return folder;
}

Status createFolders(const fs::path& folder) {
  if (folder.empty()) return Status(Fault::kInvalidArgument, "empty folder name");
  std::error_code error;
  // Ends the recursion at the first level that exists. A link to a folder counts as a folder here.
  if (fs::is_directory(folder, error)) return Status();
  // The root is its own parent, so the comparison keeps the recursion from running on for ever.
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    if (Status parent = createFolders(folder.parent_path()); !parent.ok()) return parent;
  }
  // EEXIST is let through because another process may have made the folder since the check above;
  // the test below then tells a folder from a file.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return Status::fromErrno(errno, "cannot create folder " + folder.string());
  }
  if (!fs::is_directory(folder, error)) {
    return Status(Fault::kAlreadyExists, folder.string() + " exists and is not a folder");
  }
  return Status();
}

}  // namespace platform
