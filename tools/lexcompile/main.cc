// lexcompile: the dictionary compiler.
//
//   lexcompile [--mode NAME] SOURCE OUTPUT
//
// Reads a dictionary source (docs/dictionary-source.md) and writes what the
// mode makes of it; the default mode "main" writes the dictionary's file
// sets into the folder OUTPUT.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "output_mode.h"
#include "source_parser.h"

namespace {

// The mode list comes from the registry, so a newly linked mode shows up here without an edit.
void usage() {
  std::cerr << "usage: lexcompile [--mode NAME] SOURCE OUTPUT\nmodes:\n";
  for (const lexcompile::OutputMode& mode : lexcompile::outputModes()) {
    std::cerr << "  " << mode.name << "\t" << mode.summary << "\n";
  }
}

// Returns 1, the exit code for a source or output that failed; main uses 2 for a wrong command
// line.
int report(const std::string& source, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::cerr << source << ": " << problem << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string modeName = "main";
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--mode" && i + 1 < argc) {
      // Steps over the name too, so the loop does not take it for a path.
      modeName = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.size() != 2) {
    usage();
    return 2;
  }
  // Modes register during static initialisation, so the registry is filled by the time main runs.
  const lexcompile::OutputMode* mode = lexcompile::findOutputMode(modeName);
  if (mode == nullptr) {
    std::cerr << "lexcompile: unknown mode '" << modeName << "'\n";
    usage();
    return 2;
  }
  // Binary mode hands the bytes on unchanged; parseSource itself removes a carriage return at a
  // line's end.
  std::ifstream in(paths[0], std::ios::binary);
  if (!in) {
    std::cerr << "lexcompile: cannot read " << paths[0] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> problems;
  lexcompile::ParsedSource source = lexcompile::parseSource(text.str(), &problems);
  // Any parse problem ends the run before the mode is called, so no output comes from a partly
  // read source.
  if (!problems.empty()) return report(paths[0], problems);
  std::cerr << "lexcompile: " << source.entries.size() << " entries read from " << paths[0] << "; writing "
            << mode->name << " output\n";
  if (mode->run(source, paths[1], &problems) != 0) return report(paths[0], problems);
  std::cerr << "lexcompile: " << source.entries.size() << " entries written to " << paths[1] << "\n";
  return 0;
}
