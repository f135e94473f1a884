// Process-wide state of the BookCore library, set up when the library is
// loaded and torn down when it is unloaded: the LexCore module (loaded by
// name, "LexCore.dll"), the default language read from the registry value
// "DefaultLocale" under HKEY_LOCAL_MACHINE\SOFTWARE\Marvolen\QuiboDict (read
// once, on the first request that needs it), and
// the BookMemo module, loaded from BookCore's own folder on first need.
#pragma once

#include <cstdint>

#include "string_list.h"
#include "symbol_table.h"

namespace bookcore {

// The LexCore module's entry points (none when it could not be loaded).
const SymbolTable& lexSymbols();

// The BookMemo module's entry points. The module is loaded on the first
// lookup, i.e. when a memo is first asked for.
const SymbolTable& memoSymbols();

// The registry's default language and the current ANSI code page.
LanguageDefaults languageDefaults();

}  // namespace bookcore
