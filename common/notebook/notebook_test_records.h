#pragma once
// Test helpers for the notebook: records made from words, and the check that
// a block keeps every promise the store and the file reader make.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/notebook_record.h"

namespace quibo::testing {

inline NotebookRecord makeRecord(std::string_view word, uint16_t age, uint8_t correct = 0, uint8_t passed = 0) {
  NotebookRecord record;
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  std::memcpy(record.Word, word.data(), std::min(word.size(), sizeof record.Word));
  record.Age = age;
  record.CorrectCount = correct;
  record.Passed = passed;
  return record;
}

inline std::string fileBytes(const std::vector<NotebookRecord>& records) {
  return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(NotebookRecord));
}

// What is wrong with the first `count` records of `block` (100 records), or
// "" when nothing is: words present, terminated, cut on a character boundary,
// sorted and distinct; Ages a permutation; flags 0 or 1; unused records zero.
inline std::string blockProblem(const NotebookRecord* block, size_t count, uint32_t codePage) {
  if (count > kNotebookCapacity) return "more than 100 records";
  std::vector<bool> ageSeen(count, false);
  for (size_t i = 0; i < count; ++i) {
    const NotebookRecord& record = block[i];
    const std::string_view word = record.word();
    const std::string at = "record " + std::to_string(i) + ": ";
    if (word.empty()) return at + "empty word";
    if (word.size() > kNotebookWordTextLimit) return at + "word not terminated";
    if (cutNotebookWord(word, codePage) != word) return at + "word not cut on a character boundary";
    for (size_t b = word.size(); b < kNotebookWordBytes; ++b) {
      if (record.Word[b] != 0) return at + "bytes after the word";
    }
    if (i > 0 && compareNotebookWords(block[i - 1].word(), word) >= 0) return at + "out of order or a copy";
    if (record.Age >= count || ageSeen[record.Age]) return at + "Ages are not a permutation";
    ageSeen[record.Age] = true;
    if (record.Passed > 1 || record.Listed > 1) return at + "flag not 0 or 1";
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(block + count);
  for (size_t b = 0; b < (kNotebookCapacity - count) * kNotebookRecordBytes; ++b) {
    if (bytes[b] != 0) return "an unused record is not zero";
  }
  return "";
}

}  // namespace quibo::testing
