#include "new_word_merge.h"

#include <filesystem>
#include <memory>

#include "chunk_store_platform_file.h"
#include "dictionary.h"
#include "file_set_paths.h"
#include "huffman_decoder.h"
#include "little_endian_fields.h"
#include "new_word_file.h"
#include "platform/code_page.h"
#include "platform/file.h"
#include "platform/file_replacement.h"
#include "record_reader.h"
#include "user_record_repair.h"
#include "user_record_store.h"

namespace lexcore {
namespace {

constexpr uint64_t kMaxUpdateData = 1u << 24;  // record offsets are 24 bits

// The staging files are replaced whole, so a merge killed while writing
// them leaves the files of the last merge, never half of this one's.
Status writeImage(DictionaryId set, FileKind kind, std::string_view image) {
  if (platform::replaceFileContent(fileSetPath(set, kind), image).ok()) return Status();
  return Status(Fault::kIo, "cannot write " + fileSetFileName(set, kind));
}

// Appends a plain record to the update set's data file; returns its entry.
Result<uint32_t> appendUpdateRecord(DictionaryId dict, const StagedRecord& record) {
  const DictionaryId set = withFileSet(dict, kUpdateSet);
  auto file = PlatformStoreFile::open(fileSetPath(set, FileKind::kData), platform::FileAccess::kOpenOrCreate);
  if (!file) return Status(Fault::kIo, "cannot open " + fileSetFileName(set, FileKind::kData));
  const auto end = file->size();
  if (!end) return Status(Fault::kIo, "cannot measure the update data");
  // Keeps the end of the file below 2^24 too, so the offset returned here and the body length both
  // fit in 24 bits and cannot spill into the top byte of the words they are packed into.
  if (*end + 4 + record.body.size() >= kMaxUpdateData)
    return Status(Fault::kTooLarge, "the update data would pass 16 MiB");
  std::string bytes;
  appendU32(bytes, (record.level << 24) | static_cast<uint32_t>(record.body.size()));
  bytes.append(record.body);
  if (!file->writeAt(*end, bytes.data(), bytes.size())) return Status(Fault::kIo, "cannot append");
  return (uint32_t{kUpdateSet} << 24) | static_cast<uint32_t>(*end);
}

// The merge edits the main index in memory and replaces the file every
// kWordsPerSave merged words, before a user word it replaced lets go of its
// record, and at the end: a merge killed part-way loses at most the words
// merged since the last save (their records are lost space in the update
// set; merging the file again adds them), never a word that was there.
class Merge {
 public:
  static constexpr uint32_t kWordsPerSave = 256;

  Merge(Dictionary& dict, const NewWordImage& image) : dict_(dict), image_(image), store_(dict) {}

  // Repairs what an interrupted update left, then takes the main index.
  Status begin() {
    if (Status s = repairUserWords(store_); !s.ok()) return s;
    if (Status s = repairMemos(store_); !s.ok()) return s;
    Result<IndexImage> main = store_.loadIndex(store_.mainSet());
    if (!main) return main.status();
    main_ = std::move(*main);
    return Status();
  }

  // Replaces the main index file with the words merged so far.
  bool save() {
    if (unsaved_ == 0) return true;
    unsaved_ = 0;
    return store_.saveIndex(store_.mainSet(), main_).ok();
  }

  // Merges staged entry i: true to go on with the next one.
  bool step(uint32_t i) {
    StagedRecord record;
    if (stagedRecordAt(image_, i, record) != NewWordFault::kNone) return false;
    if (record.level == 0) return false;
    const DecodingTables* tables = dict_.updateTables();
    if (!tables) return false;
    char headword[kHeadwordCapacity];
    const auto* body = reinterpret_cast<const unsigned char*>(record.body.data());
    if (!decodeHeadword(*tables, body, record.body.size(), headword, sizeof headword)) return false;
    Result<Location> at = store_.locateInImage(store_.mainSet(), main_, headword);
    if (!at) return false;
    if (!at->match) return addNew(record, at->position);
    const uint8_t set = fileSetOf(*at->match);
    if (set == kUserWordSet) return replaceUserWord(record, headword, at->position);
    if (set == kUpdateSet && recordLevel(store_.session(), dict_.id(), *at->match) >= record.level)
      return true;  // already merged at this level or higher
    return replaceEntry(record, at->position);
  }

