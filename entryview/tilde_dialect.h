// The tables that make the tilde scanner (t1_parser) read each tilde
// dialect: T1 (kinds 1 and 6), T2 (Japanese, kind 2), T4 (Big5 characters,
// kind 4) and T5 (kind 5). docs/entry-markup.md describes them.
#pragma once

#include <array>
#include <cstdint>

#include "t1_style.h"

namespace entryview {

// What a code character does.
enum class CodeAction : std::uint8_t {
  kContent,      // "~" and the character are content; samples reset
  kStoreImage,   // byte 0x01
  kDiagram,      // byte 0x02
  kEnd,          // "!": ends the run and resets samples; nothing restarts
  kStyleReset,   // ends the run, resets samples, new run in `style`
  kStyle,        // ends the run, new run in `style`; samples unchanged
  kSampleK,      // opens a sample block whose first line may get the toggle
  kSampleR,      // the same for usage notes
  kNested,       // a nested span ("%", "@", T2's "&")
  kHeader,       // "-": a header line up to the next CR LF
  kSkipOne,      // "T": ends the run; the new run starts one byte later
  kSkipNone,     // T2's "T": the new run starts right after the code
  kRestart,      // "X": ends the run; the run restarts after the code
  kTilde,        // "~~" shows one tilde
  kStyleOrDrop,  // T2's "C", "E": a pending line break in the same style is dropped
};

struct CodeEntry {
  CodeAction action = CodeAction::kContent;
  char style = 0;  // the style letter the code sets (0: the code itself)
};

enum class Dialect : std::uint8_t { kT1, kT2, kT4, kT5 };

struct TildeDialect {
  Dialect name = Dialect::kT1;
  std::array<CodeEntry, 128> codes{};
  TextStyle (*style)(const StyleInputs&) = nullptr;
  bool headerKeepsStyle = false;      // "-" leaves the style letter as it was
  bool sampleToggles = true;          // a block's first line gets a toggle (else a flagged line break)
  bool pronunciationLabels = true;    // "KK: " / "DJ: " before "M" / "N" runs
  bool dropNestedAfterBreak = false;  // T2: "~&" right after CR LF drops the pending run
  const char* styleLabel = nullptr;   // T4: text put before runs of style "E"
};

const TildeDialect& tildeDialect(Dialect dialect);

// Styles of the dialects other than T1.
TextStyle t2Style(const StyleInputs& inputs);
TextStyle t4Style(const StyleInputs& inputs);
TextStyle t5Style(const StyleInputs& inputs);

}  // namespace entryview
