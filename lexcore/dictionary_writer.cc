/*
 * Compiles entries into the three files of a main set in memory, then writes them out. Each entry
 * is checked before sorting, the sorted headwords must rise strictly, and symbol counts over the
 * whole text give the three Huffman codes that encode every record. Record offsets collected
 * during encoding become the index, and the result is decoded again before it is returned.
 * Problems with the entries go to the caller's list, and a failed compile writes no file.
 */
#include "dictionary_writer.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <system_error>

#include "collation.h"
#include "file_set_paths.h"
#include "huffman_decoder.h"
#include "huffman_encoder.h"
#include "read_file.h"
#include "record_encoder.h"

namespace lexcore {
namespace {

constexpr size_t kMaxDataFileSize = size_t{1} << 24;  // record offsets have 24 bits

// The languages whose character rules code the headword and the lines.
struct TextLanguages {
  uint8_t headword;
  uint8_t lines;
  // For 0x00010301 the headword is English (byte 0 is 1) and, with textLanguage 0, the lines are
  // Big5 (byte 1 is 3).
  TextLanguages(DictionaryId id, MainSetOptions options)
      : headword(headwordLanguage(id)),
        lines(options.textLanguage != 0 ? options.textLanguage : explanationLanguage(id)) {}
};

// Splits the stored text into runs of one language each. Joined together, the runs must equal
// storedText(), because verify() compares the decoded record with that. Checking, counting and
// encoding all use these same runs, so the codes are built from exactly the text they later
// encode.
std::vector<TextSegment> segmentsOf(const SourceEntry& entry, TextLanguages languages) {
  static constexpr std::string_view kLineFeed = "\n";
  std::vector<TextSegment> segments;
  segments.push_back({entry.headword, languages.headword});
  segments.push_back({kLineFeed, kEnglish});
  for (size_t i = 0; i < entry.lines.size(); ++i) {
    if (i > 0) segments.push_back({kLineFeed, kEnglish});
    segments.push_back({entry.lines[i], languages.lines});
  }
  return segments;
}

std::string at(const SourceEntry& entry) { return "line " + std::to_string(entry.line) + ": "; }

// Stops at an entry's first problem, so an entry adds at most one message here while the caller
// still goes through all entries.
void checkEntry(const SourceEntry& entry, TextLanguages languages, const Collation& collation,
                std::vector<std::string>* problems) {
  if (entry.headword.empty()) return problems->push_back(at(entry) + "empty headword");
  if (entry.headword.size() > kMaxKeyLength) {
    return problems->push_back(at(entry) + "headword longer than 127 bytes");
  }
  // The length 3 is given because a plain C string would end at the zero byte and leave it out of
  // the search. Later steps pass the headword as c_str(), which a zero byte inside would cut
  // short.
  if (entry.headword.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    return problems->push_back(at(entry) + "headword holds a line break or a byte 0");
  }
  std::string key;
  // Only acceptance matters here; the normalised key is dropped and the headword is stored as
  // given.
  if (!collation.normalise(entry.headword.c_str(), &key)) {
    return problems->push_back(at(entry) + "headword '" + entry.headword +
                               "' is not accepted as a search key of its language");
  }
  for (const std::string& line : entry.lines) {
    // Lines are joined by LF, so a line feed inside one would read back as two lines.
    if (line.find('\n') != std::string::npos) return problems->push_back(at(entry) + "line holds a line feed");
  }
  if (std::string why = storageProblem(segmentsOf(entry, languages)); !why.empty()) {
    problems->push_back(at(entry) + "entry '" + entry.headword + "' " + why);
  }
}

void putU32(std::vector<unsigned char>& out, uint32_t value) {
  // Low byte first: 0x01000014 is written as 14 00 00 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Decodes every record again: what is written must read back as its text.
Status verify(const CompiledSet& set, const std::vector<const SourceEntry*>& sorted,
              const std::vector<uint32_t>& offsets) {
  // Parses the finished table bytes instead of using the codes in memory, so the table file itself
  // is tested too.
  Result<std::unique_ptr<DecodingTables>> tables = DecodingTables::parse(set.tables.data(), set.tables.size());
  if (!tables) return tables.status();
  std::string decoded;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const unsigned char* record = set.data.data() + offsets[i];
    // The top byte of the header is the entry's level and must be masked off to get the body
    // length.
    size_t length = loadU32(record) & 0x00FFFFFFu;
    std::string expected = storedText(*sorted[i]);
    decoded.assign(expected.size() + 2, '\0');
    Result<size_t> got = decodeContent(**tables, record + 4, length, decoded.data(), decoded.size());
    if (!got || decoded.compare(0, *got, expected) != 0 || *got != expected.size()) {
      return Status(Fault::kDamaged,
                    at(*sorted[i]) + "entry '" + sorted[i]->headword + "' does not decode back to its text");
    }
  }
  return Status();
}

// Puts the bytes in a ".part" file beside the target and renames it, so a failed write leaves the
// old target untouched.
Status writeFileReplacing(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the stream is tested afterwards to catch errors that show up
    // only then.
    out.close();
    if (!out) return Status(Fault::kIo, "cannot write " + temporary.string());
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) return Status(Fault::kIo, "cannot rename " + temporary.string() + ": " + error.message());
  return Status();
}

Status createIfAbsent(const std::filesystem::path& path, size_t zeroBytes) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) return Status();
  return writeFileReplacing(path, std::vector<unsigned char>(zeroBytes, 0));
}

}  // namespace

