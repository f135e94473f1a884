// An entry view over part of a page, set up for the selected dictionary as
// the book describes it (its capabilities and default character attributes).
#pragma once

#include <string>
#include <string_view>

#include "BookCore.h"
#include "EntryView.h"
#include "platform/win_types.h"

namespace wordbook {

struct EntryPaneSetup {
  HEBDBOOK book = nullptr;
  int table = 0;
  uint32_t dictionaryClass = 0;
  bool showSamples = true;  // example blocks folded open
};

class EntryPane {
 public:
  EntryPane() = default;
  ~EntryPane();
  EntryPane(const EntryPane&) = delete;
  EntryPane& operator=(const EntryPane&) = delete;

  // Creates the view as a child of `parent` in `rect` and shows it.
  bool create(HWND parent, const RECT& rect, const EntryPaneSetup& setup);
  void destroy();

  // Shows `markup` (entry markup ending "~!"); an empty text clears the view.
  // A text the view refuses hides it.
  void showText(std::string_view markup);
  void clear();
  void show(bool visible);
  // Scrolls one line (the Up and Down keys).
  void scroll(bool down);
  HWND window() const;
  bool exists() const { return view_ != nullptr; }

 private:
  HVIEW view_ = nullptr;
  std::string text_;  // the view reads it while it shows it
};

}  // namespace wordbook
