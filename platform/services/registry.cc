/*
 * Keeps a tree of named, typed values in one text file. A RegistryKey holds just a full name, so
 * each read parses the file again and sees what other processes have saved. Reads take no lock;
 * changes go through changeRegistry(), which locks, loads, applies a callback and saves. A save
 * writes a temporary file, syncs it and renames it over the old one, so a reader without the lock
 * meets the old content or the new, not a mixture. Lookups use folded names, while entries keep
 * their first spelling.
 */
#include "platform/registry.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>

#include "platform/code_page.h"
#include "platform/file.h"
#include "platform/file_lock.h"
#include "platform/folders.h"
#include "registry_file.h"

namespace platform {
namespace fs = std::filesystem;
using internal::foldedName;
using internal::RegistryContent;
using internal::RegistryKeyEntry;
using internal::RegistryValueEntry;

namespace {

std::atomic<testing::RegistrySaveHook> saveHook{nullptr};

// The hook is loaded once, so a change from another thread cannot slip in between the null test
// and the call. With no hook set, a stage does nothing.
void reachStage(testing::RegistrySaveStage stage) {
  if (testing::RegistrySaveHook hook = saveHook.load()) hook(stage);
}

const char* rootName(RegistryRoot root) {
  return root == RegistryRoot::kLocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

std::string fullKeyName(RegistryRoot root, std::string_view subKey) {
  std::string name = rootName(root);
  size_t at = 0;
  while (at <= subKey.size()) {
    size_t end = subKey.find('\\', at);
    if (end == std::string_view::npos) end = subKey.size();
    if (end > at) {
      name.push_back('\\');
      name.append(subKey.substr(at, end - at));
    }
    // After the last piece `end` is the size, so `at` becomes size + 1 and the loop ends.
    at = end + 1;
  }
  return name;
}

// fullKeyName() puts a backslash before each piece it adds, so a name without one is a bare root.
bool isRootName(const std::string& fullName) { return fullName.find('\\') == std::string::npos; }

// The current content; a missing file is an empty registry.
Result<RegistryContent> loadContent() {
  Result<std::string> text = readWholeFile(registryFilePath());
  if (!text.ok()) {
    // Only a missing file counts as empty. Other read errors must reach changeRegistry(), or it
    // would save a nearly empty registry over a file that merely could not be read.
    if (text.fault() == Fault::kNotFound) return RegistryContent{};
    return text.status();
  }
  return internal::parseRegistry(*text);
}

// Temporary files carry a prefix of their own so that clearing a dead
// saver's leftovers can never take a file the user put beside the registry.
constexpr std::string_view kTemporaryPrefix = "registry.saving-";
// The prefix has 16 characters, so a temporary name has 22.
constexpr size_t kTemporaryNameLength = kTemporaryPrefix.size() + 6;  // mkostemp's XXXXXX

// Writes and syncs `text` to a new file in `folder`. `temporary` is set as soon as the file
// exists, so the caller can remove it after a later failure; it stays empty if no file could be
// created.
Status writeTemporary(const fs::path& folder, const std::string& text, fs::path& temporary) {
  std::string pattern = (folder / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  // mkostemp replaces the X's in place, so `pattern` holds the real file name afterwards.
  int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return Status::fromErrno(errno, "cannot create a temporary registry file in " + folder.string());
  ::close(fd);
  temporary = pattern;
  Result<File> file = File::open(temporary, FileAccess::kUpdate);
  if (!file.ok()) return file.status();
  // Writing in two parts gives the save hook a moment when the file is truly incomplete.
  const size_t half = text.size() / 2;
  if (Status status = file->write(text.data(), half); !status.ok()) return status;
  reachStage(testing::RegistrySaveStage::kTemporaryHalfWritten);
  if (Status status = file->write(text.data() + half, text.size() - half); !status.ok()) return status;
  // The data must reach the disk before the rename. In the other order a power cut could leave the
  // registry's name on a file whose content was never stored.
  if (Status status = file->sync(); !status.ok()) return status;
  reachStage(testing::RegistrySaveStage::kTemporaryWritten);
  return Status();
}

// Makes the rename itself durable, since a rename is a change to the folder. Failures are ignored:
// by then the new file is already in place.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  ::close(fd);
}

// Replaces the registry file with `content`; the caller holds the lock.
Status saveContent(const RegistryContent& content) {
  const fs::path target = registryFilePath();
  const fs::path folder = target.parent_path();
  if (Status made = createFolders(folder); !made.ok()) return made;
  fs::path temporary;
  Status written = writeTemporary(folder, internal::serializeRegistry(content), temporary);
  // The temporary file sits in the target's own folder, so the rename stays within one file system
  // and replaces the old file in one step.
  if (written.ok() && ::rename(temporary.c_str(), target.c_str()) != 0) {
    written = Status::fromErrno(errno, "cannot replace " + target.string());
  }
  if (!written.ok()) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return written;
  }
  syncFolder(folder);
  reachStage(testing::RegistrySaveStage::kReplaced);
  return Status();
}

// Temporary files left by a saver that was killed: only the lock holder
// writes one, so any found while holding the lock is dead.
void removeLeftoverTemporaries() {
  const fs::path target = registryFilePath();
  std::error_code error;
  // Given an error code, a folder that cannot be opened yields the end iterator, so on a first
  // save with no folder yet the loop does not run.
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == kTemporaryNameLength && name.starts_with(kTemporaryPrefix)) {
      fs::remove(entry.path(), error);
    }
  }
}

