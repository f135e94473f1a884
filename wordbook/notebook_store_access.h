// The notebook program's view of NotebookStore: the store of the selected
// dictionary, read and changed by word (notebook_access.h).
#pragma once

#include <functional>
#include <string>

#include "common/notebook_store.h"
#include "notebook_access.h"

namespace wordbook {

class NotebookStoreAccess : public NotebookAccess {
 public:
  // Told the text of a failed save ("File open error", "File write error").
  using SaveFailureReport = std::function<void(const char* text)>;
  void onSaveFailure(SaveFailureReport report) { report_ = std::move(report); }

  bool open(uint32_t dictionaryClass) override { return store_.Open(dictionaryClass); }
  bool save() override;
  bool isOpen() const override { return store_.isOpen(); }

  std::vector<NotebookWord> listWords() override;
  bool changeProgress(std::string_view word, const std::function<ProgressChange(WordProgress&)>& change) override;
  bool addWord(std::string_view word) override { return store_.AddWord(word, 0); }
  bool deleteWord(std::string_view word) override { return store_.deleteWord(word); }
  void deleteAll() override;

  quibo::NotebookStore& store() { return store_; }

 private:
  quibo::NotebookStore store_;
  SaveFailureReport report_;
};

}  // namespace wordbook
