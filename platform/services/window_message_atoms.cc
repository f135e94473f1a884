#include "platform/window_message_atoms.h"

#include <unistd.h>

#include <map>
#include <string>

#include "platform/file.h"
#include "platform/file_lock.h"
#include "runtime_object.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string folded(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The complete lines of the table; a line cut short by a writer that died is
// not part of it (its writer never handed out the number).
std::map<std::string, uint32_t> parseTable(const std::string& text, size_t& completeBytes) {
  std::map<std::string, uint32_t> numbers;
  size_t at = 0;
  uint32_t index = 0;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    numbers.emplace(folded(std::string_view(text).substr(at, end - at)), kFirstRegisteredMessage + index++);
  }
  completeBytes = at;
  return numbers;
}

Result<uint32_t> lookUpOrAdd(const fs::path& tablePath, const std::string& name) {
  Result<FileLock> lock = FileLock::acquire(tablePath);
  if (!lock.ok()) return lock.status();
  // Refuse a planted link before writing through the name; the private
  // folder keeps anyone from swapping the name between the two opens.
  Result<int> checked = internal::openRuntimeFile(tablePath);
  if (!checked.ok()) return checked.status();
  ::close(*checked);
  Result<File> table = File::open(tablePath, FileAccess::kOpenOrCreate);
  if (!table.ok()) return table.status();
  Result<std::string> text = readWholeFile(tablePath);
  if (!text.ok()) return text.status();
  size_t completeBytes = 0;
  std::map<std::string, uint32_t> numbers = parseTable(*text, completeBytes);
  if (auto found = numbers.find(folded(name)); found != numbers.end()) return found->second;
  const uint64_t next = kFirstRegisteredMessage + numbers.size();
  if (next > kLastRegisteredMessage) return Status(Fault::kFull, "no registered message numbers left");
  const std::string line = name + "\n";
  if (Status status = table->writeAt(completeBytes, line.data(), line.size()); !status.ok()) return status;
  if (Status status = table->truncate(completeBytes + line.size()); !status.ok()) return status;
  return static_cast<uint32_t>(next);
}

}  // namespace

Result<uint32_t> registerWindowMessage(std::string_view name) {
  if (name.empty() || name.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos) {
    return Status(Fault::kInvalidArgument, "not a message name");
  }
  Result<fs::path> tablePath = internal::runtimeObjectPath("atoms", "window-messages");
  if (!tablePath.ok()) return tablePath.status();
  // No per-process cache: the table lives in a folder that may be emptied
  // (a new session), and programs register only a few names at start.
  Result<uint32_t> number = lookUpOrAdd(*tablePath, std::string(name));
  return number;
}

}  // namespace platform
