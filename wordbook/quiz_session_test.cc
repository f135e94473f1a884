/*
 * Plays quizzes against an in-memory notebook, with the test in the place of the page: it stores
 * words, builds a session, calls the steps in the order a page would, and checks the returned
 * flags, the label and the stored progress. No timer runs; one tick() call stands for one second.
 * The random draws come from a counter, so the order of the questions is the same in each run.
 */
#include "quiz_session.h"

#include <gtest/gtest.h>

#include "memory_notebook.h"

namespace wordbook {
namespace {

using testing::MemoryNotebook;
using End = QuizStep::End;

// store() fills only the notebook, and the candidates are passed separately, so a test can let the
// two differ. The fixture must outlive its sessions, which use notebook_ by reference and a
// callback that captures `this`.
class QuizSessionTest : public ::testing::Test {
 protected:
  void store(std::initializer_list<std::string> words) {
    for (const std::string& word : words) notebook_.addWord(word);
  }
  QuizSession session(std::vector<std::string> candidates, QuizRules rules) {
    // The draws are 0, 1, 2 and so on, so the first question is the first candidate.
    return QuizSession(std::move(candidates), rules, 1252, notebook_, [this] { return draws_++; });
  }
  // Ticks until the result of the current question is shown.
  static QuizStep runOut(QuizSession& quiz, std::u16string_view typed) {
    QuizStep step;
    // The bound ends the loop if no result ever comes; the caller's check of showResult then fails
    // instead of the test hanging.
    for (int i = 0; i < 200 && !step.showResult; ++i) step = quiz.tick(typed);
    return step;
  }

  MemoryNotebook notebook_;
  uint32_t draws_ = 0;
};

TEST_F(QuizSessionTest, TheCountdownRunsDownShowsTheResultForTwoTicksThenAsksAgain) {
  store({"apple"});
  QuizSession quiz = session({"apple"}, {.answerSeconds = 3, .passCount = 5});
  QuizStep step = quiz.start();
  EXPECT_TRUE(step.askQuestion);
  EXPECT_TRUE(step.timerRunning);
  EXPECT_EQ(quiz.countdownText(), u"3");

  EXPECT_FALSE(quiz.tick(u"").showResult);
  EXPECT_EQ(quiz.countdownText(), u"2");
  EXPECT_FALSE(quiz.tick(u"").showResult);
  step = quiz.tick(u"");  // 0: time is up, an empty answer is wrong
  EXPECT_TRUE(step.showResult);
  EXPECT_EQ(quiz.countdownText(), u"0");
  ASSERT_TRUE(quiz.result());
  EXPECT_FALSE(quiz.result()->correct);
  EXPECT_EQ(quiz.result()->correctAnswer, u"apple");
  // A wrong answer leaves the stored count as it was; it neither adds nor resets.
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 0);

  step = quiz.tick(u"");  // -1: the result stays, the label too
  EXPECT_FALSE(step.countdownChanged);
  EXPECT_FALSE(step.askQuestion);
  step = quiz.tick(u"");
  EXPECT_TRUE(step.askQuestion);  // one candidate: the same word again
  EXPECT_EQ(quiz.currentWord(), "apple");
  EXPECT_EQ(quiz.countdownText(), u"3");
  EXPECT_FALSE(quiz.result());
}

TEST_F(QuizSessionTest, OkAnswersAtOnceAndIsIgnoredWhilePausedOrShowingTheResult) {
  store({"apple"});
  QuizSession quiz = session({"apple"}, {.answerSeconds = 10, .passCount = 5});
  quiz.start();
  quiz.togglePause();
  EXPECT_FALSE(quiz.confirm(u"apple").showResult);
  // The paused tick takes no second away, which is why the label still reads 10 after resuming.
  EXPECT_FALSE(quiz.tick(u"apple").countdownChanged);
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 0);
  QuizStep resumed = quiz.togglePause();
  EXPECT_TRUE(resumed.timerRunning);
  EXPECT_EQ(quiz.countdownText(), u"10");

