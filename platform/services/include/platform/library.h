// Libraries loaded by name at run time.
//
// On the device a program loaded "LexCore.dll" by name (the loader looked in
// the program's folder first, then the system's folders), found exports by
// name and knew its own module's file. Here a device library name maps to the
// shared object we build: "LexCore.dll" -> "libLexCore.so" (the extension is
// dropped whatever its case; a name without one maps the same way; a name
// that is already a host name, "libm.so" or "libm.so.6", is used as it is). Loading is reference-counted
// by the host loader, as on the device.
//
// A Library owns one reference; it is released when the object goes away.
// Function pointers taken from it are valid while some reference is held.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace platform {

// "LexCore.dll" -> "libLexCore.so"; "PicStore" -> "libPicStore.so";
// "libfoo.so.1" -> "libfoo.so.1". Folder parts (either slash) are dropped.
std::string sharedObjectName(std::string_view deviceLibraryName);

class Library {
 public:
  // The device loader's search: the program folder (folders.h) first, then
  // the host's normal search (run path, LD_LIBRARY_PATH, system folders).
  static Result<Library> load(std::string_view deviceLibraryName);
  // From `folder` only (e.g. a library's own folder, or a folder read from
  // the registry).
  static Result<Library> loadFrom(const std::filesystem::path& folder, std::string_view deviceLibraryName);

  Library() = default;
  Library(Library&& other) noexcept;
  Library& operator=(Library&& other) noexcept;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library();

  bool loaded() const { return handle_ != nullptr; }
  void unload();

  // The address of export `name`, or nullptr when the library lacks it.
  void* symbol(const char* name) const;
  template <typename Function>
  Function function(const char* name) const {
    return reinterpret_cast<Function>(symbol(name));
  }

  // The file the library was loaded from.
  const std::filesystem::path& path() const { return path_; }

 private:
  Library(void* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}
  static Result<Library> openFile(const std::filesystem::path& file);
  void* handle_ = nullptr;
  std::filesystem::path path_;
};

// The file of the module (program or shared library) that contains `address`;
// pass the address of a function of the calling module to learn one's own
// module path. Empty when the address belongs to no loaded module.
std::filesystem::path modulePathOf(const void* address);

}  // namespace platform
