// A whole-set check of a dictionary's main files, for tools that must tell
// a damaged dictionary from a word it lacks (wslookup). The engine's calls
// check what each one reads; this reads every index entry once.
#pragma once

#include "dictionary_id.h"
#include "status.h"

namespace lexcore {

// Fails (kNotFound, kDamaged or kIo, the message naming the file) when the
// main set of `id` cannot answer lookups: an index that is missing, empty,
// shorter than its count or stating a largest record length beyond the data
// files; a data file that is missing, no plain file, or
// shorter than a record an entry names; missing or unreadable decoding tables.
Status checkMainSet(DictionaryId id);

}  // namespace lexcore
