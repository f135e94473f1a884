/*
 * Maps a device library name to a host shared object, loads it with dlopen and wraps the handle in
 * a movable owner that closes it on destruction. The general load tries the program's folder first
 * and only then the host loader's search, while the folder variant looks in one place; both folder
 * routes end in openFile. Failures come back as a Status carrying the loader's own text. A
 * separate lookup goes the other way, from an address to the file of the module that contains it.
 */
#include "platform/library.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cctype>

#include "platform/folders.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string lastDlError() {
  const char* message = dlerror();
  return message != nullptr ? message : "unknown loader error";
}

}  // namespace

std::string sharedObjectName(std::string_view deviceLibraryName) {
  std::string_view name = deviceLibraryName;
  if (size_t slash = name.find_last_of("\\/"); slash != std::string_view::npos) name = name.substr(slash + 1);
  // A host name passes through unchanged, versioned or not: libm.so.6 must not become
  // liblibm.so.6.so.
  if (endsWith(name, ".so") || name.find(".so.") != std::string_view::npos) return std::string(name);
  // Only a dll extension is cut, in any letter case. Other dots belong to the name, so
  // Sound.Play.dll gives libSound.Play.so and a bare Sound.Play would keep both parts.
  if (size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "dll") name = name.substr(0, dot);
  }
  return "lib" + std::string(name) + ".so";
}

Result<Library> Library::load(std::string_view deviceLibraryName) {
  const std::string file = sharedObjectName(deviceLibraryName);
  std::error_code error;
  const fs::path besideProgram = programFolder() / file;
  if (fs::exists(besideProgram, error)) return openFile(besideProgram);
  // Clears an error left by an earlier call, so that the text read after a failure belongs to this
  // dlopen.
  dlerror();
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return Status(Fault::kNotFound, "cannot load " + file + ": " + lastDlError());
  // Report the file the host loader picked.
  fs::path picked = file;
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr && *map->l_name) {
    picked = map->l_name;
  }
  return Library(handle, picked);
}

Result<Library> Library::loadFrom(const fs::path& folder, std::string_view deviceLibraryName) {
  if (folder.empty()) return Status(Fault::kInvalidArgument, "library folder is empty");
  return openFile(folder / sharedObjectName(deviceLibraryName));
}

Library::Library(Library&& other) noexcept : handle_(other.handle_), path_(std::move(other.path_)) {
  // The source gives up its handle, so its destructor does not close the library a second time.
  other.handle_ = nullptr;
}

Library& Library::operator=(Library&& other) noexcept {
  if (this != &other) {
    // Our own library is closed before its handle is overwritten, or that reference could never be
    // released.
    unload();
    handle_ = other.handle_;
    path_ = std::move(other.path_);
    other.handle_ = nullptr;
  }
  return *this;
}

Library::~Library() { unload(); }

void Library::unload() {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

void* Library::symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return dlsym(handle_, name);
}

fs::path modulePathOf(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return {};
  std::error_code error;
  // The main program's link map has no name; the host knows its file.
  if (map != nullptr && (map->l_name == nullptr || *map->l_name == '\0')) {
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe;
  }
  if (info.dli_fname == nullptr || *info.dli_fname == '\0') return {};
  fs::path path(info.dli_fname);
  fs::path absolute = fs::canonical(path, error);
  // When the path cannot be resolved, the name the loader recorded is still returned.
  return error ? path : absolute;
}

Result<Library> Library::openFile(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return Status(Fault::kNotFound, "no library " + file.string());
  dlerror();
  // An absolute path keeps the host loader from searching elsewhere.
  const fs::path absolute = fs::absolute(file, error);
  // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
  // keeps the library's symbols out of later lookups by other libraries.
  void* handle = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return Status(Fault::kInvalidArgument, "cannot load " + file.string() + ": " + lastDlError());
  return Library(handle, absolute.lexically_normal());
}

}  // namespace platform
