// Internal: the registry file's content and its text form.
//
// Text form, UTF-8, one item a line:
//   wordseek-registry 1
//   key "HKEY_LOCAL_MACHINE\\SOFTWARE\\Marvolen\\QuiboDict"
//   dword "DefaultLocale" 3
//   string "Path" "\\My Documents\\pics"
//   binary "Blob" 00ff10
// Quoted text escapes '"' and '\' with a backslash and any other byte below
// 0x20 or equal to 0x7F as \xNN. Values belong to the key line above them.
// parse() accepts exactly what serialize() writes (and blank lines); anything
// else is kDamaged with the line number.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/registry.h"
#include "platform/status.h"

namespace platform::internal {

// ASCII-case-folded form of a key or value name, the map order and identity.
std::string foldedName(std::string_view name);

struct RegistryValueEntry {
  std::string name;  // first spelling
  RegistryType type = RegistryType::kDword;
  uint32_t dword = 0;
  std::string bytes;  // UTF-8 text for kString, raw bytes for kBinary
};

struct RegistryKeyEntry {
  std::string name;                                  // full name, first spelling
  std::map<std::string, RegistryValueEntry> values;  // by folded name
};

struct RegistryContent {
  std::map<std::string, RegistryKeyEntry> keys;  // by folded full name

  RegistryKeyEntry* find(std::string_view fullName);
  // Adds the key and its missing parents (below the root name).
  RegistryKeyEntry& ensure(std::string_view fullName);
};

Result<RegistryContent> parseRegistry(std::string_view text);
std::string serializeRegistry(const RegistryContent& content);

}  // namespace platform::internal
