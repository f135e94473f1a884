/*
 * Runs a quiz on screen by passing timer ticks, answers and pause commands to a QuizSession and
 * carrying out the QuizStep each call returns. start() builds the session, and apply() is the one
 * place where a step changes the page: countdown, pause state, result, next question, timer and
 * end. The entry pane and the result text share one area, so showing one goes with hiding the
 * other. stop() drops the session, after which late ticks and commands find none and change
 * nothing.
 */
#include "quiz_page.h"

#include "app/frame.h"
#include "app/message_box.h"
#include "app/painter.h"
#include "app/resources.h"
#include "platform/clock.h"
#include "platform/win_shell.h"
#include "quiz_question.h"
#include "speak_request.h"
#include "wordbook_messages.h"
#include "wordbook_resources.h"
#include "wordbook_style.h"

namespace wordbook {
namespace {

using namespace wordbook_res;

constexpr UINT kTickTimer = 1;
constexpr UINT kTickMilliseconds = 1000;
constexpr int kAnswerId = 101;
constexpr int kCountdownId = 102;
constexpr int kResultId = 103;
constexpr int kMaxAnswerCharacters = 79;

struct QuizLayout {
  RECT countdown, answer, entry, timerLabel, answerLabel;
};

QuizLayout layoutFor(int width) {
  if (isLargeScreen(width)) {
    // The values follow the member order of QuizLayout: countdown, answer, entry, timer label,
    // answer label. The large countdown is 38 wide and 20 high.
    return {{178, 22, 216, 42}, {90, 50, 222, 81}, {16, 99, 226, 243}, {134, 22, 176, 42}, {15, 50, 88, 81}};
  }
  return {{130, 14, 160, 28}, {68, 36, 162, 53}, {11, 66, 166, 164}, {94, 14, 128, 28}, {11, 34, 64, 55}};
}

void moveTo(HWND window, const RECT& r) { MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE); }

}  // namespace

UINT QuizPage::softKeyMenu() const { return IDR_QUIZ; }

bool QuizPage::onCreate() {
  answer_ = app::EditBox(CreateWindow(WC_EDIT, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 10, 10,
                                      handle(), reinterpret_cast<HMENU>(std::intptr_t(kAnswerId)), nullptr, nullptr));
  countdown_ = app::StaticText(CreateWindow(WC_STATIC, u"", WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 0, 10, 10, handle(),
                                            reinterpret_cast<HMENU>(std::intptr_t(kCountdownId)), nullptr, nullptr));
  // The result of an answer, shown in the entry's place.
  result_ = app::StaticText(CreateWindow(WC_STATIC, u"", WS_CHILD | SS_LEFT, 0, 0, 10, 10, handle(),
                                         reinterpret_cast<HMENU>(std::intptr_t(kResultId)), nullptr, nullptr));
  answer_.setLimit(kMaxAnswerCharacters);
  editBrush_ = CreateSolidBrush(kEditBackground);
  labelBrush_ = CreateSolidBrush(kPageBackground);
  watchKeys(answer_.handle());
  layOut(clientRect().right);
  return answer_.exists() && countdown_.exists() && result_.exists();
}

void QuizPage::onDestroy() {
  stop();
  entry_.destroy();
  if (editBrush_ != nullptr) DeleteObject(editBrush_);
  if (labelBrush_ != nullptr) DeleteObject(labelBrush_);
  editBrush_ = labelBrush_ = nullptr;
}

void QuizPage::layOut(int width) {
  const QuizLayout layout = layoutFor(width);
  moveTo(countdown_.handle(), layout.countdown);
  moveTo(answer_.handle(), layout.answer);
  // The pane may not exist yet; ensureEntryPane() later creates it at the same rectangle.
  if (HWND view = entry_.window()) moveTo(view, layout.entry);
  const RECT& area = layout.entry;
  // The result is set slightly inside the entry's area: on a large screen {16, 99, 226, 243}
  // becomes {20, 103, 224, 241}.
  moveTo(result_.handle(), RECT{area.left + 4, area.top + 4, area.right - 2, area.bottom - 2});
  timerLabelRect_ = layout.timerLabel;
  answerLabelRect_ = layout.answerLabel;
}

void QuizPage::onSize(int width, int height) { layOut(width); }

