// Errors as values for the platform services.
//
// Every fallible call returns a Status (no value) or a Result<T> (a value or a
// Status). A Status names the fault in a small enum that callers can branch on
// and carries a message for people ("registry file line 12: value without a
// key"). Nothing in the platform layer throws across its interface.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class Fault {
  kNone = 0,
  kNotFound,           // file, folder, key, value, library or symbol absent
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

class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  Status(Fault fault, std::string message) : fault_(fault), message_(std::move(message)) {}

  static Status success() { return Status(); }
  // A Status for errno value `err` (ENOENT -> kNotFound, EACCES -> kAccessDenied, ...),
  // the message being `what` followed by the host's own text.
  static Status fromErrno(int err, const std::string& what);

  bool ok() const { return fault_ == Fault::kNone; }
  Fault fault() const { return fault_; }
  const std::string& message() const { return message_; }
  // "not found: registry key ..." for logs and test output.
  std::string describe() const;

 private:
  Fault fault_ = Fault::kNone;
  std::string message_;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
  Result(Status status) : state_(std::in_place_index<1>, std::move(status)) {  // NOLINT
    assert(!std::get<1>(state_).ok() && "a Result needs a value or a failure");
  }
  Result(Fault fault, std::string message) : Result(Status(fault, std::move(message))) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only valid when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // Success when ok(), otherwise the failure.
  Status status() const { return ok() ? Status() : std::get<1>(state_); }
  Fault fault() const { return ok() ? Fault::kNone : std::get<1>(state_).fault(); }

  T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

 private:
  std::variant<T, Status> state_;
};

}  // namespace platform
