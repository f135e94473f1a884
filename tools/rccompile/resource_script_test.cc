/*
 * Checks the resource file reader on one good file and on a table of faulty ones, and checks the
 * C++ text written from what was read. The good file, kGood, is shared: one test compares the
 * entries read from it, another cuts and damages it, and a third passes its script on to
 * headerCode() and sourceCode(). The faulty inputs are small texts, each paired with the line and
 * a part of the message that must be reported.
 */
#include "resource_script.h"

#include <gtest/gtest.h>

#include "resource_code.h"

namespace rccompile {
namespace {

// A raw literal, so the backslashes in string 2 reach the reader as written and its own escape
// handling is tested, next to characters given directly. The order matters too: IDM_EXIT is
// defined inside the popup and used by name in the later menu, so swapping the two menus would
// make the file invalid.
const char* kGood = R"(# A program's resources.
string IDS_TITLE = 1 "WordSeek"
string 2 "line\none \"quoted\" \u00e9 中文 😀"
menu IDR_MAIN = 100
  item IDM_ADD = 40001 "加入"
  popup "功能表"
    item IDM_CLEAR = 40002 "清除" grayed
    separator
    item IDM_EXIT = 40003 "退出" checked
  end
end
menu IDR_OTHER = 101
  item IDM_EXIT "退出"   # defined above: the same command
  item 40009 "其他"
end
dialog IDD_ABOUT = 200 "關於" 0 0 140 100
  style WS_VISIBLE | 0x10
  exstyle WS_EX_APPWINDOW
  font 10 "Tahoma"
  control STATIC IDC_STATIC "WordSeek" 4 4 100 12 SS_CENTER
  control EDIT IDC_NAME = 1001 "" 4 20 100 12 WS_TABSTOP|WS_BORDER
  control BUTTON IDOK "OK" 4 40 40 14 hidden
end
)";

TEST(ResourceScript, ReadsStringsMenusAndDialogs) {
  ReadResult r = readResourceScript(kGood);
  ASSERT_TRUE(r.ok) << r.line << ": " << r.error;
  const ResourceScript& s = r.script;
  ASSERT_EQ(s.strings.size(), 2u);
  EXPECT_EQ(s.strings[0].name, "IDS_TITLE");
  // This literal is not raw: the compiler resolves its escapes, so it holds the characters the
  // reader should have produced.
  EXPECT_EQ(s.strings[1].text, u"line\none \"quoted\" \u00e9 中文 😀");
  ASSERT_EQ(s.menus.size(), 2u);
  const auto& main = s.menus[0].items;
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(main[0].id, 40001);
  EXPECT_EQ(main[1].kind, MenuNode::Kind::Popup);
  ASSERT_EQ(main[1].children.size(), 3u);
  EXPECT_TRUE(main[1].children[0].grayed);
  EXPECT_EQ(main[1].children[1].kind, MenuNode::Kind::Separator);
  EXPECT_TRUE(main[1].children[2].checked);
  EXPECT_EQ(s.menus[1].items[0].id, 40003) << "a name defined before keeps its number";
  ASSERT_EQ(s.dialogs.size(), 1u);
  const DialogEntry& d = s.dialogs[0];
  EXPECT_EQ(d.style, "WS_VISIBLE | 16u");
  EXPECT_EQ(d.exStyle, "WS_EX_APPWINDOW");
  EXPECT_EQ(d.pointSize, 10);
  EXPECT_EQ(d.face, u"Tahoma");
  ASSERT_EQ(d.controls.size(), 3u);
  EXPECT_EQ(d.controls[0].idExpression, "-1");
  EXPECT_EQ(d.controls[1].idExpression, "1001");
  EXPECT_EQ(d.controls[1].style, "WS_TABSTOP | WS_BORDER");
  EXPECT_EQ(d.controls[2].idExpression, "IDOK");
  // The button gives no style; "hidden" has no underscore, so it is not taken for one.
  EXPECT_EQ(d.controls[2].style, "0");
  EXPECT_FALSE(d.controls[1].hidden);
  EXPECT_TRUE(d.controls[2].hidden);
  // String 2 and item 40009 have no name, IDC_STATIC and IDOK are built in, and the second use of
  // IDM_EXIT defines nothing, so none of them adds an entry.
  std::vector<std::pair<std::string, long>> names = {{"IDS_TITLE", 1},     {"IDR_MAIN", 100},   {"IDM_ADD", 40001},
                                                     {"IDM_CLEAR", 40002}, {"IDM_EXIT", 40003}, {"IDR_OTHER", 101},
                                                     {"IDD_ABOUT", 200},   {"IDC_NAME", 1001}};
  EXPECT_EQ(s.names, names);
}

TEST(ResourceScript, RefusesMistakesWithTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"strin 1 \"a\"", 1, "unknown resource"},
      {"string 1 \"a\"\nstring 1 \"b\"", 2, "given twice"},
      {"string 1 \"unclosed\n", 1, "closing quote"},
      {"string 1 \"bad \\q\"", 1, "unknown escape"},
      {"string 1 \"\\u12\"", 1, "four hexadecimal"},
      {"string 1 \"\\uD800\"", 1, "names no character"},
      {"string 1 \"\xC3\x28\"", 1, "not UTF-8"},
      {"string 1 \"\xE0\x80\x80\"", 1, "not UTF-8"},  // overlong
      {"string 1 \"\xED\xA0\x80\"", 1, "not UTF-8"},  // a surrogate
      {"string 1 \"\xF4\x90\x80\x80\"", 1, "not UTF-8"},
      {"string 1 \"ends\\", 1, "backslash"},
      {"string 70000 \"a\"", 1, "out of range"},
      {"string 99999999999999999999999 \"a\"", 1, "too large"},
      {"string 12abc \"a\"", 1, "runs into letters"},
      {"string - \"a\"", 1, "needs digits"},
      {"string IDS_X \"a\"", 1, "not defined"},
      {"string IDS_X = 1 \"a\"\nstring IDS_X = 2 \"b\"", 2, "already 1"},
      {"string IDOK = 5 \"a\"", 1, "system's own"},
      {"string ids = 5 \"a\"", 1, "capital letter"},
      {"string 1", 1, "in quotes"},
      {"@", 1, "unexpected character"},
      {"menu 1\n  item 2 \"a\"\n", 3, "without its 'end'"},
      {"menu 1\n  thing\nend", 2, "unknown menu entry"},
      {"menu 1\n  item 0 \"a\"\nend", 2, "out of range"},
      {"menu 1\nend\nmenu 1\nend", 3, "given twice"},
      {"menu 1 popup \"a\" popup \"a\" popup \"a\" popup \"a\" popup \"a\" popup \"a\" popup \"a\" popup \"a\" popup "
       "\"a\" popup \"a\"",
       1, "nested too deep"},
      {"dialog 1 \"t\" 0 0 10\n", 2, "expected height"},
      {"dialog 1 \"t\" 0 0 10 40000", 1, "out of range"},
      {"dialog 1 \"t\" 0 0 10 10\n  control EDIT 5 \"\" 0 0 1 1 lower\nend", 2, "unknown dialog entry"},
      {"dialog 1 \"t\" 0 0 10 10\n  style WS_\nend", 2, "style name"},
      {"dialog 1 \"t\" 0 0 10 10\n  style -1\nend", 2, "style number"},
      {"dialog 1 \"t\" 0 0 10 10\n  font 100 \"x\"\nend", 2, "out of range"},
      {"dialog 1 \"t\" 0 0 10 10\n  font 9 \"\"\nend", 2, "face name"},
      {"dialog 1 \"t\" 0 0 10 10\n  control EDIT -2 \"\" 0 0 1 1\nend", 2, "out of range"},
      {"dialog 1 \"t\" 0 0 10 10\n", 2, "without its 'end'"},
  };
  for (const Case& c : cases) {
    ReadResult r = readResourceScript(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text << " -> " << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.text << " -> " << r.error;
  }
}

