// EntryPage: one entry. The keyword in a read-only word box at the top and
// the entry's text in an EntryView below it. The page shows what the frame
// gives it (EntryModel fetches it); its keys send the frame the entry
// commands (Enter returns, Left and Right step through the keywords).
//
// The user dictionary uses the same page in two more modes: viewing a user
// word (the view, bar 221) and the add/edit form (the word box writable
// unless editing, the explanation box in the view's place, bar 222).
#pragma once

#include <optional>
#include <string>

#include "EntryView.h"
#include "app/controls.h"
#include "app/page.h"
#include "layout.h"
#include "page_picture.h"

namespace wordseek {

class EntryPage : public app::Page {
 public:
  static constexpr int kWordBoxId = 61408;
  static constexpr int kExplanationBoxId = 61411;

  enum class Mode { kEntry, kUserWord, kForm };

  explicit EntryPage(bool wide);
  ~EntryPage() override;

  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return wordBox_.handle(); }

  // Empties the view and scrolls it back to the top.
  void resetView();
  // The view's languages: (1, 3) for an English entry, (3, 1) for a Chinese one.
  void setDirection(int source, int target);
  // Shows `word` in the word box and `text` (entry markup) in the view.
  // `withZero`: the length handed to the view counts the text's terminating
  // zero (sub pages and user words) or not (book pages).
  void show(const std::u16string& word, const std::optional<std::string>& text, bool withZero);
  std::u16string word() const { return wordBox_.text(); }
  HWND viewWindow() const { return viewGetWindow(view_); }
  // Puts the view's selection on the clipboard (nothing when none).
  void copySelection() const { viewCopy(view_); }

  Mode mode() const { return mode_; }
  // Entry or user-word mode: the view shown, the word box read-only.
  void setViewMode(Mode mode);
  // The form: the explanation box shown; the word box writable (at most 20
  // characters) unless `editing`.
  void setFormMode(bool editing);
  void setWord(const std::u16string& word) { wordBox_.setText(word); }
  std::u16string explanation() const { return explanationBox_.text(); }
  void setExplanation(const std::u16string& text) { explanationBox_.setText(text); }
  // The form's first box to type in: the word box, or the explanation when
  // the word cannot be changed.
  void focusForm() { onSetFocus(nullptr); }

 protected:
  bool onCreate() override;
  void onDestroy() override;
  bool onKey(UINT vk) override;
  bool onControlKey(HWND control, UINT vk) override;
  void onPaint(app::Painter& painter) override;
  HBRUSH onControlColor(HDC dc, HWND control) override;
  void onSetFocus(HWND previous) override;
  // Out of the form, the hidden explanation box never keeps the focus.
  void onShow() override;
  // A word double-clicked in the view is looked up as if typed.
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  EntryLayout layout_;
  Mode mode_ = Mode::kEntry;
  HVIEW view_ = nullptr;
  app::EditBox wordBox_;
  app::EditBox explanationBox_;
  HBRUSH boxBrush_;
  HFONT labelFont_;
  PagePicture picture_;
  std::u16string label_;
  std::u16string lookUp_;  // the word of the last double click, until the frame looks it up
};

}  // namespace wordseek
