// The dictionary handle (HDICT): one file set of one dictionary, with the
// decoding tables of its main and update sets and a scratch buffer for the
// records that search and word lists read. The files it reads stay open
// between calls (KeptFiles), checked against their paths at each call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "collation.h"
#include "dictionary_id.h"
#include "huffman_decoder.h"
#include "index_file.h"
#include "kept_files.h"
#include "read_file.h"
#include "status.h"

namespace lexcore {

constexpr size_t kScratchSize = 500;  // raw records read by search
constexpr size_t kHeadwordCapacity = 128;

class Dictionary {
 public:
  // Loads the main and update tables unless `id` is a chunked set; a table
  // file that cannot be read leaves that set undecodable. Null only when
  // memory runs out.
  static std::unique_ptr<Dictionary> create(DictionaryId id);

  DictionaryId id() const { return id_; }
  const Collation& collation() const { return *collation_; }
  const DecodingTables* mainTables() const { return mainTables_.get(); }
  const DecodingTables* updateTables() const { return updateTables_.get(); }
  // The tables a plain record of `recordId` is coded with; null when that
  // set's table file was missing.
  const DecodingTables* tablesFor(DictionaryId recordId) const;
  unsigned char* scratch() { return scratch_.get(); }
  // The files of this handle's reads; one call's FileSession borrows them.
  KeptFiles& keptFiles() { return keptFiles_; }

  // The headword of a record of `recordId` already read into record[0..length):
  // the plain rule for chunked sets, Huffman decoding otherwise.
  Result<size_t> headwordOf(DictionaryId recordId, const unsigned char* record, size_t length, char* out,
                            size_t capacity) const;

  // Reads entry i of `index` and the headword of its record (through the
  // scratch buffer, 500 bytes) into out (kHeadwordCapacity bytes).
  Result<size_t> loadHeadword(FileSession& session, const IndexReader& index, uint32_t i, char* out);

  // Entry count of this set's index; 0 when it cannot be read.
  uint32_t wordCount();

  // The word list of dicGetWordList; returns the number of words written.
  uint32_t writeWordList(uint32_t first, uint32_t count, char* out, uint32_t outSize);

 private:
  Dictionary(DictionaryId id, std::unique_ptr<unsigned char[]> scratch);

  DictionaryId id_;
  const Collation* collation_;
  std::unique_ptr<unsigned char[]> scratch_;
  std::shared_ptr<const DecodingTables> mainTables_;  // shared_decoding_tables.h
  std::shared_ptr<const DecodingTables> updateTables_;
  KeptFiles keptFiles_;
};

}  // namespace lexcore