void QuizPage::ensureEntryPane() {
  const DictionaryRow* row = context_.row();
  // A pane is set up for one dictionary class, so it is reused while the class stays the same and
  // rebuilt when another dictionary is selected.
  if (row == nullptr || (entry_.exists() && paneClass_ == row->dictionaryClass)) return;
  entry_.create(handle(), layoutFor(clientRect().right).entry,
                {context_.dictionaries.book(), row->table, row->dictionaryClass, /*showSamples=*/true});
  paneClass_ = row->dictionaryClass;
}

void QuizPage::start(std::vector<std::string> candidates) {
  stop();
  ensureEntryPane();
  const QuizSettings& settings = context_.settings;
  // Time, pass count and deletion are taken from the settings here, once per quiz; the hint and
  // sound settings are read again for each question.
  QuizRules rules{settings.answerSeconds, settings.passCount, settings.autoDelete};
  // Seeded from the tick count, as each question was on the device.
  auto seed = uint32_t(platform::tickCount());
  session_ = std::make_unique<QuizSession>(std::move(candidates), rules, context_.codePage(), context_.notebook,
                                           [seed]() mutable {
                                             // The lambda carries its own seed and advances it on
                                             // each call, with unsigned wrap-around. The shift
                                             // discards the low bits, which repeat after short
                                             // cycles in this kind of generator. A seed of 0
                                             // becomes 12345 and returns 48.
                                             seed = seed * 1103515245u + 12345u;
                                             return seed >> 8;
                                           });
  answer_.enable(true);
  setPauseItemText(IDS_PAUSE);
  apply(session_->start());
}

void QuizPage::stop() {
  setTimerRunning(false);
  // The session must be gone before showResult() runs, because that is what makes it hide the old
  // result.
  session_.reset();
  showResult();
}

void QuizPage::setTimerRunning(bool running) {
  // Asking for the state already in force does nothing, so callers need not track whether the
  // timer is set.
  if (running == timerRunning_) return;
  timerRunning_ = running;
  if (running) {
    setTimer(kTickTimer, kTickMilliseconds);
  } else {
    killTimer(kTickTimer);
  }
}

void QuizPage::apply(const QuizStep& step) {
  if (!session_) return;
  if (step.countdownChanged) showCountdown();
  if (step.pausedChanged) {
    const bool paused = session_->paused();
    setPauseItemText(paused ? IDS_CONTINUE : IDS_PAUSE);
    // Enabling comes before the focus change, as a disabled window cannot take the keyboard focus.
    answer_.enable(!paused);
    if (paused && entry_.window()) {
      SetFocus(entry_.window());
    } else {
      answer_.setFocus();
    }
  }
  // Posted rather than sent, so the frame handles it after this step has been carried out.
  if (step.wordPassed) PostMessage(frame()->handle(), kWordPassedMessage, 0, 0);
  if (step.showResult) {
    entry_.show(false);
    answer_.setText(u"");
    showResult();
  }
  // A step may both show a result and ask a question; asking comes second, so the page ends up on
  // the new question.
  if (step.askQuestion) askQuestion();
  setTimerRunning(step.timerRunning);
  // This stays last: finish() opens a message box that handles messages while it waits, and the
  // session may be gone when it returns.
  if (step.end != QuizStep::End::kNone) finish(step.end);
}

void QuizPage::askQuestion() {
  answer_.setText(u"");
  showResult();
  const std::string& word = session_->currentWord();
  // The lookup needs the word as stored, while the hint is built without the suffix, so its blanks
  // match the letters to be typed.
  const std::string_view cut = withoutSuffix(context_.codePage(), word);
  const std::optional<std::string> entry = context_.lookup().entryOf(word);
  if (!entry || entry->empty()) {
    entry_.clear();  // the question is still timed and checked
  } else {
    const QuizSettings& settings = context_.settings;
    const std::string hint =
        buildHint(context_.codePage(), cut, {.first = settings.hintFirst, .length = settings.hintLength});
    entry_.showText(buildQuestion(*entry, hint));
  }
  const DictionaryRow* row = context_.row();
  if (context_.settings.playSound && row != nullptr) {
    speakWord(frame()->handle(), context_.dictionaries.book(), row->table, word);
  }
}

