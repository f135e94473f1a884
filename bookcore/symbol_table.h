// Entry points looked up by name in a library loaded at run time. The book
// engine asks again at every call, as the device did, so a library that
// lacks an entry point only switches off what needs it.
#pragma once

namespace bookcore {

class SymbolTable {
 public:
  virtual ~SymbolTable() = default;
  // The entry point's address, or nullptr when the library or the entry
  // point is missing.
  virtual void* find(const char* name) const = 0;

  template <typename Function>
  Function function(const char* name) const {
    return reinterpret_cast<Function>(find(name));
  }
};

// A library that is not there: every lookup fails.
class NoSymbols final : public SymbolTable {
 public:
  void* find(const char*) const override { return nullptr; }
};

}  // namespace bookcore
