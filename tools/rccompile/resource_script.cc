/*
 * Turns the text of a resource file into a ResourceScript, or into one line number and message.
 * The Lexer cuts the text into tokens on demand, and the Parser looks at one token at a time and
 * descends through strings, menus and dialogs, adding each finished entry to a single script. Ids
 * named along the way go into a table that later entries look up. The first mistake found by
 * either class is thrown as a ScriptError, which ends the whole read and is caught in
 * readResourceScript().
 */
#include "resource_script.h"

#include <cctype>
#include <climits>
#include <set>
#include <stdexcept>

namespace rccompile {
namespace {

// A default Token is the End token, so next() can return it as it is once the text runs out. Of
// the value fields, only the one that matches kind is filled.
struct Token {
  enum class Kind { Word, Number, String, Equals, Bar, End } kind = Kind::End;
  std::string word;     // Word
  long number = 0;      // Number
  std::u16string text;  // String
  int line = 0;
};

// A mistake in the file; caught once at the top with its line.
struct ScriptError {
  int line;
  std::string message;
};

// Characters from U+10000 up become a surrogate pair: U+1F600 less 0x10000 leaves 0xF600, whose
// top ten bits 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00. The value must not
// itself be a surrogate; utf8() has refused those.
void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(char16_t(c));
  } else {
    c -= 0x10000;
    out.push_back(char16_t(0xD800 + (c >> 10)));
    out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
  }
}

// Keeps only a reference to the text, which must therefore outlive the Lexer. line_ moves only in
// skipSpaceAndComments(), because no token can contain a newline.
class Lexer {
 public:
  explicit Lexer(const std::string& text) : s_(text) {}

  Token next() {
    skipSpaceAndComments();
    Token t;
    t.line = line_;
    if (pos_ >= s_.size()) return t;
    char c = s_[pos_];
    if (c == '=') return single(t, Token::Kind::Equals);
    if (c == '|') return single(t, Token::Kind::Bar);
    if (c == '"') return string(t);
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return number(t);
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return word(t);
    fail("unexpected character '" + printable(c) + "'");
  }

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError{line_, message}; }

 private:
  static std::string printable(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7F) return std::string(1, c);
    static const char* hex = "0123456789abcdef";
    return std::string("\\x") + hex[u >> 4] + hex[u & 15];
  }

  // A comment's loop stops at the newline without consuming it, so the next round counts that
  // line. A '#' within quotes does not get here, because string() reads its own characters.
  void skipSpaceAndComments() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '#') {
        while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  Token single(Token t, Token::Kind kind) {
    ++pos_;
    t.kind = kind;
    return t;
  }

  Token word(Token t) {
    std::size_t start = pos_;
    while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
    t.kind = Token::Kind::Word;
    t.word = s_.substr(start, pos_ - start);
    return t;
  }

  Token number(Token t) {
    bool negative = s_[pos_] == '-';
    if (negative) ++pos_;
    int base = 10;
    if (pos_ + 1 < s_.size() && s_[pos_] == '0' && (s_[pos_ + 1] == 'x' || s_[pos_ + 1] == 'X')) {
      base = 16;
      pos_ += 2;
    }
    long value = 0;
    std::size_t digits = 0;
    for (; pos_ < s_.size(); ++pos_, ++digits) {
      int d = digitValue(s_[pos_]);
      if (d < 0 || d >= base) break;
      // Tests before multiplying, as signed overflow is undefined. With d = 7 and base 10, value
      // may be at most (LONG_MAX - 7) / 10, which keeps value * 10 + 7 within LONG_MAX.
      if (value > (LONG_MAX - d) / base) fail("number too large");
      value = value * base + d;
    }
    if (digits == 0) fail("a number needs digits");
    // Without this, 12abc would come back as the number 12 followed by the word abc.
    if (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
      fail("a number runs into letters");
    t.kind = Token::Kind::Number;
    t.number = negative ? -value : value;
    return t;
  }

  static int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  Token string(Token t) {
    ++pos_;  // the opening quote
    t.kind = Token::Kind::String;
    for (;;) {
      // Stopping at the newline reports the line where the text opened, instead of running on to a
      // later quote.
      if (pos_ >= s_.size() || s_[pos_] == '\n') fail("text without its closing quote");
      unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return t;
      }
      if (c == '\\') {
        escape(t.text);
      } else if (c < 0x80) {
        if (c < 0x20 && c != '\t') fail("a control character in text");
        t.text.push_back(char16_t(c));
        ++pos_;
      } else {
        appendUtf16(t.text, utf8());
      }
    }
  }

  void escape(std::u16string& out) {
    if (pos_ + 1 >= s_.size()) fail("text ends in a backslash");
    char e = s_[pos_ + 1];
    pos_ += 2;
    switch (e) {
      case 'n': out.push_back(u'\n'); return;
      case 't': out.push_back(u'\t'); return;
      case '\\': out.push_back(u'\\'); return;
      case '"': out.push_back(u'"'); return;
      case 'u': {
        char32_t v = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
          int d = pos_ < s_.size() ? digitValue(s_[pos_]) : -1;
          if (d < 0) fail("\\u needs four hexadecimal digits");
          v = v * 16 + char32_t(d);
        }
        // An escape gives one UTF-16 unit, so halves of a surrogate pair are refused; a character
        // above U+FFFF has to be written directly in UTF-8.
        if (v == 0 || (v >= 0xD800 && v < 0xE000)) fail("\\u names no character");
        out.push_back(char16_t(v));
        return;
      }
      default: fail(std::string("unknown escape \\") + printable(e));
    }
  }

  // One UTF-8 sequence, checked: no overlong forms, surrogates or values past U+10FFFF.
  char32_t utf8() {
    unsigned char lead = static_cast<unsigned char>(s_[pos_]);
    // The number of bytes after the lead byte. 0x80 to 0xC1 cannot start a valid sequence and give
    // -1; 0xF5 and above fall into the 0xE0 case and give 2, hence their own test on the next
    // line.
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (lead >= 0xF5 || extra < 0) fail("text is not UTF-8");
    // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. The bytes E4 B8 AD give 4, then 0x138, then 0x4E2D.
    char32_t v = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
      if (pos_ + std::size_t(i) >= s_.size()) fail("text is not UTF-8");
      unsigned char c = static_cast<unsigned char>(s_[pos_ + std::size_t(i)]);
      if ((c & 0xC0) != 0x80) fail("text is not UTF-8");
      v = (v << 6) | (c & 0x3F);
    }
    // The smallest value that needs each length, indexed by extra. E0 80 80 decodes to 0, which is
    // below 0x800, and is refused as overlong.
    static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (v < least[extra] || v > 0x10FFFF || (v >= 0xD800 && v < 0xE000)) fail("text is not UTF-8");
    pos_ += std::size_t(extra) + 1;
    return v;
  }

  const std::string& s_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Names a control's id may use without defining them.
