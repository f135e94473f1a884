// Writes a read resource file as C++: a header naming the ids and a source
// file that registers the resources under the module's name at load time.
#pragma once

#include <string>

#include "resource_script.h"

namespace rccompile {

struct CodeNames {
  std::string module;      // "" for the program itself
  std::string nameSpace;   // the namespace of the id names
  std::string headerName;  // how the source includes the header
  std::string sourceFile;  // the resource file, for the "generated from" line
};

std::string headerCode(const ResourceScript& script, const CodeNames& names);
std::string sourceCode(const ResourceScript& script, const CodeNames& names);

// A UTF-16 text as a C++ u"" literal (non-ASCII as universal character names).
std::string utf16Literal(const std::u16string& text);

}  // namespace rccompile