// One change transaction: lock, load, change, save. A damaged file is kept
// aside under another name rather than silently overwritten.
Status changeRegistry(const std::function<Status(RegistryContent&)>& change) {
  // The lock is held until this function returns, from the load to the rename. Without that, two
  // writers could load the same content and the later save would undo the earlier one.
  Result<FileLock> lock = FileLock::acquire(registryFilePath());
  if (!lock.ok()) return lock.status();
  removeLeftoverTemporaries();
  Result<RegistryContent> content = loadContent();
  if (!content.ok()) {
    // Just damage leads to a fresh start; after any other failure the file is left as it is.
    if (content.fault() != Fault::kDamaged) return content.status();
    const fs::path target = registryFilePath();
    const fs::path aside = target.string() + ".damaged";
    if (::rename(target.c_str(), aside.c_str()) != 0)
      return Status::fromErrno(errno, "cannot move aside " + target.string());
    content = RegistryContent{};
  }
  // A change that fails ends the transaction before the save, so the registry file is not
  // rewritten. Deleting an absent value or key relies on this to report kNotFound.
  if (Status status = change(*content); !status.ok()) return status;
  return saveContent(*content);
}

// Reads see a damaged file as an empty registry (the callers fall back to
// their defaults, as for a missing key).
RegistryContent contentForReading() {
  // Every load failure gives an empty registry here, not just damage. The file is left untouched;
  // moving a damaged one aside is left to the next change.
  Result<RegistryContent> content = loadContent();
  return content.ok() ? std::move(content).value() : RegistryContent{};
}

// Looks the value up in freshly loaded content and returns the entry itself, not a pointer,
// because `content` is gone when the call ends.
Result<RegistryValueEntry> findValue(const std::string& keyName, std::string_view valueName) {
  RegistryContent content = contentForReading();
  RegistryKeyEntry* key = content.find(keyName);
  // A root always exists, even with no values stored under it.
  if (key == nullptr && !isRootName(keyName)) {
    return Status(Fault::kNotFound, "registry key " + keyName + " is gone");
  }
  if (key != nullptr) {
    auto found = key->values.find(foldedName(valueName));
    if (found != key->values.end()) return found->second;
  }
  return Status(Fault::kNotFound, "registry value " + keyName + "\\" + std::string(valueName) + " is absent");
}

Status wrongType(const std::string& keyName, std::string_view valueName, const char* wanted) {
  return Status(Fault::kInvalidArgument,
                "registry value " + keyName + "\\" + std::string(valueName) + " is not a " + wanted);
}

}  // namespace

fs::path registryFilePath() { return configFolder() / "registry"; }

Result<RegistryKey> RegistryKey::open(RegistryRoot root, std::string_view subKey) {
  std::string name = fullKeyName(root, subKey);
  // Roots need no entry in the file, so opening one succeeds without reading it.
  if (isRootName(name)) return RegistryKey(name);
  RegistryContent content = contentForReading();
  RegistryKeyEntry* key = content.find(name);
  if (key == nullptr) return Status(Fault::kNotFound, "registry key " + name + " does not exist");
  // The handle takes the stored spelling of the name, not the caller's.
  return RegistryKey(key->name);
}

Result<RegistryKey> RegistryKey::create(RegistryRoot root, std::string_view subKey) {
  std::string name = fullKeyName(root, subKey);
  if (isRootName(name)) return RegistryKey(name);
  {
    // A first look without the lock, so that creating a key that exists already costs no save.
    RegistryContent content = contentForReading();
    if (RegistryKeyEntry* key = content.find(name)) return RegistryKey(key->name);
  }
  Status status = changeRegistry([&](RegistryContent& content) {
    // Another process may have added the key since the look above, so the content loaded under the
    // lock decides. ensure() adds only what is missing.
    content.ensure(name);
    return Status();
  });
  if (!status.ok()) return status;
  return RegistryKey(name);
}

Result<uint32_t> RegistryKey::readDword(std::string_view valueName) const {
  Result<RegistryValueEntry> value = findValue(fullName_, valueName);
  if (!value.ok()) return value.status();
  if (value->type == RegistryType::kDword) return value->dword;
  // Four bytes of binary also pass as a number, lowest byte first. For 01 02 00 00 the loop starts
  // at the last byte and `number` goes 0, 0, 0x02, 0x0201. Any other length is a wrong type.
  if (value->type == RegistryType::kBinary && value->bytes.size() == 4) {
    uint32_t number = 0;
    // The cast keeps a byte such as 0xFF from being sign-extended and filling the upper bits.
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value->bytes[i]);
    return number;
  }
  return wrongType(fullName_, valueName, "number");
}

