/*
 * Turns content marked with "~" codes into text, phonetic, image and diagram elements in a sink.
 * parse steps through characters and hands codes to handleCode, which usually closes the pending
 * run and opens another. endRun passes the closed run to splitAndEmit, which cuts it into sub-runs
 * by font class; emitSubRun puts the sample toggle in place and emitPlain picks text or phonetic
 * output. What a code does and how a style looks come from dialect_. A run takes the style letter
 * and sample state in force when it ends, so the order of endRun and the state changes around it
 * matters.
 */
#include "t1_parser.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "tag_block.h"

namespace entryview {
namespace {

bool hasTwoPronunciations(std::string_view content) {
  std::size_t first = content.find("~M");
  return first != std::string_view::npos && content.find("~M", first + 2) != std::string_view::npos;
}

bool isGroupClass(int c) { return c == kClassLatin || c == kClassAscii || c == kClassPhoneticPair; }
bool isAsciiLetter(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// T2's accented Latin letters: a lead byte 0x88 gives the acute accent, any
// other the grave accent.
char accented(unsigned char lead, unsigned char letter) {
  static constexpr std::string_view kVowels = "aeiouAEIOU";
  static constexpr unsigned char kAcute[] = {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xC1, 0xC9, 0xCD, 0xD3, 0xDA};
  static constexpr unsigned char kGrave[] = {0xE0, 0xE8, 0xEC, 0xF2, 0xF9, 0xC0, 0xC8, 0xCC, 0xD2, 0xD9};
  const std::size_t vowel = kVowels.find(char(letter));
  // The index found in kVowels picks from both tables, so the three must keep the same order. A
  // letter that is no vowel comes back without its accent.
  if (vowel == std::string_view::npos) return char(letter);
  return char(lead == 0x88 ? kAcute[vowel] : kGrave[vowel]);
}

std::string latinOfAccentedRun(std::string_view run) {
  std::string out;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const auto b = static_cast<unsigned char>(run[i]);
    if (b >= 0x80 && i + 1 < run.size()) {
      out += accented(b, static_cast<unsigned char>(run[i + 1]));
      ++i;
    } else {
      out += char(b);
    }
  }
  return out;
}
// Latin, ASCII and phonetic pairs may mix in one sub-run, which keeps a pronunciation of letters
// and pairs in one piece; its class is that of its first character.
bool splits(int a, int b) { return a != b && !(isGroupClass(a) && isGroupClass(b)); }

}  // namespace

// One state per dialect lives as long as the process and is handed out by reference. The dialect's
// value is the index, so it must lie from 0 to 3.
T1PersistentState& processTildeState(Dialect dialect) {
  static T1PersistentState states[4];
  return states[std::size_t(dialect)];
}

// The style letters in state_ are not reset here, so they carry over from earlier use. begin_,
// end_ and runStart_ point into `content`, which must stay alive during the call.
void T1Parser::parse(std::string_view content) {
  begin_ = reinterpret_cast<const Byte*>(content.data());
  end_ = begin_ + content.size();
  twoPronunciations_ = hasTwoPronunciations(content);
  colour_ = 0;
  indentMode_ = 0;
  glyphSize_ = 10;
  resetSamples();
  phoneticNext_ = false;
  runStart_ = nullptr;
  nestedSpan_ = false;

  const Byte* p = begin_;
  while (p < end_) {
    if (*p != '~') {
      p = advance(p);
    } else if (p + 1 >= end_) {
      ++p;  // a "~" that ends the content is content of no run
    } else if (p[1] == 0x00 || p[1] > 0x7E) {
      resetSamples();
      p = advance(p + 1);  // "~" and the following character are content
    } else {
      p = handleCode(p);
    }
  }
  // The end of the content does not end the pending run: text after the last
  // code is not shown.
}

// Whole characters are stepped because a trail byte can equal "~"; taken alone it would be read as
// a code. A lead byte at the very end moves to end_, not past it.
const T1Parser::Byte* T1Parser::advance(const Byte* p) const { return *p >= 0x81 ? std::min(p + 2, end_) : p + 1; }

void T1Parser::startRun(const Byte* at, char style) {
  runStart_ = std::min(at, end_);
  state_.styleLetter = style;
  nestedSpan_ = false;
}

const T1Parser::Byte* T1Parser::handleCode(const Byte* p) {
  const Byte code = p[1];
  const Byte* next = p + 2;
  const CodeEntry entry = dialect_.codes[code & 0x7F];
  const char style = entry.style ? entry.style : char(code);
  switch (entry.action) {
    case CodeAction::kStoreImage: {
      endRun(p);
      const Byte* nul = static_cast<const Byte*>(std::memchr(next, 0, std::size_t(end_ - next)));
      if (!nul || end_ - nul < 4) return end_;  // set name, index and two bytes do not fit
      std::string_view name(reinterpret_cast<const char*>(next), std::size_t(nul - next));
      sink_.addStoreImage(name, nul[1], kIndentCentred, true, 0);
      addLineBreak(LOGFONT{}, 0);
      runStart_ = nullptr;
      resetSamples();
      return nul + 4;
    }
    case CodeAction::kDiagram: {
      endRun(p);
      // The block is everything to the end, less the five bytes the content
      // size counts beyond it -- never more than what is there.
      const std::size_t left = std::size_t(end_ - next);
      // With 40 bytes of content, a code at offset 0 leaves 38 and is held to 35; one at offset 10
      // leaves 28, and all of them are passed.
      const std::size_t stated = end_ - begin_ >= 5 ? std::size_t(end_ - begin_) - 5 : 0;
      TagBlock block = parseTagBlock({reinterpret_cast<const char*>(next), std::min(left, stated)});
      sink_.addDiagram(block.picture, kIndentCentred, true, 0);
      addLineBreak(LOGFONT{}, 0);
      runStart_ = nullptr;
      return end_;
    }
    case CodeAction::kEnd:
      endRun(p);
      resetSamples();
      runStart_ = nullptr;
      return p + 1;  // the "!" is read as content of no run
    case CodeAction::kStyleReset:
      endRun(p);
      resetSamples();
      startRun(next, style);
      return next;
    case CodeAction::kStyleOrDrop:
      // A pending run that is only a line break in the same style is dropped.
      if (runStart_ && state_.styleLetter == style && p - runStart_ >= 2 && runStart_[0] == '\r' && p[-1] == '\n')
        runStart_ = nullptr;
      endRun(p);
      resetSamples();
      startRun(next, style);
      return next;
    case CodeAction::kStyle:
      endRun(p);
      startRun(next, style);
      return next;
    case CodeAction::kSampleK:
      // Set before endRun: if the pending run ends with a line break, emitSubRun sees the 1, marks
      // the start of the block there and moves the value to 2. A repeated code inside the block
      // finds 2 and adds no second toggle.
      if (sampleK_ == 0) sampleK_ = 1;
      endRun(p);
      sampleR_ = 0;
      startRun(next, style);
      return next;
    case CodeAction::kSampleR:
      sampleK_ = 0;
      if (sampleR_ == 0) sampleR_ = 1;
      endRun(p);
      startRun(next, style);
      return next;
    case CodeAction::kNested:
      if (dialect_.dropNestedAfterBreak && p - begin_ >= 2 && p[-2] == '\r' && p[-1] == '\n') runStart_ = nullptr;
      if (!nestedSpan_) {
        // Saved before the run ends: the ending run is styled with it.
        state_.savedStyle = state_.styleLetter;
        endRun(p);
        startRun(next, style);
        // Must follow startRun, which clears the flag. The next nested code then takes the other
        // branch and goes back to the saved style: B, then the code's own, then B.
        nestedSpan_ = true;
      } else {
        endRun(p);
        startRun(next, state_.savedStyle);
      }
      return next;
    case CodeAction::kHeader: return handleHeader(p);
    case CodeAction::kSkipOne:
    case CodeAction::kSkipNone: {
      endRun(p);
      resetSamples();
      const Byte* after = std::min(entry.action == CodeAction::kSkipOne ? p + 3 : next, end_);
      runStart_ = after;
      nestedSpan_ = false;
      return after;
    }
    case CodeAction::kRestart:
      // Unlike in the style codes, the reset comes first, so the pending run is emitted with the
      // sample state already cleared.
      resetSamples();
      endRun(p);
      runStart_ = next;  // restarted after the code, style unchanged
      nestedSpan_ = false;
      return next;
    case CodeAction::kTilde:
      endRun(p);
      resetSamples();
      startRun(p + 1, '~');  // the second "~" is shown
      // Resuming past both keeps the second "~" from starting a code: in "~~B" the B is plain
      // text.
      return next;
    case CodeAction::kContent:
    default: resetSamples(); return next;  // "~" and the character are content
  }
}

const T1Parser::Byte* T1Parser::handleHeader(const Byte* p) {
  const Byte* next = p + 2;
  const char previous = state_.styleLetter;
  const Byte* cr = static_cast<const Byte*>(std::memchr(next, '\r', std::size_t(end_ - next)));
  if (!cr) {
    if (!dialect_.headerKeepsStyle) state_.styleLetter = '-';
    return next;  // no terminator: the code is skipped
  }
  // Text pending before the header is shown first, so nothing appears
  // twice or out of order.
  endRun(p);
  // No run is open after the header, so text between its line and the next code that starts a run
  // is not shown.
  runStart_ = nullptr;
  // styleFor reads the letter from state_, so it is set first and, where the dialect keeps the
  // style, put back afterwards.
  state_.styleLetter = '-';
  const Byte* lineEnd = std::min(cr + 2, end_);
  TextStyle style = styleFor(options_.sourceLanguage == 1 ? kClassLatin : kClassDoubleByte);
  sink_.addText({reinterpret_cast<const char*>(next), std::size_t(lineEnd - next)}, style.font, 0, 0, true, 0);
  if (dialect_.headerKeepsStyle) state_.styleLetter = previous;
  return lineEnd;
}

void T1Parser::endRun(const Byte* runEnd) {
  if (!runStart_) return;
  const Byte* first = runStart_;
  const Byte* last = std::max(first, std::min(runEnd, end_));
  // Cleared at once, so a second endRun before the next start does nothing.
  runStart_ = nullptr;
  if (isPronunciation()) {
    if (twoPronunciations_) return;
    if (last - first >= 2 && first[0] == '[' && first[1] == ']') return;
    TextStyle style = styleFor(kClassAscii);
    const bool hidden = !options_.samplesExpanded && inSample();
    emitPhonetic(state_.styleLetter == 'M' ? "KK: " : "DJ: ", style, !hidden, inSample());
  }
  if (dialect_.styleLabel && state_.styleLetter == 'E') {
    TextStyle style = styleFor(kClassDoubleByte);
    sink_.addText(dialect_.styleLabel, style.font, style.colour, style.indentMode,
                  options_.samplesExpanded || !inSample(), inSample() ? kFlagSampleBody : 0);
  }
  splitAndEmit(first, last);
}

void T1Parser::splitAndEmit(const Byte* first, const Byte* last) {
  const bool wholeRunDoubleByte = state_.styleLetter == 'B';
  state_.digitSmall = false;
  const Byte* subStart = first;
  int cls = -1;
  // subStart marks the first byte not yet emitted and cls its class, -1 while nothing is held. A
  // branch that swallows a marker must move subStart past it, or the marker would be shown.
  auto flush = [&](const Byte* until) {
    if (until > subStart) emitSubRun(subStart, until, cls < 0 ? kClassAscii : cls);
    subStart = until;
    cls = -1;
  };
  const bool japanese = dialect_.name == Dialect::kT2;
  // The Latin field of the Big5 character dictionary holds Latin-1 letters.
  const bool wholeRunLatin = dialect_.name == Dialect::kT4 && state_.styleLetter == 'J';
  const Byte* i = first;
  while (i < last) {
    const Byte b = *i;
    if (japanese && b == '@' && i + 1 < last && !isAsciiLetter(i[1])) {
      // "@" and a character that is no letter: the character alone, small.
      flush(i);
      int length = 1;
      const int charClass = classAt(i + 1, last, &length);
      state_.digitSmall = true;
      emitSubRun(i + 1, i + 1 + length, charClass);
      state_.digitSmall = false;
      i += 1 + length;
      subStart = i;
      continue;
    }
    if (!japanese && !wholeRunDoubleByte && (b == '@' || b == '%') && i + 1 < last) {
      if (i[1] >= '0' && i[1] <= '9') {
        // For "x@2y" this emits "x", then "2" small, and goes on with "y".
        flush(i);
        state_.digitSmall = true;
        emitSubRun(i + 1, i + 2, kClassAscii);
        state_.digitSmall = false;
        i += 2;
        subStart = i;
        continue;
      }
      if (i[1] == b) {  // "@@" shows one "@"
        if (cls < 0) cls = kClassAscii;
        // The first sign goes out with the text before it and the second is stepped over: "a@@b"
        // gives "a@" and "b".
        flush(i + 1);
        i += 2;
        subStart = i;
        continue;
      }
    }
    if (b == '\r' && i + 1 < last && i[1] == '\n') {
      // A line break belongs to the text before it and ends the sub-run, so
      // that each line of a sample block is an element of its own.
      if (cls < 0) cls = wholeRunDoubleByte ? kClassDoubleByte : kClassAscii;
      flush(i + 2);
      i += 2;
      continue;
    }
    int length = 1;
    int charClass = wholeRunDoubleByte ? kClassDoubleByte : classAt(i, last, &length);
    if (wholeRunDoubleByte) length = b >= 0x81 && i + 1 < last ? 2 : 1;
    if (wholeRunLatin) charClass = kClassAscii, length = 1;
    // flush sets cls back to -1, so the next line takes the new character's class. After "ab", a
    // double-byte character sends out "ab" and starts its own sub-run.
    if (cls >= 0 && splits(cls, charClass)) flush(i);
    if (cls < 0) cls = charClass;
    i += length;
  }
  flush(last);
}

// Besides giving the class and length, this may set phoneticNext_, which makes emitPlain treat the
// pending sub-run as phonetic and is then cleared.
int T1Parser::classAt(const Byte* i, const Byte* last, int* length) {
  const Byte b = *i;
  *length = b >= 0x81 && i + 1 < last ? 2 : 1;
  if (dialect_.name != Dialect::kT2) {
    if (b < 0x80) return kClassAscii;
    if (b != 0xFA) return kClassDoubleByte;
    phoneticNext_ = true;
    return kClassPhoneticPair;
  }
  if (b < 0x80) return kClassLatin;
  const Byte trail = i + 1 < last ? i[1] : 0;
  const bool asciiTrail = trail >= 0x21 && trail <= 0x7F;
  if ((b == 0x88 || b == 0xEB) && isAsciiLetter(trail)) {
    if (state_.styleLetter != 'M') return kClassAscii;  // an accented Latin letter
    phoneticNext_ = true;
    return kClassPhoneticPair;
  }
  // Trail bytes that are letters have returned above, so digits and signs remain here.
  if (b == 0x88 && asciiTrail) {
    phoneticNext_ = true;
    return state_.styleLetter == 'J' ? 4 : kClassPhoneticPair;
  }
  if (b == 0xEB && asciiTrail) return 5;
  switch (b) {
    case 0x85: return 2;
    case 0x86: return 3;
    case 0xEC: return 6;
    case 0xEF: return 7;
    case 0xFD: return 8;
    default: return kClassDoubleByte;
  }
}

bool T1Parser::isPhoneticClass(int fontClass) const {
  if (dialect_.name == Dialect::kT2 && fontClass >= 2 && fontClass <= 8) return true;
  // phoneticNext_ can already be set by the pair that follows a double-byte sub-run, before flush
  // sends that sub-run out; excluding the double-byte class keeps it ordinary text.
  return fontClass != kClassDoubleByte && phoneticNext_;
}

void T1Parser::emitSubRun(const Byte* first, const Byte* last, int fontClass) {
  if (first >= last) return;
  const bool endsWithBreak = last - first >= 2 && last[-2] == '\r' && last[-1] == '\n';
  if ((sampleK_ == 1 || sampleR_ == 1) && endsWithBreak) {
    const bool onlyBreak = first[0] == '\r' && first + 1 < last && first[1] == '\n';
    if (!onlyBreak) emitPlain(first, last - 2, fontClass);
    // styleFor also sets colour_, which the break below uses, so it runs even if the line is
    // nothing but a break.
    TextStyle style = styleFor(fontClass);
    if (!dialect_.sampleToggles) {
      // No toggle here: the line break itself carries the block's flag.
      sink_.addText("\r\n", style.font, colour_, style.indentMode, true, kFlagSampleBody);
    } else {
      if (options_.sampleShowState)
        sink_.addSampleToggle(options_.samplesExpanded ? 1 : 0, style.indentMode, kFlagSampleBody);
      addLineBreak(style.font, style.indentMode);
    }
    // Moved on last, so the toggle stands once, after the line that heads the block, and later
    // breaks are ordinary.
    if (sampleK_ == 1) sampleK_ = 2;
    if (sampleR_ == 1) sampleR_ = 2;
    return;
  }
  emitPlain(first, last, fontClass);
}

void T1Parser::emitPlain(const Byte* first, const Byte* last, int fontClass) {
  if (first >= last) return;
  const bool sample = inSample();
  const bool visible = options_.samplesExpanded || !sample;
  const std::uint32_t flags = sample ? kFlagSampleBody : 0;
  TextStyle style = styleFor(fontClass);
  std::string_view text(reinterpret_cast<const char*>(first), std::size_t(last - first));
  // In a pronunciation run the class does not matter unless the first byte is 0xA3; then the class
  // decides.
  const bool forcedPhonetic = isPronunciation() && first[0] != 0xA3;
  if (forcedPhonetic || isPhoneticClass(fontClass)) {
    emitPhonetic(text, style, visible, sample);
    phoneticNext_ = false;
    return;
  }
  if (dialect_.name == Dialect::kT2 && (fontClass == kClassAscii || fontClass == kClassLatin)) {
    const std::string latin = latinOfAccentedRun(text);
    sink_.addText(latin, style.font, style.colour, style.indentMode, visible, flags);
    return;
  }
  sink_.addText(text, style.font, style.colour, style.indentMode, visible, flags);
}

void T1Parser::emitPhonetic(std::string_view text, const TextStyle& style, bool visible, bool sample) {
  const std::uint8_t source = options_.sourceLanguage;
  std::uint8_t runType = source == 1 ? 1 : 2;
  std::uint8_t language = source == 1 ? 1 : source == 2 ? 2 : 3;
  // Source 2 gives run type 2 and language 2, but 6 and 4 in kT2; kT5 uses 1 and 1 whatever the
  // source.
  if (dialect_.name == Dialect::kT5) runType = language = 1;
  if (dialect_.name == Dialect::kT2) {
    runType = source == 1 ? 5 : 6;
    language = source == 1 ? 1 : 4;
  }
  sink_.addPhonetic(text, runType, language, style.glyphSize, style.colour, style.indentMode, visible,
                    sample ? kFlagSampleBody : 0);
}

// The colour is the one left by the latest styleFor call, or 0 if there was none since parse
// began.
void T1Parser::addLineBreak(const LOGFONT& font, std::int8_t indentMode) {
  sink_.addText("\r\n", font, colour_, indentMode, true, 0);
}

TextStyle T1Parser::styleFor(int fontClass) {
  StyleInputs inputs;
  inputs.styleLetter = state_.styleLetter;
  inputs.savedStyle = state_.savedStyle;
  inputs.fontClass = fontClass;
  inputs.digitSmall = state_.digitSmall;
  inputs.sourceLanguage = options_.sourceLanguage;
  inputs.targetLanguage = options_.targetLanguage;
  inputs.dpiY = options_.dpiY;
  TextStyle style = dialect_.style(inputs);
  colour_ = style.colour;
  indentMode_ = style.indentMode;
  glyphSize_ = style.glyphSize;
  return style;
}

}  // namespace entryview
