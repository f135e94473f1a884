#include "user_record_repair.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "file_set_paths.h"
#include "platform/file_replacement.h"
#include "plain_record_text.h"
#include "read_file.h"
#include "user_record_store.h"

namespace lexcore {
namespace {

// Removes every entry whose value stood earlier in the index; true when any went.
bool dropRepeatedEntries(IndexImage& index) {
  std::unordered_set<uint32_t> seen;
  bool dropped = false;
  for (uint32_t i = 0; i < index.count();) {
    if (seen.insert(index.entry(i)).second) {
      ++i;
    } else {
      index.remove(i);
      dropped = true;
    }
  }
  return dropped;
}

class UserWordRepair {
 public:
  explicit UserWordRepair(UserRecordStore& store) : store_(store) {}

  Status run() {
    Result<IndexImage> main = store_.loadIndex(store_.mainSet());
    Result<IndexImage> user = store_.loadIndex(store_.userSet());
    if (!main || !user) return Status();  // the update itself reports missing files
    main_ = std::move(*main);
    user_ = std::move(*user);
    bool userChanged = dropRepeatedEntries(user_);
    for (uint32_t i = 0; i < user_.count(); ++i) userEntries_.insert(user_.entry(i));
    bool mainChanged = false;
    if (scanMain()) {
      Result<bool> repaired = repairMainEntries();
      if (!repaired) return repaired.status();
      mainChanged = *repaired;
    }
    for (uint32_t i = 0; i < user_.count();) {
      Result<bool> removed = enterMissingUserWord(i, mainChanged);
      if (!removed) return removed.status();
      userChanged |= *removed;
      if (!*removed) ++i;
    }
    if (mainChanged)
      if (Status s = store_.saveIndex(store_.mainSet(), main_); !s.ok()) return s;
    if (userChanged)
      if (Status s = store_.saveIndex(store_.userSet(), user_); !s.ok()) return s;
    return Status();
  }

 private:
  // One pass over the main index: notes its user-word entries, and whether
  // anything needs the slower repairs below (an entry next to an equal one,
  // a user-word entry named twice or not named by the user-word index).
  bool scanMain() {
    bool damaged = false;
    uint32_t previous = 0;
    const uint32_t n = main_.count();
    const unsigned char* entries = main_.entryBytes();  // a tight loop: 500 000 entries
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t entry = loadU32(entries + 4 * size_t{i});
      if (i > 0 && entry == previous) damaged = true;
      previous = entry;
      if (fileSetOf(entry) != kUserWordSet) continue;
      if (!mainEntries_.insert(entry).second || !userEntries_.count(entry)) damaged = true;
    }
    mainEntriesKnown_ = !damaged;
    if (damaged) mainEntries_.clear();
    return damaged;
  }

  // The slower repairs of the main index; true when it changed.
  Result<bool> repairMainEntries() {
    bool changed = dropAdjacentRepeats();
    Result<bool> copies = keepPlacedCopies();
    if (!copies) return copies.status();
    changed |= *copies;
    changed |= dropUnnamedUserEntries();
    return changed;
  }

  // Entries of every set next to an equal one: what an in-place shift cut
  // short leaves.
  bool dropAdjacentRepeats() {
    bool dropped = false;
    for (uint32_t i = 1; i < main_.count();) {
      if (main_.entry(i) == main_.entry(i - 1)) {
        main_.remove(i);
        dropped = true;
      } else {
        ++i;
      }
    }
    return dropped;
  }

  // Where each user-word record stands in the main index.
  std::map<uint32_t, std::vector<uint32_t>> userPositions() const {
    std::map<uint32_t, std::vector<uint32_t>> at;
    for (uint32_t i = 0; i < main_.count(); ++i)
      if (fileSetOf(main_.entry(i)) == kUserWordSet) at[main_.entry(i)].push_back(i);
    return at;
  }

