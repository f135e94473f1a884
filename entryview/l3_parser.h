// The line-field dialect L3 (content kind 3): lines of "~", a code and text
// up to CR; only field text is shown (docs/entry-markup.md). The parser
// stays inside the content, stops at a NUL byte and always terminates.
#pragma once

#include <string_view>

#include "element_sink.h"

namespace entryview {

class L3Parser {
 public:
  L3Parser(const ParseOptions& options, ElementSink& sink) : options_(options), sink_(sink) {}
  void parse(std::string_view content);

 private:
  enum class Face { kGothic, kChinese, kArial, kHeader };
  void field(char code, std::string_view text);
  void splitByScript(std::string_view text, COLORREF colour, bool marks);
  void annotation(std::string_view text);
  void text(std::string_view bytes, Face face, int points, COLORREF colour, int weight = FW_NORMAL);
  LOGFONT fontFor(Face face, int points, int weight) const;
  void lineBreak();

  const ParseOptions& options_;
  ElementSink& sink_;
};

}  // namespace entryview
