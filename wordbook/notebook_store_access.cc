#include "notebook_store_access.h"

namespace wordbook {

bool NotebookStoreAccess::save() {
  const quibo::NotebookSaveResult result = store_.Save();
  if (const char* failure = quibo::notebookSaveFailureText(result)) {
    if (report_) report_(failure);
    return false;
  }
  return result == quibo::NotebookSaveResult::kSaved;
}

std::vector<NotebookWord> NotebookStoreAccess::listWords() {
  std::vector<NotebookWord> words;
  for (const quibo::NotebookRecord& record : store_.records()) {
    words.push_back({std::string(record.word()), {record.Passed != 0, record.CorrectCount}});
    // The list marks every record it shows; nothing reads the mark.
    store_.updateWord(record.word(), [](quibo::NotebookRecord& stored) { stored.Listed = 1; });
  }
  return words;
}

bool NotebookStoreAccess::changeProgress(std::string_view word,
                                         const std::function<ProgressChange(WordProgress&)>& change) {
  ProgressChange outcome = ProgressChange::kKeep;
  const bool found = store_.updateWord(word, [&](quibo::NotebookRecord& record) {
    WordProgress progress{record.Passed != 0, record.CorrectCount};
    outcome = change(progress);
    if (outcome == ProgressChange::kKeep) return;
    record.Passed = progress.passed ? 1 : 0;
    record.CorrectCount = progress.correctCount;
  });
  // The record goes after its last progress was kept, by word again: the
  // store takes no other operation inside a change.
  if (found && outcome == ProgressChange::kDelete) store_.deleteWord(word);
  return found;
}

void NotebookStoreAccess::deleteAll() {
  while (store_.isOpen() && store_.DeleteRecord(0)) {
  }
}

}  // namespace wordbook
