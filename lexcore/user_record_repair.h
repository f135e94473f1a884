// Repairs what an interrupted update of a dictionary's user records left.
//
// Every index is replaced whole (user_record_index.h), so a kill never
// tears one; but an update changes two indexes and a record one after the
// other, and a kill between those steps leaves them disagreeing about the
// one word it was changing. Indexes written by older versions, which moved
// entries in place, may also hold an entry twice. The next update, holding
// the dictionary's UpdateLock, first puts that right:
//
// - an entry that stands twice in an index keeps only the copy that sorts
//   in its place (in the main index: between its neighbours);
// - a main-index entry of a user-word record that the user-word index does
//   not name (a delete or a merge cut short) is removed;
// - a user word missing from the main index (an add cut short, or a delete
//   cut short after its first step) is entered at its sorted place, unless
//   the main index has the word as a dictionary word already (a merge that
//   replaced it): then the user-word entry goes.
//
// Chains that no index names any more are left as lost space: whether the
// interrupted update had freed one cannot be told, and freeing twice would
// hand one chunk to two records.
#pragma once

#include "status.h"

namespace lexcore {

class UserRecordStore;

// The main and user-word indexes (for updates of user words, merges and imports).
Status repairUserWords(UserRecordStore& store);

// The memo index (for memo updates).
Status repairMemos(UserRecordStore& store);

}  // namespace lexcore
