// Which parser reads which content kind: the tilde scanner with the table
// of T1 (kinds 1 and 6), T2 (2), T4 (4) or T5 (5), and the line-field
// parser (3). Each dialect keeps its own process-wide parse state.
#pragma once

#include <string_view>

#include "element_sink.h"

namespace entryview {

// False for a kind that no parser here reads.
bool parseDialect(int contentKind, const ParseOptions& options, ElementSink& sink, std::string_view content);

}  // namespace entryview
