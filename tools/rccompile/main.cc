// ws_rc: compiles a program's resource file into C++.
//   ws_rc INPUT.rc.txt OUTPUT.cc OUTPUT.h MODULE NAMESPACE
// MODULE is the name the resources register under ("" for the program);
// NAMESPACE holds the generated id names. Exits 1 with "file:line: message"
// when the resource file is wrong; outputs are written only when it is right.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "resource_code.h"
#include "resource_script.h"

namespace {

bool writeIfChanged(const std::string& path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  std::stringstream current;
  current << old.rdbuf();
  if (old && current.str() == text) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return bool(out.flush());
}

std::string baseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: ws_rc INPUT.rc.txt OUTPUT.cc OUTPUT.h MODULE NAMESPACE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  rccompile::ReadResult r = rccompile::readResourceScript(text.str());
  if (!r.ok) {
    std::cerr << argv[1] << ":" << r.line << ": " << r.error << "\n";
    return 1;
  }
  rccompile::CodeNames names{argv[4], argv[5], baseName(argv[3]), baseName(argv[1])};
  if (!writeIfChanged(argv[3], rccompile::headerCode(r.script, names)) ||
      !writeIfChanged(argv[2], rccompile::sourceCode(r.script, names))) {
    std::cerr << "ws_rc: cannot write the outputs\n";
    return 1;
  }
  return 0;
}
