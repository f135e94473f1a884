/*
 * Finds font files for a face name, weight, slant and charset through fontconfig. resolve_font
 * takes a family from mapped_family, adds the language of the charset and lets fontconfig rank the
 * installed fonts, best first. Answers are kept for the life of the process, so a font installed
 * later is not seen by a request already answered.
 */
#include "font_mapper.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

namespace platform::gui {
namespace {

// The '?' put in for each non-ASCII character doubles as a marker: mapped_family looks for it to
// tell whether the name can be passed on.
std::string lower_ascii(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) {
    if (c < 0x80)
      out.push_back(char(std::tolower(int(c))));
    else
      out.push_back('?');  // non-ASCII names are matched as whole strings below
  }
  return out;
}

struct FaceAlias {
  const char16_t* face;  // as the programs write it, compared without case
  const char* family;
};

// Device face names and the free families that stand in for them.
const FaceAlias kAliases[] = {
    {u"arial", "Liberation Sans"},
    {u"tahoma", "DejaVu Sans"},
    {u"arial narrow", "Liberation Sans Narrow"},
    {u"times new roman", "Liberation Serif"},
    {u"courier new", "Liberation Mono"},
    {u"ms song", "Noto Serif CJK SC"},
    {u"simsun", "Noto Serif CJK SC"},
    {u"\u5b8b\u4f53", "Noto Serif CJK SC"},  // 宋体
    {u"ms gothic", "Noto Sans CJK JP"},
    {u"ms mincho", "Noto Serif CJK JP"},
    {u"mingliu", "Noto Serif CJK TC"},
    {u"pmingliu", "Noto Serif CJK TC"},
    {u"\u7d30\u660e\u9ad4", "Noto Serif CJK TC"},  // 細明體
    {u"\u65b0\u7d30\u660e\u9ad4", "Noto Serif CJK TC"},
    {u"gulim", "Noto Sans CJK KR"},
    {u"system", "Noto Sans CJK TC"},
};

// Only a is lowered, so the names in the table must be lower case already: "MingLiU" matches the
// entry "mingliu". The length check lets bs[i] be read without a bound of its own.
bool same_face(const std::u16string& a, const char16_t* b) {
  std::u16string bs(b);
  if (a.size() != bs.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i] < 0x80 ? char16_t(std::tolower(int(a[i]))) : a[i];
    if (x != bs[i]) return false;
  }
  return true;
}

FcConfig* config() {
  static FcConfig* cfg = [] {
    FcInit();
    // Gives back fontconfig's caches at exit, so leak checkers see none.
    std::atexit(FcFini);
    return FcConfigGetCurrent();
  }();
  return cfg;
}

}  // namespace

const char* charset_language(int charset) {
  switch (charset) {
    case 136: return "zh-tw";
    case 134: return "zh-cn";
    case 128: return "ja";
    case 129: return "ko";
    default: return "en";
  }
}

// The alias table wins over an installed family of the same name. Other ASCII names go on in lower
// case whatever the charset, and only an empty or unlisted non-ASCII name falls back to the
// charset's family.
std::string mapped_family(const std::u16string& face, int charset) {
  for (const FaceAlias& a : kAliases)
    if (same_face(face, a.face)) return a.family;
  if (!face.empty() && lower_ascii(face).find('?') == std::string::npos) {
    // An installed family of that name is used as is.
    return std::string(lower_ascii(face));
  }
  switch (charset) {
    case 136: return "Noto Sans CJK TC";
    case 134: return "Noto Sans CJK SC";
    case 128: return "Noto Sans CJK JP";
    case 129: return "Noto Sans CJK KR";
    default: return "DejaVu Sans";
  }
}

std::vector<FontFile> resolve_font(const FontRequest& request) {
  using Key = std::tuple<std::u16string, int, bool, int>;
  static std::mutex mutex;
  static std::map<Key, std::vector<FontFile>> cache;
  // Weights collapse to two classes, so 400 and 500 share an entry. The limit of 600 must agree
  // with the one used for the pattern below, or a cached answer could have the wrong weight.
  Key key{request.face, request.weight >= 600 ? 700 : 400, request.italic, request.charset};
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  FcPattern* pattern = FcPatternCreate();
  std::string family = mapped_family(request.face, request.charset);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(charset_language(request.charset)));
  FcPatternAddInteger(pattern, FC_WEIGHT, request.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // The substitutions complete the pattern with configured rules and defaults, and have to run
  // before it is sorted against.
  FcConfigSubstitute(config(), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  std::vector<FontFile> files;
  FcResult result = FcResultNoMatch;
  // FcTrue drops fonts that add no characters to those ranked before them.
  FcFontSet* set = FcFontSort(config(), pattern, FcTrue, nullptr, &result);
  if (set) {
    for (int i = 0; i < set->nfont && files.size() < 12; ++i) {
      FcChar8* file = nullptr;
      // Picks a face inside a collection file; stays 0 when the font gives no index.
      int index = 0;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      // The path is copied, as the string belongs to the set destroyed below.
      FontFile f{reinterpret_cast<const char*>(file), index};
      if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pattern);
  // An empty list is stored too, so a failed search is not repeated.
  cache[key] = files;
  return files;
}

}  // namespace platform::gui
