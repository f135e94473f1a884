// BackStack: the entries shown before the current one, oldest first, at
// most 20, walked back from the newest by "後退". The walk wraps round to
// the newest pair after the oldest; only that wrap resets it, never an
// ordinary lookup, and walking records nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace wordseek {

struct PagePair {
  int table = 0;
  int page = 0;
  bool operator==(const PagePair&) const = default;
};

class BackStack {
 public:
  static constexpr std::size_t kCapacity = 20;

  // Appends a pair; the oldest goes when the stack already held kCapacity.
  void push(PagePair pair);
  // The next pair of the walk back (the newest first), nullopt when empty.
  std::optional<PagePair> walkBack();

  std::size_t count() const { return pairs_.size(); }
  std::size_t stepsBack() const { return stepsBack_; }

 private:
  std::vector<PagePair> pairs_;
  std::size_t stepsBack_ = 0;
};

}  // namespace wordseek
