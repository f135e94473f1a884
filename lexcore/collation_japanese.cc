#include "collation.h"

namespace lexcore {
const Collation& nullCollation();
const Collation& japaneseCollation() { return nullCollation(); }
}  // namespace lexcore