  // A user-word record named twice (a stale copy left by an older writer
  // that a later add reused): only the copy between its neighbours stays.
  Result<bool> keepPlacedCopies() {
    std::vector<uint32_t> drop;
    for (const auto& [entry, positions] : userPositions()) {
      if (positions.size() < 2) continue;
      std::string key;
      if (Status s = headwordOf(entry, key); !s.ok()) {
        drop.insert(drop.end(), positions.begin() + 1, positions.end());
        continue;
      }
      uint32_t keep = positions.front();
      for (uint32_t p : positions) {
        Result<bool> placed = sortsAt(p, key);
        if (!placed) return placed.status();
        if (*placed) {
          keep = p;
          break;
        }
      }
      for (uint32_t p : positions)
        if (p != keep) drop.push_back(p);
    }
    std::sort(drop.rbegin(), drop.rend());
    for (uint32_t p : drop) main_.remove(p);
    return !drop.empty();
  }

  // Whether `key` at main position p sorts between its neighbours.
  Result<bool> sortsAt(uint32_t p, const std::string& key) {
    const Collation& collation = store_.dictionary().collation();
    std::string other;
    if (p > 0) {
      if (Status s = headwordOf(main_.entry(p - 1), other); !s.ok()) return s;
      if (collation.compare(other.c_str(), key.c_str()) > 0) return false;
    }
    if (p + 1 < main_.count()) {
      if (Status s = headwordOf(main_.entry(p + 1), other); !s.ok()) return s;
      if (collation.compare(key.c_str(), other.c_str()) > 0) return false;
    }
    return true;
  }

  bool dropUnnamedUserEntries() {
    bool dropped = false;
    for (uint32_t i = main_.count(); i-- > 0;) {
      const uint32_t entry = main_.entry(i);
      if (fileSetOf(entry) == kUserWordSet && !userEntries_.count(entry)) {
        main_.remove(i);
        dropped = true;
      }
    }
    return dropped;
  }

  // User-word entry i, when the main index lacks it: entered there, or
  // removed from the user-word index (true) when the word is a dictionary
  // word by now or its record cannot be read.
  Result<bool> enterMissingUserWord(uint32_t i, bool& mainChanged) {
    const uint32_t entry = user_.entry(i);
    if (mainEntries().count(entry)) return false;
    std::string key;
    if (Status s = headwordOf(entry, key); !s.ok()) {
      user_.remove(i);
      return true;
    }
    Result<Location> place = store_.locateInImage(store_.mainSet(), main_, key);
    if (!place) return place.status();
    if (place->match) {
      user_.remove(i);
      return true;
    }
    // The size is not known without the record; the user-word index's
    // largest length covers it.
    main_.insert(place->position, entry, user_.largest());
    mainEntries_.insert(entry);
    mainChanged = true;
    return false;
  }

  const std::unordered_set<uint32_t>& mainEntries() {
    if (!mainEntriesKnown_) {
      for (uint32_t i = 0; i < main_.count(); ++i)
        if (fileSetOf(main_.entry(i)) == kUserWordSet) mainEntries_.insert(main_.entry(i));
      mainEntriesKnown_ = true;
    }
    return mainEntries_;
  }

  Status headwordOf(uint32_t entry, std::string& out) { return store_.headwordOfEntry(store_.mainSet(), entry, out); }

  UserRecordStore& store_;
  IndexImage main_, user_;
  std::unordered_set<uint32_t> userEntries_;
  std::unordered_set<uint32_t> mainEntries_;
  bool mainEntriesKnown_ = false;
};

void clearLeftovers(DictionaryId set) { platform::removeLeftoverReplacements(fileSetPath(set, FileKind::kIndex)); }

}  // namespace

Status repairUserWords(UserRecordStore& store) {
  clearLeftovers(store.mainSet());
  clearLeftovers(store.userSet());
  return UserWordRepair(store).run();
}

Status repairMemos(UserRecordStore& store) {
  clearLeftovers(store.memoSet());
  Result<IndexImage> memo = store.loadIndex(store.memoSet());
  if (!memo) return Status();
  if (!dropRepeatedEntries(*memo)) return Status();
  return store.saveIndex(store.memoSet(), *memo);
}

}  // namespace lexcore
