// SearchPage: the home page. A keyword box and, below it, the rows of the
// table around the keyword that the box's text lands on (SearchModel). Every
// change of the text searches again; Up and Down move the selection; Enter
// opens the selected keyword (PM_OPEN_SELECTED to the frame).
#pragma once

#include <memory>
#include <optional>

#include "app/controls.h"
#include "app/page.h"
#include "keyword_rows.h"
#include "layout.h"
#include "page_picture.h"
#include "search_model.h"

namespace wordseek {

class SearchPage : public app::Page {
 public:
  static constexpr int kKeywordBoxId = 1110;

  SearchPage(HEBDBOOK book, bool wide);
  ~SearchPage() override;

  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return keywordBox_.handle(); }

  const KeyPosition& position() const { return model_->position(); }
  const SearchModel& model() const { return *model_; }
  app::EditBox keywordBox() const { return keywordBox_; }
  void moveUp();
  void moveDown();
  // Puts `text` in the keyword box, which searches for it as typing does.
  void setKeyword(const std::u16string& text);

 protected:
  bool onCreate() override;
  bool onCommand(UINT id, UINT code, HWND control) override;
  bool onKey(UINT vk) override;
  bool onControlKey(HWND control, UINT vk) override;
  void onPaint(app::Painter& painter) override;
  // The rows for the test driver's description of the screen.
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  HBRUSH onControlColor(HDC dc, HWND control) override;
  void onSetFocus(HWND previous) override;

 private:
  void search();
  void repaint(const RowChange& change);

  SearchLayout layout_;
  std::unique_ptr<SearchModel> model_;
  app::EditBox keywordBox_;
  HBRUSH boxBrush_;
  PagePicture picture_;
  KeywordRowFonts fonts_;
};

// The keyword box's background (red 192, green 218, blue 245), also the
// entry page's word box's.
inline constexpr COLORREF kKeywordBoxColour = RGB(192, 218, 245);

}  // namespace wordseek
