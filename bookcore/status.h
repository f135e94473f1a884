// Errors as values inside the book engine and its compiler: a result either
// holds a value or the Status that names the fault that stopped it. The
// exported functions turn every fault into the failure value their contract
// states, so none of this crosses the library boundary.
#pragma once

#include <string>

#include "platform/basic_result.h"

namespace bookcore {

enum class Fault {
  kNone = 0,
  kDamaged,   // book bytes that do not follow the format, or lie outside the file
  kRejected,  // a book description or specification the writer refuses
  kInvalid,   // a call that cannot be answered (no buffer, wrong kind of table)
};

using Status = platform::BasicStatus<Fault>;

template <typename T>
using Result = platform::BasicResult<T, Status>;

inline Status damaged(std::string what) { return Status(Fault::kDamaged, std::move(what)); }
inline Status rejected(std::string what) { return Status(Fault::kRejected, std::move(what)); }
inline Status invalid(std::string what) { return Status(Fault::kInvalid, std::move(what)); }

}  // namespace bookcore
