// Errors as values inside the book engine: a result either holds a value or
// names the fault that stopped the read. The exported functions turn every
// fault into the failure value their contract states.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace bookcore {

class Fault {
public:
    explicit Fault(std::string what) : what_(std::move(what)) {}
    const std::string& what() const { return what_; }

private:
    std::string what_;
};

template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}        // NOLINT: implicit by design
    Result(Fault fault) : fault_(std::move(fault)) {}    // NOLINT: implicit by design

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    // The fault's description; empty when the result holds a value.
    std::string fault() const { return fault_ ? fault_->what() : std::string(); }
    T value_or(T fallback) const { return ok() ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    std::optional<Fault> fault_;
};

}  // namespace bookcore
