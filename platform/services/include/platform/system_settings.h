// System-wide answers the device gave that the suite consults.
//
// On the device the ANSI code page and the default locale were properties of
// the installed system (a Traditional-Chinese handset for the product's home
// market). Here they are settings:
//
//   WORDSEEK_ANSI_CODEPAGE   a number, default 950
//   WORDSEEK_DEFAULT_LOCALE  a locale name or numeric locale identifier,
//                            default "Traditional Chinese"
//   WORDSEEK_TIME_SCALE      how many times faster than real time the device
//                            clock runs (ticks, sleeps, timers); default 1
//
// Values are read on every call. An unreadable value falls back to the default.
#pragma once

#include <cstdint>

namespace platform {

// The system ANSI code page (1252, 936, 950, 932 or 949 are the ones converted).
uint32_t ansiCodePage();

// Locale identifiers of the system default locale.
inline constexpr uint32_t kLocaleEnglishUs = 1033;
inline constexpr uint32_t kLocaleTraditionalChinese = 1028;
inline constexpr uint32_t kLocaleSimplifiedChinese = 2052;
inline constexpr uint32_t kLocaleJapanese = 1041;
inline constexpr uint32_t kLocaleKorean = 1042;

// The system default locale identifier. WORDSEEK_DEFAULT_LOCALE accepts
// "Traditional Chinese", "Simplified Chinese", "Japanese", "Korean", "English"
// (any case) or a decimal identifier such as 1028.
uint32_t systemDefaultLocale();

// The device clock's speed relative to real time (> 0).
double timeScale();

// The operating system's platform identifier as the device's version query
// reported it. We stand in for the handheld system, so this is always
// kPlatformIdHandheld (3), never the desktop values 1 or 2.
inline constexpr uint32_t kPlatformIdHandheld = 3;
inline constexpr uint32_t osPlatformId() { return kPlatformIdHandheld; }

}  // namespace platform