std::string storedText(const SourceEntry& entry) {
  std::string text = entry.headword + "\n";
  for (size_t i = 0; i < entry.lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += entry.lines[i];
  }
  return text;
}

Result<CompiledSet> compileMainSet(DictionaryId id, std::vector<SourceEntry> entries,
                                   std::vector<std::string>* problems, MainSetOptions options) {
  // The list may already hold messages from the caller, so failure is judged by its growth, not by
  // whether it is empty.
  size_t problemsBefore = problems->size();
  if (fileSetOf(id) != kMainSet) {
    problems->push_back("the dictionary identifier must name a main set (top byte 0)");
    return Status(Fault::kInvalid, problems->back());
  }
  const Collation& collation = collationFor(headwordLanguage(id));
  const TextLanguages languages(id, options);
  for (const SourceEntry& entry : entries) checkEntry(entry, languages, collation, problems);
  if (problems->size() > problemsBefore) return Status(Fault::kInvalid, problems->front());

  // Sorts pointers rather than entries; they point into the by-value parameter, which must not
  // change size from here on.
  std::vector<const SourceEntry*> sorted(entries.size());
  std::transform(entries.begin(), entries.end(), sorted.begin(), [](const SourceEntry& e) { return &e; });
  // Equal headwords keep their source order, so a duplicate is reported at the later entry and
  // refers back to the earlier one.
  std::stable_sort(sorted.begin(), sorted.end(), [&collation](const SourceEntry* a, const SourceEntry* b) {
    return collation.compare(a->headword.c_str(), b->headword.c_str()) < 0;
  });
  // After sorting, equal keys are neighbours, so comparing pairs is enough to find duplicates. A
  // pair still in falling order means the collation gives these headwords no consistent order, so
  // the index could not be in order either.
  for (size_t i = 1; i < sorted.size(); ++i) {
    int order = collation.compare(sorted[i - 1]->headword.c_str(), sorted[i]->headword.c_str());
    if (order == 0) {
      problems->push_back(at(*sorted[i]) + "headword '" + sorted[i]->headword + "' duplicates line " +
                          std::to_string(sorted[i - 1]->line) + " '" + sorted[i - 1]->headword + "'");
    } else if (order > 0) {
      problems->push_back(at(*sorted[i]) + "headword '" + sorted[i]->headword + "' has no consistent place beside '" +
                          sorted[i - 1]->headword + "'");
    }
  }
  if (problems->size() > problemsBefore) return Status(Fault::kInvalid, problems->front());

  TableCounts counts;
  for (const SourceEntry* entry : sorted) counts.add(segmentsOf(*entry, languages));
  HuffmanCode single = HuffmanCode::build(counts.single);
  HuffmanCode lead = HuffmanCode::build(counts.lead);
  HuffmanCode trail = HuffmanCode::build(counts.trail);

  CompiledSet set;
  set.tables = decodingTableFile(single, lead, trail);
  set.entryCount = static_cast<uint32_t>(sorted.size());
  std::vector<uint32_t> offsets;
  offsets.reserve(sorted.size());
  uint32_t largest = 0;
  for (const SourceEntry* entry : sorted) {
    std::vector<unsigned char> body = encodeText(segmentsOf(*entry, languages), single, lead, trail);
    // Tested before the record is added. As the 4-byte header must fit below 2^24 too, every
    // stored offset fits in 24 bits.
    if (set.data.size() + 4 + body.size() > kMaxDataFileSize) {
      problems->push_back(at(*entry) + "the data file would pass 16 MiB, the reach of a record offset");
      return Status(Fault::kTooLarge, problems->back());
    }
    // The offset is where the header starts. Bodies of 10 and 20 bytes get offsets 0 and 14, and
    // the data file ends at 38.
    offsets.push_back(static_cast<uint32_t>(set.data.size()));
    putU32(set.data, (uint32_t{entry->level} << 24) | static_cast<uint32_t>(body.size()));
    set.data.insert(set.data.end(), body.begin(), body.end());
    // Counts the body without its 4-byte header, as the length in the header does.
    largest = std::max(largest, static_cast<uint32_t>(body.size()));
  }
  // The index is the count, the largest body length and one 32-bit entry per record in sorted
  // order: 3 records make 8 + 12 = 20 bytes.
  putU32(set.index, set.entryCount);
  putU32(set.index, largest);
  for (uint32_t offset : offsets) putU32(set.index, offset);  // file-set byte 0x00

  if (Status checked = verify(set, sorted, offsets); !checked.ok()) {
    problems->push_back(checked.message());
    return checked;
  }
  return set;
}

