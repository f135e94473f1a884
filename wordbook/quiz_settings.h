// The quiz settings, kept in the registry under
// HKEY_LOCAL_MACHINE\SOFTWARE\Marvolen\Quibo\WordNote as 32-bit numbers.
//
// Values are read once when the main window is created and written after the
// settings dialog's OK. Whatever the registry holds, what reaches the quiz is
// in the dialog's ranges: a missing or out-of-range answer time or pass count
// takes its default or the nearest valid value, never 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace wordbook {

inline constexpr const char* kQuizSettingsKey = "SOFTWARE\\Marvolen\\Quibo\\WordNote";

inline constexpr uint32_t kMinAnswerSeconds = 1;
inline constexpr uint32_t kMaxAnswerSeconds = 100;
inline constexpr uint32_t kMinPassCount = 1;
// The correct answers of a word are counted in one byte.
inline constexpr uint32_t kMaxPassCount = 255;

struct QuizSettings {
  uint32_t answerSeconds = 10;  // "AnswerTime"
  bool hintPhonetic = false;    // "HintPhonetic": kept and edited only
  bool hintFirst = false;       // "HintFirst"
  bool hintLength = false;      // "HintLength"
  bool playSound = false;       // "PlaySound"
  bool autoDelete = false;      // "AutoDelete"
  uint32_t passCount = 5;       // "PassNum"
  uint32_t reviewTime = 5;      // "ReviewTime": read and written back only
};

// The settings from the registry; defaults for a missing key or value, and
// the answer time and pass count clamped into their ranges.
QuizSettings loadQuizSettings();

// Writes the settings, creating the key; nothing when it cannot be created.
// "HintPhonetic" and "PlaySound" only mean something for English headwords and
// are written only when `englishHeadwords`, so values stored for an English
// dictionary survive editing another one.
void saveQuizSettings(const QuizSettings& settings, bool englishHeadwords);

// The two numbers typed into the settings dialog.
enum class SettingsInputProblem {
  kNone,
  kNotPositiveNumbers,  // either is empty, zero, negative, not a number, or a pass count above the maximum
  kAnswerTimeTooLong,   // above kMaxAnswerSeconds
};

struct SettingsInput {
  SettingsInputProblem problem = SettingsInputProblem::kNone;
  uint32_t answerSeconds = 0;
  uint32_t passCount = 0;
};

// Checks the dialog's edit texts (at most 9 characters each are read).
SettingsInput checkSettingsInput(std::u16string_view answerSeconds, std::u16string_view passCount);

}  // namespace wordbook
