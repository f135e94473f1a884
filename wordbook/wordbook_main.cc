// WordBook, the vocabulary notebook: one instance per user, the dictionaries
// of the installed book, the notebook store of the selected one, and the
// main window. One exit path: whatever ends the message loop, the store is
// saved and the dictionaries and the book are released once.
#include "app/message_box.h"
#include "app/message_loop.h"
#include "dictionary_list.h"
#include "notebook_context.h"
#include "notebook_store_access.h"
#include "platform/code_page.h"
#include "single_instance.h"
#include "word_book_frame.h"

int main() {
  platform::NamedMutex instance;
  if (wordbook::claimSingleInstance(instance) != wordbook::InstanceClaim::kFirst) return 0;

  wordbook::DictionaryList dictionaries;
  dictionaries.load();
  wordbook::NotebookStoreAccess notebook;
  notebook.onSaveFailure(
      [](const char* text) { app::messageBox(nullptr, platform::utf16FromUtf8(text), u"Error", MB_OK); });
  wordbook::NotebookContext context{dictionaries, notebook, wordbook::loadQuizSettings()};
  int exitCode = 1;
  {
    wordbook::WordBookFrame frame(context);
    if (frame.start()) exitCode = app::runMessageLoop();
  }
  notebook.save();
  return exitCode < 0 ? 1 : exitCode;
}
