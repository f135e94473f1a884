// The quiz page: the entry of the word being asked (without its headword),
// an optional hint line, the countdown and the answer box; the result of
// each answer shown in the entry's place.
//
// The page drives a QuizSession with its 1-second timer and its commands.
// The timer runs only while the page is shown and a question is under way:
// it is stopped before any message box and whenever the page is left, and a
// tick that still arrives (queued before, or inside a popup) finds no
// session and does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/page.h"
#include "entry_pane.h"
#include "notebook_context.h"
#include "quiz_session.h"

namespace wordbook {

class QuizPage : public app::Page {
 public:
  explicit QuizPage(NotebookContext& context) : context_(context) {}

  UINT softKeyMenu() const override;
  HWND initialFocus() const override { return answer_.handle(); }
  void onHide() override { stop(); }

  // Starts a quiz over `candidates` (words as stored). Call once the page is shown.
  void start(std::vector<std::string> candidates);
  // Ends the quiz at once: no timer, no session.
  void stop();

  const QuizSession* session() const { return session_.get(); }

 protected:
  bool onCreate() override;
  void onDestroy() override;
  void onSize(int width, int height) override;
  void onPaint(app::Painter& painter) override;
  void onTimer(UINT id) override;
  bool onCommand(UINT id, UINT code, HWND control) override;
  bool onControlKey(HWND control, UINT vk) override;
  HBRUSH onControlColor(HDC dc, HWND control) override;

 private:
  void apply(const QuizStep& step);
  void askQuestion();
  void showCountdown();
  void setPauseItemText(UINT textId);
  void finish(QuizStep::End end);
  void setTimerRunning(bool running);
  void ensureEntryPane();
  void layOut(int width);
  void showResult();

  NotebookContext& context_;
  std::unique_ptr<QuizSession> session_;
  app::EditBox answer_;
  app::StaticText countdown_;
  app::StaticText result_;
  EntryPane entry_;
  uint32_t paneClass_ = 0;
  RECT timerLabelRect_{}, answerLabelRect_{};
  HBRUSH editBrush_ = nullptr;
  HBRUSH labelBrush_ = nullptr;
  bool timerRunning_ = false;
};

}  // namespace wordbook
