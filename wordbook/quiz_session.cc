/*
 * Runs the quiz as a state machine driven from outside: each public step moves the countdown, asks
 * or checks a word, and returns what changed. remaining_ is the phase (above 0 a question is open,
 * 0 and -1 a result is shown), while shown_ is the label and may differ from it. start() comes
 * first, since it loads the countdown and asks the first word; tick() and confirm() then both lead
 * to check(), which drops finished words until none is left.
 */
#include "quiz_session.h"

#include <algorithm>

#include "dictionary_text.h"

namespace wordbook {

QuizSession::QuizSession(std::vector<std::string> candidates, QuizRules rules, uint32_t codePage, NotebookWords& store,
                         std::function<uint32_t()> random)
    : candidates_(std::move(candidates)),
      rules_(rules),
      codePage_(codePage),
      store_(store),
      random_(std::move(random)) {
  // With 0 seconds, the value 0 would mean both a new question and time up, and tick() would check
  // answers but never ask the next word.
  rules_.answerSeconds = std::max<uint32_t>(rules_.answerSeconds, 1);
  rules_.passCount = std::max<uint32_t>(rules_.passCount, 1);
}

QuizStep QuizSession::start() {
  QuizStep step;
  remaining_ = shown_ = static_cast<int>(rules_.answerSeconds);
  step.countdownChanged = true;
  running_ = true;
  if (candidates_.empty()) {
    end_ = step.end = QuizStep::End::kNoWords;
    return step;
  }
  step.timerRunning = true;
  return askNext(step);
}

QuizStep QuizSession::tick(std::u16string_view typed) {
  QuizStep step;
  if (finished() || !running_) return step;
  const int answerSeconds = static_cast<int>(rules_.answerSeconds);
  // With 3 seconds the values run 3, 2, 1, 0, -1, 3: reaching 0 checks the answer, and coming back
  // to 3 asks the next word.
  remaining_ = remaining_ == -1 ? answerSeconds : remaining_ - 1;
  if (remaining_ != -1) {
    shown_ = remaining_;
    step.countdownChanged = true;
  }
  if (remaining_ == 0) {
    step = check(step, typed);
  } else if (remaining_ == answerSeconds) {
    step = askNext(step);
  }
  step.timerRunning = !finished();
  return step;
}

QuizStep QuizSession::confirm(std::u16string_view typed) {
  QuizStep step;
  // remaining_ is 0 or -1 while a result is shown, so a second OK cannot count the same answer
  // twice.
  if (finished() || !running_ || remaining_ <= 0) {
    step.timerRunning = !finished() && running_;
    return step;
  }
  step = check(step, typed);
  // Joins the path of a timeout: the next two ticks go to -1 and then to a new question.
  remaining_ = shown_ = 0;
  step.countdownChanged = true;
  step.timerRunning = !finished();
  return step;
}

QuizStep QuizSession::togglePause() {
  QuizStep step;
  if (finished()) return step;
  step.pausedChanged = true;
  if (running_) {
    running_ = false;
    return step;
  }
  running_ = true;
  step.timerRunning = true;
  step.countdownChanged = true;
  if (remaining_ == -1) {
    // Paused while a result was shown: the next question comes at once; the
    // label keeps "0" until the next tick counts it down.
    remaining_ = static_cast<int>(rules_.answerSeconds);
    shown_ = 0;
    return askNext(step);
  }
  // Other values go on where they stopped; at 0 the result still has its two ticks to come.
  shown_ = remaining_;
  return step;
}

std::u16string QuizSession::expectedAnswer() const { return displayText(codePage_, asked_); }

std::u16string QuizSession::countdownText() const {
  const std::string digits = std::to_string(shown_);
  return std::u16string(digits.begin(), digits.end());
}

// Leaves remaining_ to the caller, and takes the step by value so that flags already set in it
// survive.
QuizStep QuizSession::askNext(QuizStep step) {
  result_.reset();
  if (candidates_.empty()) return step;
  size_t index = 0;
  if (candidates_.size() > 1) {
    // Any candidate but the one asked last, each as likely.
    const auto last = std::find(candidates_.begin(), candidates_.end(), asked_);
    if (last == candidates_.end()) {
      index = random_() % candidates_.size();
    } else {
      // Draws from one fewer and steps over the last word's place: with three candidates and the
      // last at index 1, the draws 0 and 1 give 0 and 2.
      index = random_() % (candidates_.size() - 1);
      if (index >= static_cast<size_t>(last - candidates_.begin())) ++index;
    }
  }
  asked_ = candidates_[index];
  step.askQuestion = true;
  return step;
}

QuizStep QuizSession::check(QuizStep step, std::u16string_view typed) {
  QuizResult result;
  const std::u16string expected = expectedAnswer();
  result.correct = !typed.empty() && typed == expected;
  if (!result.correct) {
    result.correctAnswer = expected;
  } else {
    bool passed = false;
    if (countRightAnswer(passed)) dropCandidate(asked_);
    step.wordPassed = passed;
  }
  result_ = std::move(result);
  step.showResult = true;
  if (candidates_.empty()) end_ = step.end = QuizStep::End::kAllPassed;
  return step;
}

// Leaving and passing are separate results: `passed` is set by the answer that reaches the pass
// count, while a word that passed before or is gone from the store leaves without it.
bool QuizSession::countRightAnswer(bool& passed) {
  const uint32_t passCount = rules_.passCount;
  const bool autoDelete = rules_.autoDelete;
  bool leaves = false;
  const bool stored = store_.changeProgress(asked_, [&](WordProgress& progress) {
    // A word that passed meanwhile (in the list, by another quiz step) keeps its record.
    if (progress.passed) {
      leaves = true;
      return ProgressChange::kKeep;
    }
    if (progress.correctCount < 255) ++progress.correctCount;
    if (progress.correctCount < passCount) return ProgressChange::kWrite;
    progress.passed = true;
    passed = leaves = true;
    return autoDelete ? ProgressChange::kDelete : ProgressChange::kWrite;
  });
  // A word that is gone from the notebook cannot be asked again.
  return leaves || !stored;
}

void QuizSession::dropCandidate(const std::string& word) {
  // Removes every equal entry, so a word listed twice leaves as a whole.
  candidates_.erase(std::remove(candidates_.begin(), candidates_.end(), word), candidates_.end());
}

}  // namespace wordbook
