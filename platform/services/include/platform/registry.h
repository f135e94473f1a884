// The registry: configuration values under named keys.
//
// On the device the registry held keys under HKEY_LOCAL_MACHINE with typed
// values (REG_DWORD numbers, REG_SZ strings, REG_BINARY bytes); a program
// opened a key for reading (failing when it was absent) or created-or-opened it
// for writing, then read and wrote values. Key and value names were compared
// without regard to ASCII case and the first spelling was kept.
//
// Here the whole registry is one text file, configFolder()/"registry" (format
// in docs/platform-services.md). HKEY_LOCAL_MACHINE is therefore kept per
// user: the handset had one user, a desktop has several, and one user's
// settings must not be written by another. Every read loads the file afresh, so a value
// written by another process is seen at once; no handle caches anything. Every
// change is one transaction: take the registry FileLock, load the file, change
// it, write a temporary file beside it, sync, rename over the old one. Two
// processes saving at once therefore both keep their changes, and a process
// killed while saving leaves the old file or the new one, never a broken one.
// A registry file that does not parse (changed by hand) reads as empty; the
// next change moves it aside to "registry.damaged" before writing a new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace platform {

enum class RegistryRoot { kLocalMachine, kCurrentUser };

enum class RegistryType { kDword, kString, kBinary };

// The registry file in use: configFolder()/"registry".
std::filesystem::path registryFilePath();

class RegistryKey {
 public:
  // Opens an existing key for reading, e.g. (kLocalMachine,
  // "SOFTWARE\\Marvolen\\QuiboDict"). Backslashes separate levels; leading,
  // trailing and doubled ones are ignored; an empty path is the root itself.
  // Fails with kNotFound when the key is absent.
  static Result<RegistryKey> open(RegistryRoot root, std::string_view subKey);
  // Opens the key, creating it and any missing parent first.
  static Result<RegistryKey> create(RegistryRoot root, std::string_view subKey);

  // Reads fail with kNotFound when the key or value is gone, and with
  // kInvalidArgument when the value has another type. readDword also accepts
  // a 4-byte binary value (little-endian), as the device's untyped read did.
  Result<uint32_t> readDword(std::string_view valueName) const;
  Result<std::u16string> readString(std::string_view valueName) const;
  Result<std::string> readBinary(std::string_view valueName) const;
  Result<RegistryType> typeOf(std::string_view valueName) const;
  // The value names of the key, in case-insensitive order.
  Result<std::vector<std::string>> valueNames() const;

  // Writes create or replace the value (and re-create the key if another
  // process deleted it meanwhile).
  Status writeDword(std::string_view valueName, uint32_t value);
  Status writeString(std::string_view valueName, std::u16string_view value);
  Status writeBinary(std::string_view valueName, std::string_view bytes);
  // Removes one value; kNotFound when it was not there.
  Status deleteValue(std::string_view valueName);

  // The full key name, "HKEY_LOCAL_MACHINE\\SOFTWARE\\...".
  const std::string& name() const { return fullName_; }

 private:
  explicit RegistryKey(std::string fullName) : fullName_(std::move(fullName)) {}
  std::string fullName_;
};

// Deletes a key with its values and sub keys; kNotFound when absent.
Status deleteRegistryKey(RegistryRoot root, std::string_view subKey);

}  // namespace platform

namespace platform::testing {

// TEST HOOK: stages of a registry save, for tests that kill a saving process.
enum class RegistrySaveStage {
  kTemporaryHalfWritten,  // half of the new file is in the temporary file
  kTemporaryWritten,      // the temporary file is complete and synced
  kReplaced,              // the rename is done
};
using RegistrySaveHook = void (*)(RegistrySaveStage stage);
// Called at each stage of every save in this process; nullptr removes it.
void setRegistrySaveHook(RegistrySaveHook hook);

}  // namespace platform::testing