const std::set<std::string>& builtinIds() {
  static const std::set<std::string> ids = {"IDOK", "IDCANCEL", "IDC_STATIC"};
  return ids;
}

// A recursive descent with one token of lookahead, t_. Each parse method starts with t_ on the
// first token of its part, after the keyword, and leaves it on the first token beyond that part.
class Parser {
 public:
  explicit Parser(const std::string& text) : lexer_(text) { advance(); }

  ResourceScript parse() {
    while (t_.kind != Token::Kind::End) {
      std::string keyword = expectWord("a resource (string, menu or dialog)");
      if (keyword == "string")
        parseString();
      else if (keyword == "menu")
        parseMenu();
      else if (keyword == "dialog")
        parseDialog();
      else
        fail("unknown resource '" + keyword + "' (string, menu or dialog)");
    }
    return std::move(script_);
  }

 private:
  // A mistake in what was just read, or in the token at hand.
  [[noreturn]] void fail(const std::string& message) const { throw ScriptError{lastLine_, message}; }
  [[noreturn]] void failHere(const std::string& message) const { throw ScriptError{t_.line, message}; }

  void advance() {
    lastLine_ = t_.line;
    t_ = lexer_.next();
  }

  bool atWord(const char* word) const { return t_.kind == Token::Kind::Word && t_.word == word; }

  std::string expectWord(const char* what) {
    if (t_.kind != Token::Kind::Word) failHere(std::string("expected ") + what);
    std::string w = t_.word;
    advance();
    return w;
  }

  long expectNumber(const char* what, long low, long high) {
    if (t_.kind != Token::Kind::Number) failHere(std::string("expected ") + what);
    long v = t_.number;
    if (v < low || v > high)
      failHere(std::string(what) + " out of range (" + std::to_string(low) + ".." + std::to_string(high) + ")");
    advance();
    return v;
  }

