/*
 * Finds where a key belongs in a sorted index and turns that into an insertion position, a
 * positioned word handle or a yes/no answer. binarySearch does the probing for the others and
 * returns an index together with its headword, not a found flag, so callers compare that headword
 * again to judge the landing. searchWord falls back on nearestMatch, which searches a second time
 * with a shortened key. searchWord and wordExists check the key's length and normalise it first;
 * locate and binarySearch take it as given.
 */
#include "word_search.h"

#include <cstring>
#include <string>

namespace lexcore {

Result<uint32_t> binarySearch(FileSession& session, Dictionary& dict, DictionaryId fileSetId, const char* key,
                              char* headword) {
  Result<IndexReader> index = IndexReader::open(session, fileSetId);
  if (!index) return index.status();
  uint32_t n = index->count();
  if (n == 0) return Status(Fault::kNotFound, "index is empty");
  const Collation& collation = dict.collation();
  uint32_t lo = 0, hi = n - 1, mid = 0;
  while (lo <= hi) {
    mid = lo + (hi - lo) / 2;
    if (auto loaded = dict.loadHeadword(session, *index, mid, headword); !loaded) return loaded.status();
    int c = collation.compare(headword, key);
    if (c == 0) return mid;
    if (c < 0) {
      // The key sorts after the last word. Stopping here keeps lo below n, so the load after the
      // loop never asks for entry n.
      if (mid == n - 1) return mid;
      lo = mid + 1;
    } else {
      // hi is unsigned: at mid 0, mid - 1 would wrap to a huge value and the loop would go on.
      if (mid == 0) return 0u;
      hi = mid - 1;
    }
  }
  // headword holds the last word probed. With six words probed at 2, 4 and 3, the last smaller
  // than the key, lo ends at 4 and its word must be loaded to agree with the result.
  if (lo != mid) {
    if (auto loaded = dict.loadHeadword(session, *index, lo, headword); !loaded) return loaded.status();
  }
  return lo;
}

Result<Location> locate(FileSession& session, Dictionary& dict, DictionaryId fileSetId, const char* key) {
  Result<IndexReader> index = IndexReader::open(session, fileSetId);
  if (!index) return index.status();
  // binarySearch fails on an empty index, but for an insertion this is a valid answer: position 0,
  // no match.
  if (index->count() == 0) return Location{};
  char headword[kHeadwordCapacity];
  Result<uint32_t> p = binarySearch(session, dict, fileSetId, key, headword);
  if (!p) return p.status();
  int c = dict.collation().compare(key, headword);
  if (c == 0) {
    Result<uint32_t> entry = index->entry(*p);
    if (!entry) return entry.status();
    return Location{*p, *entry};
  }
  // The key is greater only when the search stopped at the last word; the position is then the
  // entry count, an append.
  return Location{c > 0 ? *p + 1 : *p, std::nullopt};
}

namespace {

// The nearest-match walk for a key that is not in the index: the earliest
// word sharing the longest prefix with the key, preferring a longer
// exact-character prefix, then a longer case-exact one.
Result<uint32_t> nearestMatch(FileSession& session, Dictionary& dict, const IndexReader& index, const std::string& key,
                              uint32_t p, const char* atP) {
  const Collation& collation = dict.collation();
  // In sorted order the longest shared prefix is found beside the key's place, so the words at p
  // and p - 1 are enough to measure it.
  uint32_t longest = collation.similarity(atP, key.c_str());
  if (p > 0) {
    char before[kHeadwordCapacity];
    if (auto loaded = dict.loadHeadword(session, index, p - 1, before); !loaded) return loaded.status();
    longest = std::max(longest, collation.similarity(before, key.c_str()));
  }
  uint32_t n = collation.prefixBytes(key.c_str(), longest);
  if (n == 0) return Status(Fault::kNotFound, "no word shares a prefix with the key");
  std::string prefix = key.substr(0, n);
  char word[kHeadwordCapacity];
  Result<uint32_t> q = binarySearch(session, dict, index.fileSetId(), prefix.c_str(), word);
  if (!q) return q.status();
  uint32_t best = *q;
  uint32_t a0 = collation.similarity(word, prefix.c_str());
  uint32_t b0 = collation.similarityAll(word, prefix.c_str());
  uint32_t c0 = collation.similarityCased(word, prefix.c_str());
  // Visits q - 1 down to 0, and nothing when q is 0.
  for (uint32_t i = *q; i-- > 0;) {
    if (auto loaded = dict.loadHeadword(session, index, i, word); !loaded) return loaded.status();
    uint32_t a = collation.similarity(word, prefix.c_str());
    if (a < a0) break;
    // A better score on an earlier criterion resets the later ones, which must describe the new
    // best word.
    if (a > a0) {
      best = i, a0 = a;
      b0 = collation.similarityAll(word, prefix.c_str());
      c0 = collation.similarityCased(word, prefix.c_str());
      continue;
    }
    uint32_t b = collation.similarityAll(word, prefix.c_str());
    if (b > b0) {
      best = i, b0 = b;
      c0 = collation.similarityCased(word, prefix.c_str());
      continue;
    }
    if (b < b0) continue;
    uint32_t c = collation.similarityCased(word, prefix.c_str());
    if (c > c0) {
      best = i, c0 = c;
    } else if (c == c0) {
      // A full tie goes to the earlier word.
      best = i;
      if (collation.identical(word, prefix.c_str()) == kWholeMatch) break;
    }
  }
  return best;
}

// Measures the raw key, so surrounding blanks count towards the limit.
bool keyFits(const char* key) { return key != nullptr && std::strlen(key) < kHeadwordCapacity; }

}  // namespace

Status searchWord(FileSession& session, WordHandle& word, const char* key) {
  if (!keyFits(key)) return Status(Fault::kRejected, "key of 128 bytes or more");
  Dictionary& dict = word.dict();
  std::string normalised;
  if (!dict.collation().normalise(key, &normalised)) return Status(Fault::kRejected, "key rejected");
  Result<IndexReader> index = IndexReader::open(session, dict.id());
  if (!index) return index.status();
  char headword[kHeadwordCapacity];
  Result<uint32_t> p = binarySearch(session, dict, dict.id(), normalised.c_str(), headword);
  if (!p) return p.status();
  uint32_t landed = *p;
  // Words can compare equal in the collation yet differ in characters, so compare() returning 0
  // does not settle it.
  if (dict.collation().identical(headword, normalised.c_str()) != kWholeMatch) {
    Result<uint32_t> nearest = nearestMatch(session, dict, *index, normalised, *p, headword);
    if (!nearest) return nearest.status();
    landed = *nearest;
  }
  return word.loadWordAt(session, landed);
}

bool wordExists(Dictionary& dict, const char* key) {
  if (!keyFits(key)) return false;
  std::string normalised;
  if (!dict.collation().normalise(key, &normalised)) return false;
  FileSession session(&dict.keptFiles());
  char headword[kHeadwordCapacity];
  if (!binarySearch(session, dict, dict.id(), normalised.c_str(), headword)) return false;
  size_t n = normalised.size();
  // Byte-exact, so "Banana" does not find "banana". Equality over n bytes also guarantees that
  // headword[n] lies within the string.
  if (std::strncmp(headword, normalised.c_str(), n) != 0) return false;
  if (headword[n] == '\0') return true;
  if (headword[n] != '@') return false;
  for (const char* s = headword + n + 1; *s; ++s) {
    if (!isAsciiDigit(static_cast<unsigned char>(*s))) return false;
  }
  return true;
}

}  // namespace lexcore
