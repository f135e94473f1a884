// A keyword of the open book: the position every lookup command starts from.
#pragma once

#include "BookCore.h"

namespace wordseek {

struct KeyPosition {
  HEBDBOOK book = nullptr;
  int table = 0;
  int key = 0;
  bool operator==(const KeyPosition&) const = default;
};

}  // namespace wordseek
