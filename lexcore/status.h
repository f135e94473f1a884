// Errors as values inside the engine.
//
// A Status names what went wrong ("index entry points past the data file");
// a Result<T> is a value or a Status. The C shim turns any failure into the
// result its function promises (0, null), so none of this crosses the
// library boundary.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace lexcore {

enum class Fault {
  kNone = 0,
  kNotFound,      // a file of the set is missing, or no such entry
  kIo,            // open, seek or read refused, or a short read
  kDamaged,       // bytes that do not follow their format
  kTooLarge,      // text that does not fit the buffer it must go into
  kRejected,      // a key the collation will not search for
  kInvalid,       // a bad argument
  kNoMemory,
};

class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Fault fault, std::string message) : fault_(fault), message_(std::move(message)) {}

  bool ok() const { return fault_ == Fault::kNone; }
  Fault fault() const { return fault_; }
  const std::string& message() const { return message_; }

 private:
  Fault fault_ = Fault::kNone;
  std::string message_;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
  Result(Status status) : state_(std::in_place_index<1>, std::move(status)) {  // NOLINT
    assert(!std::get<1>(state_).ok() && "a failed Result needs a failure");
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

  Status status() const { return ok() ? Status() : std::get<1>(state_); }

 private:
  std::variant<T, Status> state_;
};

}  // namespace lexcore
