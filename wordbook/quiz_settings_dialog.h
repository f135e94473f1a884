// The quiz settings dialog ("測驗設定", dialog 209): the answer time and pass
// count typed as numbers, the hint, speaking and deletion choices as check
// boxes. OK keeps the dialog open with a message while a number is out of
// range; the phonetic hint and speaking are offered only for English
// headwords, speaking only while the speech host runs.
#pragma once

#include "app/dialog.h"
#include "quiz_settings.h"

namespace wordbook {

class QuizSettingsDialog : public app::Dialog {
 public:
  // `settings` is changed only when the dialog ends with OK.
  QuizSettingsDialog(QuizSettings& settings, bool englishHeadwords, bool speechHost);

 protected:
  bool onInitDialog() override;
  bool onCommand(UINT id, UINT code, HWND control) override;
  HBRUSH onControlColor(HDC dc, HWND control) override;
  std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void onDestroy() override;

 private:
  void accept();
  void paintFrame();

  QuizSettings& settings_;
  bool englishHeadwords_;
  bool speechHost_;
  HBRUSH backgroundBrush_ = nullptr;
  HBRUSH editBrush_ = nullptr;
};

}  // namespace wordbook
