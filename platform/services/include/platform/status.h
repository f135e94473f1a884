// Errors as values for the platform services.
//
// Every fallible call returns a Status (no value) or a Result<T> (a value or a
// Status). A Status names the fault in a small enum that callers can branch on
// and carries a message for people ("registry file line 12: value without a
// key"). Nothing in the platform layer throws across its interface.
#pragma once

#include <string>

#include "platform/basic_result.h"

namespace platform {

enum class Fault {
  kNone = 0,
  kNotFound,  // file, folder, key, value, library or symbol absent
  kAlreadyExists,
  kAccessDenied,
  kInvalidArgument,    // malformed name, path or request
  kOutsideDeviceRoot,  // a device path that would leave the device root
  kIo,                 // the host refused a read, write, seek or sync
  kDamaged,            // a stored file that does not parse
  kUnmappable,         // text that the code page cannot represent
  kUnsupported,        // a code page or feature we do not offer
  kFull,               // a fixed-size table has no room left
  kBusy,               // a non-blocking lock is held elsewhere
  kInjected,           // a failure made on purpose by a test hook
};

// The name of a fault, e.g. "not found", for messages and test output.
const char* faultName(Fault fault);

class [[nodiscard]] Status : public BasicStatus<Fault> {
 public:
  using BasicStatus::BasicStatus;

  static Status success() { return Status(); }
  // A Status for errno value `err` (ENOENT -> kNotFound, EACCES -> kAccessDenied, ...),
  // the message being `what` followed by the host's own text.
  static Status fromErrno(int err, const std::string& what);

  // "not found: registry key ..." for logs and test output.
  std::string describe() const;
};

template <typename T>
using Result = BasicResult<T, Status>;

}  // namespace platform
