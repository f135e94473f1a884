/*
 * Picks a parser by content kind number and runs it on the content and sink; an unlisted kind
 * returns false with the sink untouched.
 */
#include "dialect_parsers.h"

#include "l3_parser.h"
#include "t1_parser.h"

namespace entryview {

bool parseDialect(int contentKind, const ParseOptions& options, ElementSink& sink, std::string_view content) {
  Dialect dialect = Dialect::kT1;
  switch (contentKind) {
    case 1:
    case 6: dialect = Dialect::kT1; break;
    case 2: dialect = Dialect::kT2; break;
    case 4: dialect = Dialect::kT4; break;
    case 5: dialect = Dialect::kT5; break;
    // Returns here, skipping the tilde table and state below.
    case 3: L3Parser(options, sink).parse(content); return true;
    default: return false;
  }
  T1Parser(processTildeState(dialect), options, sink, tildeDialect(dialect)).parse(content);
  return true;
}

}  // namespace entryview