// "暫停" / "繼續" is an item of the right soft key's popup.
void QuizPage::setPauseItemText(UINT textId) {
  HWND bar = softKeyBar();
  HMENU menu = bar != nullptr ? reinterpret_cast<HMENU>(SendMessage(bar, SHCMBM_GETMENU, 0, 0)) : nullptr;
  if (menu == nullptr) return;
  const std::u16string text = app::loadString(textId);
  // The first id finds the item and the second gives it the same id again, so the command still
  // works under its new text.
  ModifyMenu(menu, IDM_QUIZ_PAUSE, MF_BYCOMMAND | MF_STRING, IDM_QUIZ_PAUSE, text.c_str());
}

// Needs a live session; apply() has checked for one before calling.
void QuizPage::showCountdown() { countdown_.setText(session_->countdownText()); }

void QuizPage::finish(QuizStep::End end) {
  // The session is over: no tick may act while the message is shown.
  setTimerRunning(false);
  app::messageBox(frame()->handle(),
                  app::loadString(end == QuizStep::End::kNoWords ? IDS_NOTHING_TO_QUIZ : IDS_ALL_LEARNT), u"", MB_OK);
  // Posting lets apply() and its caller return before the Back command is handled and the session
  // destroyed.
  PostMessage(frame()->handle(), WM_COMMAND, IDM_QUIZ_BACK, 0);
}

void QuizPage::onTimer(UINT id) {
  if (id != kTickTimer) return;
  // A tick with nothing left to time ends the timer instead of reaching the session.
  if (!session_ || session_->finished() || !visible()) {
    setTimerRunning(false);
    return;
  }
  // One tick at a time: a tick that arrives while this one shows a box waits.
  setTimerRunning(false);
  // Focus lost to another control, such as the entry view, returns to the answer box within a tick
  // unless the quiz is paused.
  if (!session_->paused() && !answer_.hasFocus()) answer_.setFocus();
  // The timer is off at this point; apply() sets it again if the step says it should run.
  apply(session_->tick(answer_.text()));
}

bool QuizPage::onCommand(UINT id, UINT, HWND) {
  switch (id) {
    case IDM_QUIZ_OK:
      if (session_) apply(session_->confirm(answer_.text()));
      return true;
    case IDM_QUIZ_PAUSE:
      if (session_) apply(session_->togglePause());
      return true;
    // Returning false after stopping passes the command on, whereas the two cases above end here.
    case IDM_QUIZ_BACK: stop(); return false;  // the frame goes back to the list
    default: return false;
  }
}

bool QuizPage::onControlKey(HWND, UINT vk) {
  switch (vk) {
    case VK_UP: entry_.scroll(false); return true;
    case VK_DOWN: entry_.scroll(true); return true;
    case VK_RETURN:
      if (session_) apply(session_->confirm(answer_.text()));
      return true;
    default: return false;
  }
}

HBRUSH QuizPage::onControlColor(HDC dc, HWND control) {
  if (control == answer_.handle()) {
    SetBkColor(dc, kEditBackground);
    return editBrush_;
  }
  if (control == result_.handle()) {
    // The control can be painted with no session or no result, so both are tested before the
    // result is read.
    const bool correct = session_ && session_->result() && session_->result()->correct;
    SetTextColor(dc, correct ? RGB(20, 120, 40) : RGB(170, 30, 30));
  }
  SetBkColor(dc, kPageBackground);
  return labelBrush_;
}

void QuizPage::onPaint(app::Painter& painter) {
  paintPageBackground(painter, clientRect());
  const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  painter.drawText(app::loadString(IDS_TIMER_LABEL), timerLabelRect_, centred, kLabelText);
  painter.drawText(app::loadString(IDS_ANSWER_LABEL), answerLabelRect_, centred, kLabelText);
}

void QuizPage::showResult() {
  if (!session_ || !session_->result()) {
    result_.show(false);
    return;
  }
  const QuizResult& result = *session_->result();
  std::u16string text = app::loadString(result.correct ? IDS_RIGHT : IDS_WRONG);
  // A wrong answer adds a second line with the label and the correct word; a right one stays on
  // one line.
  if (!result.correct) text += u"\n" + app::loadString(IDS_RIGHT_ANSWER) + result.correctAnswer;
  result_.setText(text);
  result_.show(true);
}

}  // namespace wordbook
