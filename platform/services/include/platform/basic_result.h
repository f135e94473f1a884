// The value-or-failure type shared by the platform layer and the engines.
//
// Each library names its own faults (an enum) and keeps its own Status; this
// template only holds "a T, or the Status that says why there is none", so
// the libraries do not each carry a copy of the same machinery. `StatusT`
// needs ok(), fault() and a (fault, message) constructor.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// A fault enum with a message for people; kNone (0) is success.
template <typename FaultT>
class [[nodiscard]] BasicStatus {
 public:
  using Fault = FaultT;

  BasicStatus() = default;  // success
  BasicStatus(FaultT fault, std::string message) : fault_(fault), message_(std::move(message)) {}

  bool ok() const { return fault_ == FaultT{}; }
  FaultT fault() const { return fault_; }
  const std::string& message() const { return message_; }

 private:
  FaultT fault_{};
  std::string message_;
};

template <typename T, typename StatusT>
class [[nodiscard]] BasicResult {
 public:
  using Fault = typename StatusT::Fault;

  BasicResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}         // NOLINT: implicit by design
  BasicResult(StatusT status) : state_(std::in_place_index<1>, std::move(status)) {  // NOLINT
    assert(!std::get<1>(state_).ok() && "a Result needs a value or a failure");
  }
  BasicResult(Fault fault, std::string message) : BasicResult(StatusT(fault, std::move(message))) {}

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
  StatusT status() const { return ok() ? StatusT() : std::get<1>(state_); }
  Fault fault() const { return ok() ? Fault{} : std::get<1>(state_).fault(); }

  T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

 private:
  std::variant<T, StatusT> state_;
};

}  // namespace platform