  QuizStep step = quiz.confirm(u"apple");
  EXPECT_TRUE(step.showResult);
  EXPECT_TRUE(quiz.result()->correct);
  EXPECT_EQ(quiz.countdownText(), u"0");
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 1);
  EXPECT_FALSE(quiz.confirm(u"apple").showResult);  // the result is on screen
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 1);
}

TEST_F(QuizSessionTest, PausingDuringTheResultAndContinuingAsksTheNextQuestionAtOnce) {
  store({"apple", "pear"});
  QuizSession quiz = session({"apple", "pear"}, {.answerSeconds = 5, .passCount = 5});
  quiz.start();
  const std::string first = quiz.currentWord();
  quiz.confirm(u"wrong");
  // One tick after OK moves the countdown from 0 to -1, the phase in which resuming skips straight
  // to the next question.
  quiz.tick(u"");  // -1
  quiz.togglePause();
  QuizStep step = quiz.togglePause();
  EXPECT_TRUE(step.askQuestion);
  EXPECT_NE(quiz.currentWord(), first);
  // The new question already has its 5 seconds, but the label keeps 0 until the next tick takes it
  // to 4, so 5 is never shown.
  EXPECT_EQ(quiz.countdownText(), u"0");
  quiz.tick(u"");
  EXPECT_EQ(quiz.countdownText(), u"4");
}

TEST_F(QuizSessionTest, TwoOrMoreCandidatesNeverRepeatTheLastQuestion) {
  store({"a1", "b2", "c3"});
  QuizSession quiz = session({"a1", "b2", "c3"}, {.answerSeconds = 1, .passCount = 5});
  quiz.start();
  std::string last = quiz.currentWord();
  // A question takes three ticks here: 0 checks the empty answer, -1 keeps the result, and 1 asks
  // again. Empty answers are wrong, so all three candidates stay in the quiz.
  for (int question = 0; question < 30; ++question) {
    quiz.tick(u"");  // 0
    quiz.tick(u"");  // -1
    ASSERT_TRUE(quiz.tick(u"").askQuestion);
    EXPECT_NE(quiz.currentWord(), last);
    last = quiz.currentWord();
  }
}

TEST_F(QuizSessionTest, AWordPassesAfterThePassCountAndLeavesTheQuiz) {
  store({"apple", "pear"});
  QuizSession quiz = session({"apple", "pear"}, {.answerSeconds = 2, .passCount = 2});
  quiz.start();
  int passes = 0;
  // The two words alternate, so four right answers finish the quiz: apple 1, pear 1, apple 2, pear
  // 2. The bound of 10 ends the loop if a word fails to pass.
  for (int question = 0; question < 10 && !quiz.finished(); ++question) {
    const std::u16string answer = quiz.expectedAnswer();
    QuizStep step = quiz.confirm(answer);
    if (step.wordPassed) ++passes;
    if (step.end != End::kNone) {
      EXPECT_EQ(step.end, End::kAllPassed);
      EXPECT_FALSE(step.timerRunning);
      break;
    }
    // confirm() left the countdown at 0, so two ticks lead to the next question.
    quiz.tick(u"");
    quiz.tick(u"");
  }
  EXPECT_TRUE(quiz.finished());
  EXPECT_EQ(passes, 2);
  EXPECT_TRUE(notebook_.get("apple")->progress.passed);
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 2);
  EXPECT_TRUE(notebook_.get("pear")->progress.passed);
  EXPECT_FALSE(quiz.tick(u"").askQuestion);  // ticks after the end do nothing
}

TEST_F(QuizSessionTest, AutomaticDeletionRemovesAPassedWordAndKeepsTheOthers) {
  store({"apple", "pear"});
  QuizSession quiz = session({"apple", "pear"}, {.answerSeconds = 2, .passCount = 1, .autoDelete = true});
  quiz.start();
  const std::string asked = quiz.currentWord();
  // With a pass count of 1 the first right answer both passes the word and deletes its record; the
  // quiz goes on with the other word.
  QuizStep step = quiz.confirm(quiz.expectedAnswer());
  EXPECT_TRUE(step.wordPassed);
  EXPECT_EQ(notebook_.get(asked), nullptr);
  EXPECT_EQ(quiz.candidates().size(), 1u);
  EXPECT_EQ(notebook_.listWords().size(), 1u);
}

