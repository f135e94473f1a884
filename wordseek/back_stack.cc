/*
 * Keeps a bounded history of pairs and walks it from the newest back.
 */
#include "back_stack.h"

namespace wordseek {

void BackStack::push(PagePair pair) {
  bool full = pairs_.size() >= kCapacity;
  pairs_.push_back(pair);
  if (full) pairs_.erase(pairs_.begin());
}

std::optional<PagePair> BackStack::walkBack() {
  if (pairs_.empty()) return std::nullopt;
  if (stepsBack_ >= pairs_.size()) stepsBack_ = 0;
  // With three pairs, steps 0, 1, 2 read indexes 2, 1, 0.
  PagePair pair = pairs_[pairs_.size() - 1 - stepsBack_];
  ++stepsBack_;
  return pair;
}

}  // namespace wordseek