  std::u16string expectString(const char* what) {
    if (t_.kind != Token::Kind::String) failHere(std::string("expected ") + what + " in quotes");
    std::u16string s = t_.text;
    advance();
    return s;
  }

  // Repeating a name with the same number is allowed and adds nothing, so script_.names lists each
  // name once; a different number is a mistake.
  void define(const std::string& name, long value) {
    if (!std::isupper(static_cast<unsigned char>(name[0])) && name[0] != '_')
      fail("the name '" + name + "' should start with a capital letter");
    if (builtinIds().count(name)) fail("'" + name + "' is the system's own name");
    auto it = defined_.find(name);
    if (it != defined_.end()) {
      if (it->second != value) fail("'" + name + "' is already " + std::to_string(it->second));
      return;
    }
    defined_[name] = value;
    script_.names.emplace_back(name, value);
  }

  // NAME = NUMBER, a NAME defined before, or a NUMBER.
  struct Id {
    std::string name;
    long value = 0;
  };
  // Only the token after a name tells a definition from a use, so the name is consumed first. A
  // name used alone is checked against low and high again, since it may have been defined under
  // another range: a string id may be 0, a menu id may not.
  Id parseId(const char* what, long low, long high) {
    if (t_.kind == Token::Kind::Number) return Id{"", expectNumber(what, low, high)};
    std::string name = expectWord(what);
    if (t_.kind == Token::Kind::Equals) {
      advance();
      long value = expectNumber(what, low, high);
      define(name, value);
      return Id{name, value};
    }
    auto it = defined_.find(name);
    if (it == defined_.end()) fail("'" + name + "' is not defined (write " + name + " = NUMBER)");
    if (it->second < low || it->second > high) fail(std::string(what) + " out of range");
    return Id{name, it->second};
  }

  void parseString() {
    Id id = parseId("a string id", 0, 65535);
    // Numbers are compared, not names, so two names with one number count as a repeat.
    for (const StringEntry& s : script_.strings)
      if (s.id == id.value) fail("string " + std::to_string(id.value) + " is given twice");
    script_.strings.push_back(StringEntry{id.name, id.value, expectString("the string")});
  }

  void parseMenu() {
    Id id = parseId("a menu id", 1, 65535);
    for (const MenuEntry& m : script_.menus)
      if (m.id == id.value) fail("menu " + std::to_string(id.value) + " is given twice");
    MenuEntry menu{id.name, id.value, {}};
    menu.items = parseMenuItems(0);
    script_.menus.push_back(std::move(menu));
  }

  // Reads entries up to and including the matching 'end'. The menu itself is depth 0, so eight
  // popups may sit inside one another and a ninth is refused, which bounds the recursion whatever
  // the input.
  std::vector<MenuNode> parseMenuItems(int depth) {
    if (depth > 8) fail("popups nested too deep");
    std::vector<MenuNode> items;
    for (;;) {
      if (t_.kind == Token::Kind::End) failHere("menu without its 'end'");
      std::string keyword = expectWord("item, popup, separator or end");
      if (keyword == "end") return items;
      MenuNode node;
      if (keyword == "separator") {
        node.kind = MenuNode::Kind::Separator;
      } else if (keyword == "item") {
        Id id = parseId("a command id", 1, 65535);
        node.name = id.name;
        node.id = id.value;
        node.text = expectString("the item's text");
        parseItemFlags(node);
      } else if (keyword == "popup") {
        node.kind = MenuNode::Kind::Popup;
        node.text = expectString("the popup's text");
        parseItemFlags(node);
        node.children = parseMenuItems(depth + 1);
      } else {
        fail("unknown menu entry '" + keyword + "'");
      }
      items.push_back(std::move(node));
    }
  }

  void parseItemFlags(MenuNode& node) {
    for (;;) {
      if (atWord("grayed"))
        node.grayed = true;
      else if (atWord("checked"))
        node.checked = true;
      else
        return;
      advance();
    }
  }