TEST_F(QuizSessionTest, TheQuizKeepsItsWordWhenTheStoreMovesAndSkipsWordsGoneFromIt) {
  store({"apple", "pear"});
  QuizSession quiz = session({"apple", "pear"}, {.answerSeconds = 2, .passCount = 3});
  quiz.start();
  // This must be a copy: currentWord() returns a reference to the session's string, which changes
  // with the next question.
  const std::string asked = quiz.currentWord();
  notebook_.addWord("aardvark");  // the other program adds a word: every position moves
  quiz.confirm(quiz.expectedAnswer());
  EXPECT_EQ(notebook_.get(asked)->progress.correctCount, 1);
  EXPECT_EQ(notebook_.get("aardvark")->progress.correctCount, 0);

  quiz.tick(u"");
  quiz.tick(u"");
  const std::string next = quiz.currentWord();
  // The session compares the answer with its own copy of the word, so it is still right. The store
  // no longer finds the record, so the word leaves the quiz without passing, and only the first
  // word remains.
  notebook_.deleteWord(next);
  QuizStep step = quiz.confirm(quiz.expectedAnswer());
  EXPECT_TRUE(quiz.result()->correct);
  EXPECT_FALSE(step.wordPassed);
  EXPECT_EQ(quiz.candidates(), std::vector<std::string>{asked});
}

TEST_F(QuizSessionTest, ARightAnswerToAWordThatPassedMeanwhileChangesNothing) {
  store({"apple"});
  // Marks the word as passed behind the quiz's back, while it is still handed over as a candidate
  // below.
  notebook_.changeProgress("apple", [](WordProgress& p) {
    p.passed = true;
    p.correctCount = 5;
    return ProgressChange::kWrite;
  });
  QuizSession quiz = session({"apple"}, {.answerSeconds = 2, .passCount = 5});
  quiz.start();
  QuizStep step = quiz.confirm(u"apple");
  // The word leaves the quiz, which ends it here, yet wordPassed stays false because this answer
  // did not make it pass.
  EXPECT_FALSE(step.wordPassed);
  EXPECT_EQ(notebook_.get("apple")->progress.correctCount, 5);
}

TEST_F(QuizSessionTest, WithoutCandidatesTheQuizEndsAtOnce) {
  QuizSession quiz = session({}, {.answerSeconds = 10});
  QuizStep step = quiz.start();
  // kNoWords rather than kAllPassed lets the page tell a quiz with nothing to ask from a completed
  // one.
  EXPECT_EQ(step.end, End::kNoWords);
  EXPECT_FALSE(step.askQuestion);
  EXPECT_FALSE(step.timerRunning);
  EXPECT_FALSE(quiz.tick(u"").countdownChanged);
  EXPECT_FALSE(quiz.togglePause().pausedChanged);
}

TEST_F(QuizSessionTest, TheSuffixIsNeitherAskedNorExpected) {
  store({"bank@2"});
  QuizSession quiz = session({"bank@2"}, {.answerSeconds = 1, .passCount = 1});
  quiz.start();
  EXPECT_EQ(quiz.expectedAnswer(), u"bank");
  // A wrong answer shows a result too, so both conditions are tested together. The word stays in
  // the quiz and is asked again two ticks later.
  EXPECT_FALSE(quiz.confirm(u"bank@2").showResult && quiz.result()->correct);
  quiz.tick(u"");
  quiz.tick(u"");
  QuizStep step = quiz.confirm(u"bank");
  EXPECT_TRUE(quiz.result()->correct);
  EXPECT_EQ(step.end, End::kAllPassed);
}

TEST_F(QuizSessionTest, AZeroAnswerTimeOrPassCountNeverReachesTheCountdown) {
  store({"apple"});
  // Both zeros are raised to 1, so a single tick runs the time out and a single right answer
  // passes the word.
  QuizSession quiz = session({"apple"}, {.answerSeconds = 0, .passCount = 0});
  quiz.start();
  EXPECT_EQ(quiz.countdownText(), u"1");
  EXPECT_TRUE(runOut(quiz, u"apple").showResult);
  EXPECT_TRUE(notebook_.get("apple")->progress.passed);
}

}  // namespace
}  // namespace wordbook