Result<std::u16string> RegistryKey::readString(std::string_view valueName) const {
  Result<RegistryValueEntry> value = findValue(fullName_, valueName);
  if (!value.ok()) return value.status();
  if (value->type != RegistryType::kString) return wrongType(fullName_, valueName, "string");
  return utf16FromUtf8(value->bytes);
}

Result<std::string> RegistryKey::readBinary(std::string_view valueName) const {
  Result<RegistryValueEntry> value = findValue(fullName_, valueName);
  if (!value.ok()) return value.status();
  if (value->type != RegistryType::kBinary) return wrongType(fullName_, valueName, "binary value");
  return value->bytes;
}

// Gives the stored type, so a four-byte binary value is kBinary here even though readDword()
// accepts it.
Result<RegistryType> RegistryKey::typeOf(std::string_view valueName) const {
  Result<RegistryValueEntry> value = findValue(fullName_, valueName);
  if (!value.ok()) return value.status();
  return value->type;
}

Result<std::vector<std::string>> RegistryKey::valueNames() const {
  RegistryContent content = contentForReading();
  std::vector<std::string> names;
  RegistryKeyEntry* key = content.find(fullName_);
  if (key == nullptr) {
    if (isRootName(fullName_)) return names;
    return Status(Fault::kNotFound, "registry key " + fullName_ + " is gone");
  }
  // The map is ordered by folded name, so the list ignores case in its order but shows each name
  // as first written.
  for (const auto& [folded, value] : key->values) names.push_back(value.name);
  return names;
}

namespace {

Status writeValue(const std::string& keyName, RegistryValueEntry value) {
  return changeRegistry([&](RegistryContent& content) {
    // ensure() brings the key back if it was deleted after the handle was opened, so a write
    // through an old handle succeeds where a read reports kNotFound.
    RegistryKeyEntry& key = content.ensure(keyName);
    auto [entry, added] = key.values.try_emplace(foldedName(value.name));
    if (!added) value.name = entry->second.name;  // keep the first spelling
    // The whole entry is replaced, type included, so writing a string over a number turns the
    // value into a string.
    entry->second = std::move(value);
    return Status();
  });
}

}  // namespace

Status RegistryKey::writeDword(std::string_view valueName, uint32_t number) {
  RegistryValueEntry value;
  value.name = std::string(valueName);
  value.type = RegistryType::kDword;
  value.dword = number;
  return writeValue(fullName_, std::move(value));
}

Status RegistryKey::writeString(std::string_view valueName, std::u16string_view text) {
  RegistryValueEntry value;
  value.name = std::string(valueName);
  value.type = RegistryType::kString;
  value.bytes = utf8FromUtf16(text);
  return writeValue(fullName_, std::move(value));
}

Status RegistryKey::writeBinary(std::string_view valueName, std::string_view bytes) {
  RegistryValueEntry value;
  value.name = std::string(valueName);
  value.type = RegistryType::kBinary;
  value.bytes = std::string(bytes);
  return writeValue(fullName_, std::move(value));
}

Status RegistryKey::deleteValue(std::string_view valueName) {
  return changeRegistry([&](RegistryContent& content) {
    RegistryKeyEntry* key = content.find(fullName_);
    if (key == nullptr || key->values.erase(foldedName(valueName)) == 0) {
      return Status(Fault::kNotFound, "registry value " + fullName_ + "\\" + std::string(valueName) + " is absent");
    }
    return Status();
  });
}

// Removes the key and everything below it in one transaction; a root is refused before the lock is
// taken.
Status deleteRegistryKey(RegistryRoot root, std::string_view subKey) {
  const std::string name = fullKeyName(root, subKey);
  if (isRootName(name)) return Status(Fault::kInvalidArgument, "a registry root cannot be deleted");
  return changeRegistry([&](RegistryContent& content) {
    const std::string folded = foldedName(name);
    // The trailing backslash limits the match to keys below this one: deleting A takes A\B but
    // leaves AB.
    const std::string prefix = folded + "\\";
    // The key is erased apart from its children because they need not be neighbours in the map: "A
    // B" sorts between "A" and "A\B", as a space comes before a backslash.
    size_t removed = content.keys.erase(folded);
    // The names that share the prefix lie side by side in the ordered map, so the loop starts at
    // the first and stops at the first that differs.
    for (auto it = content.keys.lower_bound(prefix); it != content.keys.end() && it->first.starts_with(prefix);) {
      it = content.keys.erase(it);
      ++removed;
    }
    if (removed == 0) return Status(Fault::kNotFound, "registry key " + name + " does not exist");
    return Status();
  });
}

namespace testing {
// The hook applies to the whole process; passing null turns the stages back into no-ops.
void setRegistrySaveHook(RegistrySaveHook hook) { saveHook.store(hook); }
}  // namespace testing

}  // namespace platform
