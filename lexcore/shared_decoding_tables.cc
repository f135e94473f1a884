/*
 * Loads decoding tables and lets callers whose files hold identical bytes share one parsed copy.
 * The file is read on each call and its bytes are the key, so a rewritten file gets new tables and
 * equal files at different paths share theirs.
 */
#include "shared_decoding_tables.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace lexcore {

namespace {

// The sets of a few dictionaries (a main and an update set each).
constexpr size_t kKeptSets = 8;

struct KeptSet {
  std::vector<unsigned char> bytes;
  std::shared_ptr<const DecodingTables> tables;
};

class SharedTables {
 public:
  // The lock covers parsing too, so two threads bringing the same bytes do not both parse them.
  // Bytes that fail to parse are not kept.
  Result<std::shared_ptr<const DecodingTables>> find(std::vector<unsigned char> bytes) {
    std::lock_guard<std::mutex> hold(mutex_);
    auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const KeptSet& set) { return set.bytes == bytes; });
    if (kept != kept_.end()) {
      // Most recent last.
      std::rotate(kept, kept + 1, kept_.end());
      return kept_.back().tables;
    }
    Result<std::unique_ptr<DecodingTables>> parsed = DecodingTables::parse(bytes.data(), bytes.size());
    if (!parsed) return parsed.status();
    std::shared_ptr<const DecodingTables> tables(std::move(parsed).value());
    // Drops the least recently used set; callers still holding its tables keep them alive through
    // their shared pointers.
    if (kept_.size() >= kKeptSets) kept_.erase(kept_.begin());
    kept_.push_back({std::move(bytes), tables});
    return tables;
  }

 private:
  std::mutex mutex_;
  std::vector<KeptSet> kept_;  // least recently used first
};

SharedTables& sharedTables() {
  static auto* shared = new SharedTables;  // never destroyed: handles may outlive static destruction
  return *shared;
}

}  // namespace

Result<std::shared_ptr<const DecodingTables>> loadSharedDecodingTables(const std::filesystem::path& path) {
  Result<std::vector<unsigned char>> bytes = DecodingTables::readFileBytes(path);
  if (!bytes) return bytes.status();
  return sharedTables().find(std::move(bytes).value());
}

Result<std::shared_ptr<const DecodingTables>> loadSharedDecodingTables(const ReadFile& file) {
  Result<std::vector<unsigned char>> bytes = DecodingTables::readFileBytes(file);
  if (!bytes) return bytes.status();
  return sharedTables().find(std::move(bytes).value());
}

}  // namespace lexcore
