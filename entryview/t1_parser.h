// The T1 tilde dialect of dictionary entries (content kinds 1 and 6).
//
// Content is 8-bit text in which "~" and one code character switch styles,
// open sample blocks, mark pronunciations and so on (docs/entry-markup.md).
// The parser walks the bytes once and calls the sink for every element. For
// any bytes it stays inside [text, text + size) and always terminates.
//
// Some state outlives a parse, as it always has: the style letter, the style
// saved by a nested span and the small-digit flag live in T1PersistentState,
// one per process (the view library keeps it); tests use their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "element.h"
#include "element_sink.h"
#include "t1_style.h"
#include "tilde_dialect.h"

namespace entryview {

struct T1PersistentState {
  char styleLetter = 0;
  char savedStyle = 0;
  bool digitSmall = false;
};

// The state of each tilde dialect, one per process.
T1PersistentState& processTildeState(Dialect dialect);
inline T1PersistentState& processT1State() { return processTildeState(Dialect::kT1); }

// The tilde scanner; the dialect's table says what its codes do (T1 unless
// another is given).
class T1Parser {
 public:
  T1Parser(T1PersistentState& state, const ParseOptions& options, ElementSink& sink,
           const TildeDialect& dialect = tildeDialect(Dialect::kT1))
      : state_(state), options_(options), sink_(sink), dialect_(dialect) {}

  void parse(std::string_view content);

 private:
  using Byte = unsigned char;
  // Handles the code at p (p[0] is "~", p[1] the code); returns where scanning
  // continues, or end_ to stop.
  const Byte* handleCode(const Byte* p);
  const Byte* handleHeader(const Byte* p);
  const Byte* advance(const Byte* p) const;
  void startRun(const Byte* at, char style);
  void endRun(const Byte* runEnd);
  void splitAndEmit(const Byte* first, const Byte* last);
  void emitSubRun(const Byte* first, const Byte* last, int fontClass);
  void emitPlain(const Byte* first, const Byte* last, int fontClass);
  void emitPhonetic(std::string_view text, const TextStyle& style, bool visible, bool inSample);
  // The class of the character at i and its length (T2 has classes of its own).
  int classAt(const Byte* i, const Byte* last, int* length);
  bool isPhoneticClass(int fontClass) const;
  void addLineBreak(const LOGFONT& font, std::int8_t indentMode);
  TextStyle styleFor(int fontClass);
  void resetSamples() { sampleK_ = sampleR_ = 0; }
  bool inSample() const { return sampleK_ == 2 || sampleR_ == 2; }
  bool isPronunciation() const {
    return dialect_.pronunciationLabels && (state_.styleLetter == 'M' || state_.styleLetter == 'N');
  }

  T1PersistentState& state_;
  const ParseOptions& options_;
  ElementSink& sink_;
  const TildeDialect& dialect_;

  const Byte* begin_ = nullptr;
  const Byte* end_ = nullptr;
  const Byte* runStart_ = nullptr;  // null: no pending run
  int sampleK_ = 0;
  int sampleR_ = 0;
  bool nestedSpan_ = false;
  bool phoneticNext_ = false;
  bool twoPronunciations_ = false;
  COLORREF colour_ = 0;
  std::int8_t indentMode_ = 0;
  int glyphSize_ = 10;
};

}  // namespace entryview
