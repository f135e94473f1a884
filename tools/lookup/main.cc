// wslookup: looks words up in the installed dictionaries from a terminal.
//
//   wslookup [-d ID] [-p PROGRAM_DIR] [-l N] [-r] WORD...
//   wslookup [-d ID] [-p PROGRAM_DIR] -b < words.txt
//   wslookup [-d ID] [-p PROGRAM_DIR] --headwords
//
// Each word goes through the engine's own search, so a word that is not in
// the dictionary lands on its nearest match, as in the lookup program.
// Exit status: 0 when every word was found exactly, 1 when some landed on a
// nearest match only, 2 on a usage error, a damaged dictionary, or a batch
// line that is no word (it holds a NUL byte). A damaged dictionary is named
// with its file, never passed over for another that then answers.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "LexCore.h"
#include "common/simplified_keys.h"
#include "dictionary_check.h"
#include "entry_text.h"
#include "platform/code_page.h"

namespace {

constexpr const char* kProgram = "wslookup";

struct Options {
  std::vector<uint32_t> dictionaries;
  std::vector<std::string> words;
  uint32_t neighbours = 0;
  bool batch = false;
  bool raw = false;
  bool headwords = false;
};

void usage(std::ostream& out) {
  out << "usage: " << kProgram << " [options] WORD...\n"
      << "       " << kProgram << " [options] -b < WORDS\n"
      << "Looks words up in the dictionaries installed in the program folder.\n\n"
      << "  -d, --dictionary ID   use only this dictionary (hexadecimal, e.g. 00010301)\n"
      << "  -p, --program-dir DIR the program folder holding 011300d2 (default: this program's)\n"
      << "  -l, --list N          also list N headwords before and after the word found\n"
      << "  -b, --batch           read words from standard input, one result line per word:\n"
      << "                        WORD TAB exact|nearest TAB HEADWORD TAB TEXT\n"
      << "  -r, --raw             print the entry markup as stored\n"
      << "      --headwords       print every headword of the dictionaries, one a line\n"
      << "  -h, --help            show this help\n\n"
      << "Exit status: 0 all words found, 1 some only approximately, 2 trouble.\n";
}

// A key as it may be echoed to a terminal: control bytes (and DEL) as \xHH,
// so a key cannot send escape sequences.
std::string printable(const std::string& key) {
  std::string out;
  for (unsigned char c : key) {
    if (c < 0x20 || c == 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string idText(uint32_t id) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", id);
  return text;
}

// Accepts hexadecimal text that is used up to its end and has a zero top byte: "00010301" passes,
// "81010301" does not. `id` is left untouched on refusal. wholeEntry relies on the zero top byte
// when it forms the identifiers of entry parts.
bool parseId(const std::string& text, uint32_t& id) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 16);
  if (text.empty() || *end != '\0' || value > 0xFFFFFFFFul || (value >> 24) != 0) return false;
  id = static_cast<uint32_t>(value);
  return true;
}

// Main sets installed in the program folder: "00xxxxxx.idx" files.
std::vector<uint32_t> installedDictionaries(const std::filesystem::path& folder) {
  std::vector<uint32_t> ids;
  std::error_code error;
  // With the error code given, a missing folder yields no files instead of an exception, and main
  // then reports that no dictionary was found.
  for (const auto& file : std::filesystem::directory_iterator(folder / "011300d2", error)) {
    const std::string name = file.path().filename().string();
    uint32_t id = 0;
    // Twelve characters are eight digits plus ".idx"; parseId then drops names whose top byte is
    // not zero.
    if (name.size() == 12 && name.substr(8) == ".idx" && parseId(name.substr(0, 8), id)) ids.push_back(id);
  }
  // Directory order is unspecified. Sorting makes the choice between equally near matches
  // repeatable, since the earlier dictionary wins a tie.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::filesystem::path programFolder() {
  // A variable that is set but empty counts as unset; the folder of the running executable is used
  // then.
  if (const char* dir = std::getenv("WORDSEEK_PROGRAM_DIR"); dir && *dir) return dir;
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// Holds copies of everything, so it stays valid after lookUp has freed the word handle.
struct Found {
  bool exact = false;
  size_t sharedPrefix = 0;  // leading bytes the key shares with the headword
  std::string headword;
  std::vector<std::string> lines;
  std::string raw;
  uint32_t index = 0;
};

std::string headwordOf(HWORD word) {
  // One byte more than the reported size leaves room for the terminator, and the string is then
  // cut at the first NUL.
  std::string out(dicGetWordSize(word) + 1, '\0');
  dicGetWord(word, out.data(), static_cast<uint32_t>(out.size()));
  out.resize(out.find('\0'));
  return out;
}

std::string contentOf(HWORD word, uint32_t id) {
  const uint32_t size = dicGetContentSize(word, id);
  std::string out(size + 1, '\0');
  // A failed read gives an empty string, just like an entry without content.
  if (!dicGetContent(word, id, out.data(), size + 1)) return {};
  out.resize(size);
  return out;
}

// The main part and, where the dictionary cuts its entries into parts, the
// word forms, the Y part and the synonyms joined behind it.
std::string wholeEntry(HWORD word, uint32_t id) {
  std::string entry = contentOf(word, id);
  for (uint32_t top : {0x81u, 0x82u, 0x84u}) {
    // The part number goes into the zero top byte: 0x00010301 with 0x81 becomes 0x81010301.
    const uint32_t part = id | top << 24;
    if (!dicIsExistContent(word, part)) continue;
    const std::string text = contentOf(word, part);
    // The end mark must go before more text is joined, because renderEntry stops at a line that
    // begins with "~!" and would never reach the parts behind it. The leading line break of a part
    // is dropped below.
    if (entry.size() >= 2 && entry.compare(entry.size() - 2, 2, "~!") == 0) entry.resize(entry.size() - 2);
    entry += text.substr(text.compare(0, 2, "\r\n") == 0 ? 2 : 0);
  }
  return entry;
}

// `typed` is UTF-8; the engine wants the headword language's code page.
// Leading bytes `a` and `b` share, ASCII letters compared without case
// (the English collation folds case).
size_t sharedPrefix(const std::string& a, const std::string& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() &&
         std::tolower(static_cast<unsigned char>(a[n])) == std::tolower(static_cast<unsigned char>(b[n]))) {
    ++n;
  }
  return n;
}

// The key as dictionary `id` searches for it: in the headword language's
// code page, a Simplified-Chinese key in its Traditional characters (which
// the Big5 headwords are written in).
std::string engineKey(uint32_t id, const std::string& typed) {
  const bool traditional = (id & 0xFF) == 3;
  const std::string text = traditional ? common::traditionalKeyUtf8(typed) : typed;
  return wslookup::fromUtf8(text, platform::codePageOfLanguage(id & 0xFF));
}

// Whether a headword is the key itself, or the key with a homograph number
// ("lead@2"): what dicIsExistWord answers 1 for.
bool isKeyItself(const std::string& headword, const std::string& key) {
  if (headword.compare(0, key.size(), key) != 0) return false;
  if (headword.size() == key.size()) return true;
  return headword[key.size()] == '@' && headword.size() > key.size() + 1 &&
         std::all_of(headword.begin() + static_cast<long>(key.size()) + 1, headword.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

enum class Entry { kIfExact, kAlways };

// Where the engine's search lands for `typed`, with the entry assembled
// when `entry` asks; false when it cannot search. A search landing on the
// key itself needs no second call to know it is exact.
bool lookUp(HDICT dict, uint32_t id, const std::string& typed, Entry entry, Found& found) {
  const std::string key = engineKey(id, typed);
  HWORD word = dicSearchWord(dict, key.c_str());
  if (word == nullptr) return false;
  found.headword = headwordOf(word);
  found.exact = isKeyItself(found.headword, key) || dicIsExistWord(dict, key.c_str()) != 0;
  found.sharedPrefix = sharedPrefix(key, found.headword);
  dicGetHandleInfo(word, DIC_INFO_INDEX, &found.index);
  if (found.exact || entry == Entry::kAlways) {
    found.raw = wholeEntry(word, id);
    found.lines = wslookup::renderEntry(found.raw, id);
  }
  dicFreeHWORD(word);
  return true;
}

bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void printNeighbours(HDICT dict, uint32_t id, const Found& found, uint32_t n) {
  const uint32_t first = found.index > n ? found.index - n : 0;
  std::vector<char> list(64 * 1024);
  uint32_t written = 0;
  dicGetWordList(dict, first, 2 * n + 1, list.data(), static_cast<uint32_t>(list.size()), &written);
  const char* p = list.data();
  for (uint32_t i = 0; i < written; ++i) {
    const bool user = static_cast<unsigned char>(*p) == 0x7F;
    const std::string word(p + 1);
    p += word.size() + 2;
    std::cout << (first + i == found.index ? "> " : "  ")
              << wslookup::toUtf8(word, platform::codePageOfLanguage(id & 0xFF)) << (user ? "  (user word)" : "")
              << "\n";
  }
}

// Every headword of a dictionary in UTF-8, one a line, in index order.
void printHeadwords(HDICT dict, uint32_t id) {
  std::vector<char> list(256 * 1024);
  const uint32_t count = dicGetWordCount(dict);
  for (uint32_t first = 0; first < count;) {
    uint32_t written = 0;
    dicGetWordList(dict, first, 1024, list.data(), static_cast<uint32_t>(list.size()), &written);
    if (written == 0) break;
    const char* p = list.data();
    for (uint32_t i = 0; i < written; ++i) {
      const std::string word(p + 1);
      p += word.size() + 2;
      std::cout << wslookup::toUtf8(word, platform::codePageOfLanguage(id & 0xFF)) << "\n";
    }
    first += written;
  }
}

// The spellings an exact lookup also accepts for a key, in the order tried:
// without a trailing dot, then all lower case, with a capital first letter,
// all capitals (each also without the dot).
std::vector<std::string> exactKeyVariants(const std::string& key) {
  std::vector<std::string> out;
  auto add = [&](const std::string& v) {
    if (!v.empty() && v != key && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  };
  const std::string bare = key.size() > 1 && key.back() == '.' ? key.substr(0, key.size() - 1) : key;
  add(bare);
  for (const std::string& base : {key, bare}) {
    std::string lower = base, capital, upper = base;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    capital = lower;
    if (!capital.empty()) capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    add(lower);
    add(capital);
    add(upper);
  }
  return out;
}

std::string oneLine(const Found& found) {
  std::string text;
  for (size_t i = 1; i < found.lines.size(); ++i) {
    std::string line = found.lines[i];
    line.erase(0, line.find_first_not_of(' '));
    if (!text.empty()) text += " | ";
    text += line;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Output through the stream's own buffer: one write per buffer, not per line.
  std::ios::sync_with_stdio(false);
  Options options;
  std::filesystem::path folder;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "-h" || a == "--help") {
      usage(std::cout);
      return 0;
    } else if (a == "-b" || a == "--batch") {
      options.batch = true;
    } else if (a == "--headwords") {
      options.headwords = true;
    } else if (a == "-r" || a == "--raw") {
      options.raw = true;
    } else if (a == "-d" || a == "--dictionary") {
      uint32_t id = 0;
      if (!value(v) || !parseId(v, id)) {
        std::cerr << kProgram << ": -d needs a main dictionary identifier in hexadecimal\n";
        return 2;
      }
      options.dictionaries.push_back(id);
    } else if (a == "-p" || a == "--program-dir") {
      if (!value(v) || v.empty()) {
        std::cerr << kProgram << ": -p needs a folder\n";
        return 2;
      }
      folder = v;
    } else if (a == "-l" || a == "--list") {
      if (!value(v) || v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 4) {
        std::cerr << kProgram << ": -l needs a count (0-9999)\n";
        return 2;
      }
      options.neighbours = static_cast<uint32_t>(std::stoul(v));
    } else if (a == "--") {
      options.words.insert(options.words.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << kProgram << ": unknown option '" << a << "'\n";
      usage(std::cerr);
      return 2;
    } else {
      options.words.push_back(a);
    }
  }
  if (!options.headwords && options.batch == !options.words.empty()) {
    usage(std::cerr);
    return 2;
  }
  if (!folder.empty())
    setenv("WORDSEEK_PROGRAM_DIR", folder.c_str(), 1);
  else
    folder = programFolder();
  if (options.dictionaries.empty()) options.dictionaries = installedDictionaries(folder);
  struct Open {
    uint32_t id;
    HDICT dict;
  };
  std::vector<Open> open;
  for (uint32_t id : options.dictionaries) {
    // An installed dictionary that is damaged is trouble, not an empty one
    // to pass over: another would answer its words as nearest matches.
    if (lexcore::Status check = lexcore::checkMainSet(id); !check.ok()) {
      std::cerr << kProgram << ": dictionary " << idText(id) << " is damaged or incomplete: " << check.message()
                << "\n";
      for (const Open& o : open) dicFreeHDICT(o.dict);
      return 2;
    }
    HDICT dict = dicCreateHDICT(id);
    if (dict != nullptr) open.push_back({id, dict});
  }
  if (open.empty()) {
    std::cerr << kProgram << ": no dictionary found in " << (folder / "011300d2").string() << "\n";
    return 2;
  }

  if (options.headwords) {
    for (const Open& o : open) printHeadwords(o.dict, o.id);
    for (const Open& o : open) dicFreeHDICT(o.dict);
    return 0;
  }

  bool allExact = true;
  bool trouble = false;
  // The first dictionary holding the key; else the one whose nearest match
  // shares most of the key (a Latin key lands nowhere near in a dictionary
  // of Chinese headwords), the earlier one on a tie.
  // A dictionary that cannot search is damaged (it passed the check, so
  // damage inside a record): reported, and no answer comes from another.
  //
  // Dictionaries whose headwords are written like the key are searched
  // first (a Latin key in the Latin-script ones); the other spellings of a
  // key are only asked whether a dictionary holds them, and an entry is
  // assembled once for the answer chosen.
  auto byScript = [&](const std::string& key) {
    std::vector<const Open*> order;
    const bool latinKey = isAscii(key);
    for (bool latinFirst : {true, false})
      for (const Open& o : open)
        if ((platform::codePageOfLanguage(o.id & 0xFF) == 1252) == (latinFirst == latinKey)) order.push_back(&o);
    return order;
  };
  auto damaged = [&](const std::string& key, const Open& o) {
    std::cerr << kProgram << ": dictionary " << idText(o.id) << " cannot look up '" << printable(key)
              << "': its files are damaged\n";
    trouble = true;
    return false;
  };
  // A key with no exact match is tried without its trailing dot and in its
  // other letter cases (Mrs. -> Mrs, taiwan -> Taiwan) before the nearest
  // match is taken.
  auto best = [&](const std::string& key, Found& found, const Open*& from) {
    const std::vector<const Open*> order = byScript(key);
    from = nullptr;
    for (const Open* o : order) {
      Found f;
      if (!lookUp(o->dict, o->id, key, Entry::kIfExact, f)) return damaged(key, *o);
      if (f.exact) {
        found = std::move(f), from = o;
        return true;
      }
      // The nearest match sharing most of the key, the earlier dictionary on a tie.
      if (!from || f.sharedPrefix > found.sharedPrefix) found = std::move(f), from = o;
    }
    const Open* nearest = from;
    for (const std::string& variant : exactKeyVariants(key))
      for (const Open* o : order)
        if (dicIsExistWord(o->dict, engineKey(o->id, variant).c_str()))
          return lookUp(o->dict, o->id, variant, Entry::kAlways, found) || damaged(variant, *o);
    // The nearest match is where the first pass landed: positioned there
    // again without a search.
    HWORD word = dicSearchRecord(nearest->dict, found.index);
    if (word == nullptr) return damaged(key, *nearest);
    found.raw = wholeEntry(word, nearest->id);
    found.lines = wslookup::renderEntry(found.raw, nearest->id);
    dicFreeHWORD(word);
    return true;
  };

  if (options.batch) {
    std::string key;
    for (size_t line = 1; std::getline(std::cin, key); ++line) {
      if (!key.empty() && key.back() == '\r') key.pop_back();
      if (line == 1 && key.starts_with("\xEF\xBB\xBF")) key.erase(0, 3);  // a UTF-8 byte-order mark
      Found found;
      const Open* from = nullptr;
      if (key.find('\0') != std::string::npos) {
        std::cerr << kProgram << ": line " << line << " holds a NUL byte; not looked up\n";
        std::cout << printable(key) << "\terror\t\t\n";
        trouble = true;
        continue;
      }
      if (key.empty() || !best(key, found, from)) {
        std::cout << printable(key) << "\tnone\t\t\n";
        allExact = false;
        continue;
      }
      allExact = allExact && found.exact;
      std::cout << printable(key) << '\t' << (found.exact ? "exact" : "nearest") << '\t'
                << (found.lines.empty() ? found.headword : found.lines[0]) << '\t' << oneLine(found) << '\n';
    }
  } else {
    for (const std::string& key : options.words) {
      Found found;
      const Open* from = nullptr;
      if (!best(key, found, from)) {
        if (!trouble) std::cerr << kProgram << ": cannot look up '" << printable(key) << "'\n";
        trouble = true;
        continue;
      }
      if (!found.exact) {
        std::cerr << kProgram << ": '" << printable(key) << "' not found; nearest entry shown\n";
        allExact = false;
      }
      if (options.raw) {
        std::cout << found.raw << "\n";
      } else {
        for (const std::string& line : found.lines) std::cout << line << "\n";
      }
      if (options.neighbours > 0) {
        std::cout << "\n";
        printNeighbours(from->dict, from->id, found, options.neighbours);
      }
      if (&key != &options.words.back()) std::cout << "\n";
    }
  }
  for (const Open& o : open) dicFreeHDICT(o.dict);
  return trouble ? 2 : allExact ? 0 : 1;
}