  // NAME | NAME | NUMBER ..., written out for the C++ compiler to resolve.
  std::string parseStyle() {
    std::string out;
    for (;;) {
      if (t_.kind == Token::Kind::Number) {
        if (t_.number < 0 || t_.number > 0xFFFFFFFFL) failHere("a style number out of range");
        out += std::to_string(t_.number) + "u";
      } else if (t_.kind == Token::Kind::Word && isStyleName(t_.word)) {
        out += t_.word;
      } else {
        failHere("expected a style name (WS_..., ES_..., ...) or number");
      }
      advance();
      if (t_.kind != Token::Kind::Bar) return out;
      out += " | ";
      advance();
    }
  }

  // The first underscore needs something on both sides, and only capitals, digits and underscores
  // may appear. That keeps style names apart from keywords such as hidden, control and end, which
  // may directly follow a control's coordinates.
  static bool isStyleName(const std::string& w) {
    std::size_t bar = w.find('_');
    if (bar == 0 || bar == std::string::npos || bar + 1 == w.size()) return false;
    for (char c : w)
      if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
        return false;
    return true;
  }

  bool atStyle() const {
    return t_.kind == Token::Kind::Number || (t_.kind == Token::Kind::Word && isStyleName(t_.word));
  }

  int coordinate(const char* what) { return int(expectNumber(what, -32768, 32767)); }

  void parseDialog() {
    Id id = parseId("a dialog id", 1, 65535);
    for (const DialogEntry& d : script_.dialogs)
      if (d.id == id.value) fail("dialog " + std::to_string(id.value) + " is given twice");
    DialogEntry dialog;
    dialog.name = id.name;
    dialog.id = id.value;
    dialog.title = expectString("the dialog's title");
    dialog.x = coordinate("x");
    dialog.y = coordinate("y");
    dialog.cx = coordinate("width");
    dialog.cy = coordinate("height");
    // Entries may come in any order. A repeated style, exstyle or font replaces the earlier one,
    // while controls add up.
    for (;;) {
      if (t_.kind == Token::Kind::End) failHere("dialog without its 'end'");
      std::string keyword = expectWord("style, exstyle, font, control or end");
      if (keyword == "end") break;
      if (keyword == "style")
        dialog.style = parseStyle();
      else if (keyword == "exstyle")
        dialog.exStyle = parseStyle();
      else if (keyword == "font")
        parseFont(dialog);
      else if (keyword == "control")
        dialog.controls.push_back(parseControl());
      else
        fail("unknown dialog entry '" + keyword + "'");
    }
    script_.dialogs.push_back(std::move(dialog));
  }

  void parseFont(DialogEntry& dialog) {
    dialog.pointSize = int(expectNumber("a point size", 1, 72));
    dialog.face = expectString("the face name");
    if (dialog.face.empty() || dialog.face.size() > 31) fail("a face name has 1 to 31 characters");
  }

  ControlEntry parseControl() {
    ControlEntry c;
    c.className = expectWord("the control's class (EDIT, STATIC, BUTTON, LISTBOX, ListView, msctls_updown32)");
    // Built-in names have to be caught before parseId(), which would refuse them as not defined.
    // They stay names in the generated code, except IDC_STATIC, which becomes -1.
    if (t_.kind == Token::Kind::Word && builtinIds().count(t_.word)) {
      c.idExpression = t_.word == "IDC_STATIC" ? "-1" : t_.word;
      advance();
    } else {
      Id id = parseId("a control id", -1, 65535);
      c.idExpression = std::to_string(id.value);
    }
    c.text = expectString("the control's text");
    c.x = coordinate("x");
    c.y = coordinate("y");
    c.cx = coordinate("width");
    c.cy = coordinate("height");
    // The style is optional: any token that cannot start one is left in place for the test below
    // or for the next dialog entry.
    c.style = atStyle() ? parseStyle() : "0";
    if (atWord("hidden")) {
      c.hidden = true;
      advance();
    }
    return c;
  }

  Lexer lexer_;
  Token t_;
  int lastLine_ = 1;
  ResourceScript script_;
  std::map<std::string, long> defined_;
};

}  // namespace

// The script is assigned only when the parse finishes, so a failed read returns an empty one, not
// the entries before the mistake. The Parser is built inside the try because its constructor
// already reads a token and can throw.
ReadResult readResourceScript(const std::string& text) {
  ReadResult r;
  try {
    r.script = Parser(text).parse();
    r.ok = true;
  } catch (const ScriptError& e) {
    r.line = e.line;
    r.error = e.message;
  }
  return r;
}

}  // namespace rccompile
