#include "quiz_question.h"

#include "dictionary_text.h"

namespace wordbook {
namespace {

std::string_view afterFirstLine(std::string_view text) {
  const size_t end = text.find('\n');
  return end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
}

}  // namespace

std::string buildHint(uint32_t codePage, std::string_view word, HintOptions options) {
  if (!options.first && !options.length) return {};
  const size_t characters = characterCount(codePage, word);
  const std::string_view firstCharacter = word.substr(0, word.empty() ? 0 : characterLength(codePage, word, 0));
  std::string hint;
  if (!options.length) {
    hint = characters == 1 ? "_" : std::string(firstCharacter);
  } else {
    for (size_t i = 0; i < characters; ++i) hint += "_ ";
    // A double-byte character is as wide as "_ ", so it takes the whole pair.
    if (options.first && characters > 1) hint.replace(0, firstCharacter.size(), firstCharacter);
  }
  return hint + "\r\n";
}

std::string buildQuestion(std::string_view content, std::string_view hint) {
  std::string_view rest = afterFirstLine(content);
  if (rest.find("~A") != std::string_view::npos) rest = afterFirstLine(rest);
  // The entries repeat the headword as a header line: it is the answer.
  while (rest.substr(0, 2) == "~-") rest = afterFirstLine(rest);
  std::string question;
  if (!hint.empty()) question = "~-";
  question += hint;
  question += rest;
  return question;
}

}  // namespace wordbook
