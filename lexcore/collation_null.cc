// The null family, for headword languages without an order: every pair is
// equal and every key is rejected.
#include "collation.h"

namespace lexcore {
namespace {

class NullCollation final : public Collation {
 public:
  bool normalise(const char*, std::string* out) const override {
    out->clear();
    return false;
  }
  int compare(const char*, const char*) const override { return 0; }
  uint32_t prefixBytes(const char*, uint32_t) const override { return 0; }
  uint32_t similarity(const char*, const char*) const override { return 0; }
  uint32_t similarityCased(const char*, const char*) const override { return 0; }
  uint32_t similarityAll(const char*, const char*) const override { return 0; }
  uint32_t identical(const char*, const char*) const override { return 0; }
};

}  // namespace

const Collation& nullCollation() {
  static const NullCollation instance;
  return instance;
}

}  // namespace lexcore