  uint32_t merged() const { return merged_; }

 private:
  bool addNew(const StagedRecord& record, uint32_t position) {
    Result<uint32_t> entry = appendUpdateRecord(dict_.id(), record);
    if (!entry) return false;
    if (main_.insert(position, *entry, static_cast<uint32_t>(record.body.size())) != IndexFault::kNone) return false;
    return counted();
  }

  bool counted() {
    ++merged_;
    return ++unsaved_ < kWordsPerSave || save();
  }

  bool replaceEntry(const StagedRecord& record, uint32_t position) {
    Result<uint32_t> entry = appendUpdateRecord(dict_.id(), record);
    if (!entry) return false;
    main_.raiseLargest(static_cast<uint32_t>(record.body.size()));
    if (main_.overwrite(position, *entry) != IndexFault::kNone) return false;
    return counted();
  }

  // The user's text survives as the memo of the merged word; the user word
  // goes only once the main index names the merged record.
  bool replaceUserWord(const StagedRecord& record, const char* headword, uint32_t position) {
    Result<Location> user = store_.locateIn(store_.userSet(), headword);
    if (!user || !user->match) return false;
    Result<std::string> text = store_.readChunked(store_.userSet(), *user->match);
    if (!text || !store_.checkFreeable(store_.userSet(), *user->match).ok()) return false;
    Result<Location> memo = store_.locateIn(store_.memoSet(), headword);
    if (!memo) return false;
    if (!memo->match) {
      Result<uint32_t> written = store_.writeChunked(store_.memoSet(), *text);
      if (!written) return false;
      if (!store_.insertEntry(store_.memoSet(), memo->position, *written, static_cast<uint32_t>(text->size() + 1)).ok())
        return false;
    }
    if (!replaceEntry(record, position) || !save()) return false;
    if (!store_.removeEntry(store_.userSet(), user->position).ok()) return false;
    return store_.freeChunked(store_.userSet(), *user->match).ok();
  }

  Dictionary& dict_;
  const NewWordImage& image_;
  UserRecordStore store_;
  IndexImage main_;
  uint32_t merged_ = 0;
  uint32_t unsaved_ = 0;
};

}  // namespace

Result<uint32_t> mergeNewWordFile(const std::u16string& path) {
  const std::filesystem::path file_path(platform::utf8FromUtf16(path));
  auto bytes = platform::readWholeFile(file_path);
  if (!bytes) return Status(Fault::kNotFound, "cannot read the new-word file");
  NewWordImage image;
  if (auto f = parseNewWordFile(*bytes, image); f != NewWordFault::kNone)
    return Status(Fault::kDamaged, newWordFaultName(f));
  uint32_t count = 0;
  if (auto f = stagedCount(image, count); f != NewWordFault::kNone) return Status(Fault::kDamaged, newWordFaultName(f));

  auto dict = Dictionary::create(image.dictionary);
  if (!dict) return Status(Fault::kNoMemory, "dictionary handle");
  if (!dict->updateTables()) return Status(Fault::kNotFound, "the update set has no decoding tables");
  auto lock = UpdateLock::acquire(image.dictionary);
  if (!lock) return Status(Fault::kIo, "cannot lock the dictionary");

  const DictionaryId staging = withFileSet(image.dictionary, kStagingSet);
  for (FileKind kind : {FileKind::kIndex, FileKind::kData})
    platform::removeLeftoverReplacements(fileSetPath(staging, kind));  // of a merge killed there
  if (Status s = writeImage(staging, FileKind::kIndex, image.index); !s.ok()) return s;
  if (Status s = writeImage(staging, FileKind::kData, image.data); !s.ok()) return s;

  Merge merge(*dict, image);
  if (Status s = merge.begin(); !s.ok()) return s;
  for (uint32_t i = 0; i < count && merge.step(i); ++i) {
  }
  // Words merged before a failing one stay merged.
  if (!merge.save()) return Status(Fault::kIo, "cannot replace the main index");
  return merge.merged();
}

}  // namespace lexcore
