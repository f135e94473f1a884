// WordSeek's side of the messages between the suite's programs: it starts
// SpeechHost and WordBook by their program names, finds them by window
// class, sends SpeechHost the speak and voice-settings requests, tells
// WordBook of an added word, and at exit tells both to end. Names and
// numbers are in common/program_messages.h.
//
// The speak request waits for its answer at most two seconds, so a hung or
// killed SpeechHost never freezes the lookup program; the voice-settings
// request waits while SpeechHost's dialog is open, and ends when SpeechHost
// does.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace wordseek {

class PeerPrograms {
 public:
  // Registers the messages (the numbers are the same in every program).
  PeerPrograms();

  bool speechHostRunning() const;
  // Starts SpeechHost unless its window exists; a failure is ignored.
  void startSpeechHost();

  enum class SpeakResult { kStarted, kNoSpeechHost, kNotAnswered };
  // Sends `text` (code page 950, no zero) to be spoken in English.
  SpeakResult speak(HWND sender, const std::string& text) const;
  // Asks SpeechHost to show its voice settings; returns when it closes them.
  void showVoiceSettings() const;

  // Starts WordBook; false when its program cannot be started.
  bool startWordBook() const;
  // After a word went into the notebook of `dictionaryClass`.
  void announceAddedWord(uint32_t dictionaryClass) const;
  // At exit: SpeechHost and WordBook are told to end, when they run (a
  // SpeechHost started by this program is waited for while it starts).
  void announceExit() const;

 private:
  UINT exitMessage_;
  UINT optionsMessage_;
  UINT addWordMessage_;
  bool startedSpeechHost_ = false;
};

}  // namespace wordseek
