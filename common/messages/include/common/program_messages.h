#pragma once
// How WordSeek, WordBook and SpeechHost find and talk to each other. The
// programs are separate processes: each finds the others by window class
// (FindWindow with no title) and sends or posts the registered messages
// below; the notebook's words travel through the notebook store's shared
// block, not through messages. The odd spellings are part of the names and
// must match on every side.

#include <platform/win_types.h>

namespace quibo {

// Window classes.
inline constexpr const WCHAR* kWordSeekWindowClass = u"Quibo 即時辭典";
inline constexpr const WCHAR* kWordBookWindowClass = u"Quibo_WordNote";
inline constexpr const WCHAR* kSpeechHostWindowClass = u"QUIBO__SMARPHONE10";

// Registered message names (RegisterWindowMessage at start-up).
// WordSeek -> SpeechHost, posted at WordSeek's exit: SpeechHost ends.
inline constexpr const WCHAR* kProcessExitMessage = u"WM_QUIBO_FOR_SMARPHONE_PROCESS_EXIT";
// WordSeek -> SpeechHost, sent: SpeechHost shows its voice settings dialog
// and answers 0 when it closes.
inline constexpr const WCHAR* kSpeechOptionsMessage = u"WM_QUIBO_FOR_SMATPHONE_TTSSERVER_OPNTIONS";
// WordSeek -> WordBook, posted after a word was added to the notebook;
// wParam is the dictionary class of the current table.
inline constexpr const WCHAR* kAddWordMessage = u"WM_QUIBO_ADDWORD";

// The speak request is a WM_COPYDATA whose dwData names the language of the
// text in the speech engine's numbering, and whose lpData is the text,
// zero-terminated, in code page 950. cbData counts the text and its zero.
inline constexpr unsigned long kSpeakEnglish = 0x10000;
inline constexpr unsigned long kSpeakJapanese = 0x80000;

// Program files started by their device names.
inline constexpr const char* kSpeechHostProgram = "SpeechHost.exe";
inline constexpr const char* kWordBookProgram = "WordBook.exe";

}  // namespace quibo
