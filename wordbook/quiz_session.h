// The quiz's course, without windows: which word is asked, the countdown, the
// answer check, pass counting, automatic deletion and the end.
//
// The quiz page owns one session, drives it with its 1-second timer and its
// commands, and does what each step's outcome says (ask the question, show
// the result, refresh the list, end). The session keeps the words it asks,
// never record positions: the lookup program may add words to the store
// while the quiz runs, which moves records.
//
// The countdown: a question starts at the answer time and counts down once a
// tick; at 0 (or on OK) the answer is checked and the result shown; the next
// tick sets -1 (the result stays); the tick after that starts the next
// question. Paused, ticks and OK do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notebook_words.h"

namespace wordbook {

struct QuizRules {
  uint32_t answerSeconds = 10;  // >= 1
  uint32_t passCount = 5;       // >= 1
  bool autoDelete = false;
};

// What the page must do after a step.
struct QuizStep {
  bool askQuestion = false;       // show the question for currentWord()
  bool showResult = false;        // hide the entry, paint result(), clear the answer box
  bool wordPassed = false;        // a word passed: the word list must be listed again
  bool countdownChanged = false;  // show countdownText()
  bool pausedChanged = false;     // the pause item, the answer box and the focus follow paused()
  bool timerRunning = false;      // whether the 1-second timer must run after this step
  enum class End { kNone, kAllPassed, kNoWords } end = End::kNone;  // show the end message and close
};

struct QuizResult {
  bool correct = false;
  std::u16string correctAnswer;  // empty when correct
};

class QuizSession {
 public:
  // `candidates`: the words still to be asked, as stored. `random` draws the
  // next question; the program seeds it from the tick count.
  QuizSession(std::vector<std::string> candidates, QuizRules rules, uint32_t codePage, NotebookWords& store,
              std::function<uint32_t()> random);

  // The first step: the first question, or the end at once without words.
  QuizStep start();
  // One timer tick; `typed` is the answer box's text, checked when time runs out.
  QuizStep tick(std::u16string_view typed);
  // OK: answers now; ignored while paused, while a result is shown, and after the end.
  QuizStep confirm(std::u16string_view typed);
  QuizStep togglePause();

  // The word being asked (or whose result is shown), as stored.
  const std::string& currentWord() const { return asked_; }
  // The answer the user must type: the current word without its suffix.
  std::u16string expectedAnswer() const;
  // The countdown label: the seconds left, "0" while the result is shown.
  std::u16string countdownText() const;
  bool paused() const { return !running_; }
  bool finished() const { return end_ != QuizStep::End::kNone; }
  // Set once an answer was checked, until the next question.
  const std::optional<QuizResult>& result() const { return result_; }
  const std::vector<std::string>& candidates() const { return candidates_; }

 private:
  QuizStep askNext(QuizStep step);
  QuizStep check(QuizStep step, std::u16string_view typed);
  // Counts a right answer in the store; true when the word leaves the quiz.
  bool countRightAnswer(bool& passed);
  void dropCandidate(const std::string& word);

  std::vector<std::string> candidates_;
  QuizRules rules_;
  uint32_t codePage_;
  NotebookWords& store_;
  std::function<uint32_t()> random_;

  std::string asked_;
  int remaining_ = 0;  // seconds left; -1 in the second tick of a result
  int shown_ = 0;      // what the countdown label shows
  bool running_ = true;
  std::optional<QuizResult> result_;
  QuizStep::End end_ = QuizStep::End::kNone;
};

}  // namespace wordbook
