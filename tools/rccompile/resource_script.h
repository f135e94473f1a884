// The resources of one program as its resource file describes them, and the
// reader of that file (the format is in docs/resource-files.md).
//
// The reader accepts any bytes: text that is not a valid resource file gives
// a message naming the line and what was wrong, never a crash.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace rccompile {

struct StringEntry {
  std::string name;  // empty for a bare number
  long id = 0;
  std::u16string text;
};

struct MenuNode {
  enum class Kind { Item, Popup, Separator } kind = Kind::Item;
  std::string name;
  long id = 0;
  std::u16string text;
  bool grayed = false;
  bool checked = false;
  std::vector<MenuNode> children;  // of a popup
};

struct MenuEntry {
  std::string name;
  long id = 0;
  std::vector<MenuNode> items;
};

struct ControlEntry {
  std::string className;
  std::string idExpression;  // what the generated code writes for the id
  std::u16string text;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string style;    // a C++ expression of style names and numbers ("0" when none)
  bool hidden = false;  // controls are visible unless the file says "hidden"
};

struct DialogEntry {
  std::string name;
  long id = 0;
  std::u16string title;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string style = "0";
  std::string exStyle = "0";
  int pointSize = 9;
  std::u16string face = u"System";
  std::vector<ControlEntry> controls;
};

struct ResourceScript {
  std::vector<StringEntry> strings;
  std::vector<MenuEntry> menus;
  std::vector<DialogEntry> dialogs;
  // Every name the file defined, in the order defined, with its number.
  std::vector<std::pair<std::string, long>> names;
};

struct ReadResult {
  bool ok = false;
  ResourceScript script;
  int line = 0;       // where the first mistake is, when not ok
  std::string error;  // what it is
};

ReadResult readResourceScript(const std::string& text);

}  // namespace rccompile
