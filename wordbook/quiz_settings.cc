/*
 * Moves the quiz settings between the registry and a QuizSettings value, and checks the numbers
 * typed into the dialog. Loading starts from the defaults and replaces what can be read. Both ways
 * use the same upper limits, but loading pulls a number into its range where the check of typed
 * text refuses it. Registry failures are not reported to the caller.
 */
#include "quiz_settings.h"

#include <algorithm>
#include <optional>

#include "platform/registry.h"

namespace wordbook {
namespace {

// Ten digits could exceed 32 bits and wrap round to a number that looks valid; nine reach
// 999999999 at most.
constexpr size_t kMaxTypedDigits = 9;

uint32_t readNumber(const platform::RegistryKey& key, const char* name, uint32_t fallback) {
  auto value = key.readDword(name);
  return value.ok() ? *value : fallback;
}

bool readFlag(const platform::RegistryKey& key, const char* name, bool fallback) {
  // Any number but 0 counts as on, so a stored 7 reads as true.
  return readNumber(key, name, fallback ? 1 : 0) != 0;
}

// A decimal number of digits only; nothing for anything else.
std::optional<uint32_t> parseTypedNumber(std::u16string_view text) {
  // Longer text is cut, not refused: "1234567890" is read as 123456789.
  text = text.substr(0, kMaxTypedDigits);
  if (text.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char16_t c : text) {
    // One other character refuses the whole text, so "-3" and "1x" give nothing rather than 3 or
    // 1.
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - u'0');  // nine digits fit
  }
  return value;
}

}  // namespace

QuizSettings loadQuizSettings() {
  QuizSettings settings;
  auto key = platform::RegistryKey::open(platform::RegistryRoot::kLocalMachine, kQuizSettingsKey);
  if (!key.ok()) return settings;
  // A stored 0 becomes 1 and 101 becomes 100; a value that cannot be read brings in the default,
  // which is in range already.
  settings.answerSeconds =
      std::clamp(readNumber(*key, "AnswerTime", settings.answerSeconds), kMinAnswerSeconds, kMaxAnswerSeconds);
  settings.hintPhonetic = readFlag(*key, "HintPhonetic", settings.hintPhonetic);
  settings.hintFirst = readFlag(*key, "HintFirst", settings.hintFirst);
  settings.hintLength = readFlag(*key, "HintLength", settings.hintLength);
  settings.autoDelete = readFlag(*key, "AutoDelete", settings.autoDelete);
  settings.passCount = std::clamp(readNumber(*key, "PassNum", settings.passCount), kMinPassCount, kMaxPassCount);
  settings.reviewTime = readNumber(*key, "ReviewTime", settings.reviewTime);
  settings.playSound = readFlag(*key, "PlaySound", settings.playSound);
  return settings;
}

void saveQuizSettings(const QuizSettings& settings, bool englishHeadwords) {
  auto key = platform::RegistryKey::create(platform::RegistryRoot::kLocalMachine, kQuizSettingsKey);
  if (!key.ok()) return;
  // Each write is its own registry transaction; a failed one leaves the
  // others, as the device's separate value writes did.
  (void)key->writeDword("AnswerTime", settings.answerSeconds);
  if (englishHeadwords) {
    (void)key->writeDword("HintPhonetic", settings.hintPhonetic ? 1 : 0);
    (void)key->writeDword("PlaySound", settings.playSound ? 1 : 0);
  }
  (void)key->writeDword("HintFirst", settings.hintFirst ? 1 : 0);
  (void)key->writeDword("HintLength", settings.hintLength ? 1 : 0);
  (void)key->writeDword("AutoDelete", settings.autoDelete ? 1 : 0);
  (void)key->writeDword("PassNum", settings.passCount);
  (void)key->writeDword("ReviewTime", settings.reviewTime);
}

SettingsInput checkSettingsInput(std::u16string_view answerSeconds, std::u16string_view passCount) {
  SettingsInput input;
  const auto answer = parseTypedNumber(answerSeconds);
  const auto pass = parseTypedNumber(passCount);
  // The order decides the message: 101 seconds with a pass count of 0 is reported as bad numbers,
  // since the time limit is looked at only when the rest is valid. With a problem, both numbers in
  // the result stay 0.
  if (!answer || !pass || *answer == 0 || *pass == 0 || *pass > kMaxPassCount) {
    input.problem = SettingsInputProblem::kNotPositiveNumbers;
  } else if (*answer > kMaxAnswerSeconds) {
    input.problem = SettingsInputProblem::kAnswerTimeTooLong;
  } else {
    input.answerSeconds = *answer;
    input.passCount = *pass;
  }
  return input;
}

}  // namespace wordbook
