// Errors as values inside the engine.
//
// A Status names what went wrong ("index entry points past the data file");
// a Result<T> is a value or a Status. The C shim turns any failure into the
// result its function promises (0, null), so none of this crosses the
// library boundary.
#pragma once

#include "platform/basic_result.h"

namespace lexcore {

enum class Fault {
  kNone = 0,
  kNotFound,  // a file of the set is missing, or no such entry
  kIo,        // open, seek or read refused, or a short read
  kDamaged,   // bytes that do not follow their format
  kTooLarge,  // text that does not fit the buffer it must go into
  kRejected,  // a key the collation will not search for
  kInvalid,   // a bad argument
  kNoMemory,
};

using Status = platform::BasicStatus<Fault>;

template <typename T>
using Result = platform::BasicResult<T, Status>;

}  // namespace lexcore