Status writeMainSet(const std::filesystem::path& folder, DictionaryId id, const CompiledSet& set) {
  DictionaryId main = withFileSet(id, kMainSet);
  // The index goes last, so in a new folder a failure part way leaves no index naming records that
  // were not written.
  if (Status s = writeFileReplacing(folder / fileSetFileName(main, FileKind::kTables), set.tables); !s.ok()) return s;
  if (Status s = writeFileReplacing(folder / fileSetFileName(main, FileKind::kData), set.data); !s.ok()) return s;
  return writeFileReplacing(folder / fileSetFileName(main, FileKind::kIndex), set.index);
}

Status createEmptyUserSets(const std::filesystem::path& folder, DictionaryId id) {
  for (uint8_t set : {kUserWordSet, kMemoSet}) {
    DictionaryId setId = withFileSet(id, set);
    // Eight zero bytes are an index header with count 0 and largest length 0, a valid empty set.
    if (Status s = createIfAbsent(folder / fileSetFileName(setId, FileKind::kIndex), 8); !s.ok()) return s;
    if (Status s = createIfAbsent(folder / fileSetFileName(setId, FileKind::kData), 4); !s.ok()) return s;
  }
  return Status();
}

Status writeDictionary(const std::filesystem::path& folder, DictionaryId id, std::vector<SourceEntry> entries,
                       std::vector<std::string>* problems, MainSetOptions options) {
  // Nothing in the folder is touched until the whole set has compiled and decoded back correctly.
  Result<CompiledSet> set = compileMainSet(id, std::move(entries), problems, options);
  if (!set) return set.status();
  if (Status s = writeMainSet(folder, id, *set); !s.ok()) return s;
  return createEmptyUserSets(folder, id);
}

}  // namespace lexcore
