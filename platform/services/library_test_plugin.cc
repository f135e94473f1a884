// A tiny library for the loader tests: one export, and its own module path.
#include <string>

#include "platform/library.h"

extern "C" __attribute__((visibility("default"))) int platformTestPluginAnswer() { return 42; }

extern "C" __attribute__((visibility("default"))) const char* platformTestPluginOwnPath() {
  static std::string path = platform::modulePathOf(reinterpret_cast<const void*>(&platformTestPluginAnswer)).string();
  return path.c_str();
}
