/*
 * Builds the rows of a view and the quiz candidates from the notebook in one pass, and turns
 * passed words back into words to learn. Progress changes go through the store's changeProgress,
 * whose callback decides whether anything is written.
 */
#include "word_listing.h"

#include "dictionary_text.h"
#include "platform/code_page.h"

namespace wordbook {

Listing listNotebook(NotebookWords& store, ListView view, uint32_t passCount, uint32_t codePage) {
  Listing listing;
  std::vector<NotebookWord> words = store.listWords();
  listing.total = words.size();
  listing.candidatesRebuilt = view == ListView::kAll;
  for (NotebookWord& entry : words) {
    if (view == ListView::kAll && !entry.progress.passed && entry.progress.correctCount >= passCount) {
      store.changeProgress(entry.word, [&](WordProgress& progress) {
        // Tested again on the stored progress, as entry is only a copy. With passCount 3, a count
        // of 5 is stored as 3.
        if (progress.passed || progress.correctCount < passCount) return ProgressChange::kKeep;
        progress.correctCount = static_cast<uint8_t>(passCount);
        progress.passed = true;
        return ProgressChange::kWrite;
      });
      // Keeps the copy in step, so this same listing shows the word as passed and leaves it out of
      // the candidates.
      entry.progress.passed = true;
    }
    if (view == ListView::kPassed && !entry.progress.passed) continue;
    if (view == ListView::kNotPassed && entry.progress.passed) continue;
    if (view == ListView::kAll && !entry.progress.passed) listing.candidates.push_back(entry.word);
    auto whole = platform::toUtf16(codePage, entry.word);
    listing.items.push_back(
        {entry.word, displayText(codePage, entry.word), whole.ok() ? *whole : std::u16string(), entry.progress.passed});
  }
  return listing;
}

bool makeWordToLearn(NotebookWords& store, const std::string& word) {
  // Stays false if the callback never runs or keeps the progress.
  bool changed = false;
  store.changeProgress(word, [&](WordProgress& progress) {
    if (!progress.passed) return ProgressChange::kKeep;
    progress.passed = false;
    progress.correctCount = 0;
    changed = true;
    return ProgressChange::kWrite;
  });
  return changed;
}

}  // namespace wordbook
