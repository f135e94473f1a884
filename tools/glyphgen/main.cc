// glyphgen: builds GlyphText's glyph artwork and the phonetic code header.
//
//   glyphgen --codes phonetic_codes.tsv [--codes-header out.h]
//            [--extensions extension_sets.tsv --font F [--font F2 ...]
//             --art-out glyph_art.cc [--preview-dir DIR]]
//
// Exit status 0 on success; otherwise a message naming the fault on stderr.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "art_builder.h"
#include "code_tables.h"
#include "glyph_raster.h"
#include "writers.h"

namespace {

// An empty string stands for a flag that was not given, so passing "" has the same effect as
// leaving the flag out.
struct Options {
  std::string codes, extensions, codesHeader, artOut, previewDir;
  std::vector<std::string> fonts;
};

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    // Every flag takes a value, so a flag at the end of the line is an error. Repeating a flag
    // replaces its value, except --font, which adds to the list in order of preference.
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (flag == "--codes")
      o->codes = value;
    else if (flag == "--extensions")
      o->extensions = value;
    else if (flag == "--codes-header")
      o->codesHeader = value;
    else if (flag == "--art-out")
      o->artOut = value;
    else if (flag == "--preview-dir")
      o->previewDir = value;
    else if (flag == "--font")
      o->fonts.push_back(value);
    else
      return false;
  }
  // Art output needs the extension table. Missing fonts are not caught here but by
  // GlyphRaster::open, which reports that it tried 0 paths.
  return !o->codes.empty() && (o->artOut.empty() || !o->extensions.empty());
}

// Returns the exit status, so that main can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "glyphgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

// Runs the stages in order and stops at the first error. Files written by earlier stages stay on
// disk: a font that fails to open does not undo the code header.
int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, &options)) {
    return fail(
        "usage: glyphgen --codes TSV [--codes-header OUT.h] [--extensions TSV --font FONT "
        "--art-out OUT.cc [--preview-dir DIR]]");
  }
  std::vector<glyphgen::PhoneticCode> codes;
  if (auto error = glyphgen::readPhoneticCodes(options.codes, &codes); !error.empty()) return fail(error);
  if (!options.codesHeader.empty()) {
    if (auto error = glyphgen::writeCodeHeader(codes, options.codesHeader); !error.empty()) {
      return fail(error);
    }
  }
  // Without --art-out the run ends here, and --extensions, --font and --preview-dir have no
  // effect. With --codes alone, the table is only checked.
  if (options.artOut.empty()) return 0;

  std::vector<glyphgen::ExtensionGlyph> extensions;
  if (auto error = glyphgen::readExtensionSets(options.extensions, &extensions); !error.empty()) {
    return fail(error);
  }
  std::string error;
  auto raster = glyphgen::GlyphRaster::open(options.fonts, &error);
  if (!raster) return fail(error);
  glyphgen::GlyphArt art;
  if (error = glyphgen::buildGlyphArt(codes, extensions, *raster, &art); !error.empty()) {
    return fail(error);
  }
  if (error = glyphgen::writeArtSource(art, options.artOut); !error.empty()) return fail(error);
  if (!options.previewDir.empty()) {
    const std::string dir = options.previewDir + "/";
    // The first entry names std::tuple so that the list's element type can be deduced from it; the
    // braces after it convert to that type. The flag is true only for the inverse strip, whose ink
    // means white.
    for (auto [canvas, white, zoom, name] : {std::tuple{&art.strip, false, 1, "strip.png"},
                                             {&art.stripInverse, true, 1, "strip-inverse.png"},
                                             {&art.sheet, false, 1, "sheet.png"},
                                             {&art.strip, false, 3, "strip-x3.png"}}) {
      if (error = glyphgen::writePreviewPng(*canvas, white, zoom, dir + name); !error.empty()) {
        return fail(error);
      }
    }
  }
  return 0;
}
