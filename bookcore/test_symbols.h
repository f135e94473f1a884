// Test support: a library's entry points as a name-to-address table that a
// test fills and trims, standing in for a module loaded by name.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "symbol_table.h"

namespace bookcore::testing {

class MapSymbols final : public SymbolTable {
 public:
  explicit MapSymbols(std::map<std::string, void*> entries) : table(std::move(entries)) {}
  void* find(const char* name) const override {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
  }
  std::map<std::string, void*> table;
};

template <typename Function>
void* entry(Function* function) {
  return reinterpret_cast<void*>(function);
}

}  // namespace bookcore::testing
