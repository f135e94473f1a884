// C shim of the storage and search functions: each function only checks its
// handle arguments and translates to the C++ classes.
#include "LexCore.h"