// Passes as long as each call returns. The results are not looked at, since a changed byte can
// still leave a valid file, for example inside a comment.
TEST(ResourceScript, AnyBytesGiveAnAnswer) {
  // Every prefix of a good file, and the file with each byte flipped.
  std::string good = kGood;
  for (std::size_t n = 0; n <= good.size(); ++n) readResourceScript(good.substr(0, n));
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::string damaged = good;
    // Flipping the top bit turns an ASCII character into a byte that is not valid UTF-8 there, and
    // breaks up the multi-byte characters.
    damaged[i] = char(damaged[i] ^ 0x80);
    readResourceScript(damaged);
  }
}

TEST(ResourceCode, LiteralsKeepEveryCharacter) {
  EXPECT_EQ(utf16Literal(u"plain"), "u\"plain\"");
  // A hexadecimal escape would take in the 1 that follows the newline as one more digit, while
  // \0121 reads as a newline and then 1.
  EXPECT_EQ(utf16Literal(u"a\"b\\c?\n1"), "u\"a\\042b\\134c\\077\\0121\"") << "octal stops after three digits";
  EXPECT_EQ(utf16Literal(u"中"), "u\"\\u4E2D\"");
  EXPECT_EQ(utf16Literal(u"😀"), "u\"\\U0001F600\"");
}

TEST(ResourceCode, HeaderNamesEveryId) {
  ReadResult r = readResourceScript(kGood);
  ASSERT_TRUE(r.ok);
  std::string h = headerCode(r.script, CodeNames{"", "demo_res", "demo_resources.h", "demo.rc.txt"});
  EXPECT_NE(h.find("namespace demo_res {"), std::string::npos);
  EXPECT_NE(h.find("constexpr int IDM_EXIT = 40003;"), std::string::npos);
  std::string cc = sourceCode(r.script, CodeNames{"Lib", "demo_res", "demo_resources.h", "demo.rc.txt"});
  EXPECT_NE(cc.find("module(u\"Lib\")"), std::string::npos);
  EXPECT_NE(cc.find("add_dialog(m, 200"), std::string::npos);
  // A visible control gets WS_VISIBLE in front of its own styles. The hidden button checked next
  // has neither, so its value is 0.
  EXPECT_NE(cc.find("1001, 4, 20, 100, 12, DWORD(WS_VISIBLE | WS_TABSTOP | WS_BORDER), 0}"), std::string::npos) << cc;
  EXPECT_NE(cc.find("4, 40, 40, 14, DWORD(0), 0}"), std::string::npos) << cc;
}

}  // namespace
}  // namespace rccompile
