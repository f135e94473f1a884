#include "module_state.h"

#include <mutex>

#include "platform/library.h"
#include "platform/registry.h"
#include "platform/system_settings.h"

namespace bookcore {

namespace {

class LibrarySymbols final : public SymbolTable {
 public:
  explicit LibrarySymbols(platform::Library library) : library_(std::move(library)) {}
  LibrarySymbols() = default;
  void* find(const char* name) const override { return library_.loaded() ? library_.symbol(name) : nullptr; }

 private:
  platform::Library library_;
};

uint32_t readRegistryLanguage() {
  auto key = platform::RegistryKey::open(platform::RegistryRoot::kLocalMachine, "SOFTWARE\\Marvolen\\QuiboDict");
  if (!key) return 0;
  return key->readDword("DefaultLocale").valueOr(0);
}

LibrarySymbols loadByName(const char* name) {
  auto library = platform::Library::load(name);
  return library ? LibrarySymbols(std::move(library.value())) : LibrarySymbols();
}

// Everything the library holds for the process; built at load time.
struct ModuleState {
  LibrarySymbols lex = loadByName("LexCore.dll");
  std::once_flag registryOnce;
  uint32_t registryLanguage = 0;
  std::once_flag memoOnce;
  LibrarySymbols memo;
};

ModuleState& state() {
  static ModuleState instance;
  return instance;
}

// Loads LexCore when BookCore itself is loaded.
[[maybe_unused]] const bool loadedAtStart = (state(), true);

}  // namespace

const SymbolTable& lexSymbols() { return state().lex; }

namespace {

const SymbolTable& loadedMemoSymbols() {
  ModuleState& s = state();
  std::call_once(s.memoOnce, [&s] {
    // "BookMemo.dll" lives beside BookCore itself, not in the program's folder.
    auto own = platform::modulePathOf(reinterpret_cast<const void*>(&lexSymbols));
    if (own.empty()) return;
    auto library = platform::Library::loadFrom(own.parent_path(), "BookMemo.dll");
    if (library) s.memo = LibrarySymbols(std::move(library.value()));
  });
  return s.memo;
}

class MemoOnDemand final : public SymbolTable {
 public:
  void* find(const char* name) const override { return loadedMemoSymbols().find(name); }
};

}  // namespace

const SymbolTable& memoSymbols() {
  static const MemoOnDemand symbols;
  return symbols;
}

LanguageDefaults languageDefaults() {
  ModuleState& s = state();
  // Read once, before the first string-list request needs it.
  std::call_once(s.registryOnce, [&s] { s.registryLanguage = readRegistryLanguage(); });
  return LanguageDefaults{s.registryLanguage, platform::ansiCodePage()};
}

}  // namespace bookcore
