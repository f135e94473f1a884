// render-entry: shows one entry in a real EntryView on the headless display
// and saves what the view shows as a PNG.
//
//   render-entry --markup FILE [options] --out PICTURE.png
//   render-entry --word WORD --dictionary ID [options] --out PICTURE.png
//   render-entry --book BOOK.ebd --page N [--table T] [--page-offset N] [options] --out PICTURE.png
//
// Options: --width 240|176 (view width, default 240), --height N (view height,
// default 260; 0 = as tall as the entry), --offset N (scroll down N pixels,
// in the view's 20-pixel steps), --collapsed (example blocks folded),
// --print-bytes (also write the entry's bytes to standard output, bytes
// outside printable ASCII, and the backslash, as \xHH),
// --click X,Y (a click at a client point before scrolling, e.g. on a fold
// toggle; may be repeated), --drag X0,Y0,X1,Y1 (a pointer drag, which
// selects), --search TEXT (searches the entry and shows the match),
// --kind N (content kind: 1 T1, 2 T2, 3 L3, 4 T4, 5 T5; default 1),
// --show (after saving the picture, keep the view on the display until its
// window is closed: with WORDSEEK_DISPLAY=sdl a reader can select with the
// mouse or the keys, fold blocks and copy),
// --source N / --target N (languages, default 1 and 3), --zoom N (pixel
// zoom of the picture, default 1), --code-page N (of a markup file's text,
// default 950). The markup file is in the authoring form of
// docs/entry-markup.md; a word (UTF-8, converted to the code page of the
// dictionary's headword language) is looked up in the installed dictionary
// ID (hexadecimal, e.g. 0x00010301) in the program folder's "011300d2".
// A page of a page book is shown as a book page (content kind 255) with the
// book's default character attributes; the tool answers the view's requests
// as a host would: the book's path, "sounds.bin" beside the book as the file
// of embedded sounds, and "pictureV.bmp" or "soundV.wav" beside the book for
// a picture or sound numbered V.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BookCore.h"
#include "EntryView.h"
#include "EntryViewPage.h"
#include "LexCore.h"
#include "markup_source.h"
#include "message_box_answerer.h"
#include "platform/code_page.h"
#include "platform/file.h"
#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"

namespace {

struct Options {
  std::string markupFile;
  std::string word;
  std::string book;
  int table = 0;
  int page = -1;
  int pageOffset = 0;
  std::uint32_t dictionary = 0;
  int width = 240;
  int height = 260;
  int offset = 0;
  bool collapsed = false;
  bool printBytes = false;
  bool show = false;
  int source = 1;
  int target = 3;
  int zoom = 1;
  std::uint32_t codePage = 950;
  std::vector<POINT> clicks;
  std::vector<RECT> drags;
  int kind = 1;
  std::string search;
  std::string out;
};

int usage(const char* problem) {
  std::fprintf(stderr, "render-entry: %s\n", problem);
  std::fprintf(
      stderr,
      "usage: render-entry (--markup FILE | --word WORD --dictionary ID | --book BOOK.ebd --page N\n"
      "       [--table T] [--page-offset N]) [--width 240|176]\n"
      "       [--height N] [--offset N] [--collapsed] [--print-bytes] [--click X,Y] [--source N] [--target N]\n"
      "       [--zoom N] [--kind N] [--drag X0,Y0,X1,Y1] [--search TEXT] [--show]"
      " [--code-page N] --out PICTURE.png\n");
  return 2;
}

// The options whose value is kept as it is given, or null.
std::string* textOption(Options& options, const std::string& name) {
  if (name == "--markup") return &options.markupFile;
  if (name == "--word") return &options.word;
  if (name == "--book") return &options.book;
  if (name == "--out") return &options.out;
  if (name == "--search") return &options.search;
  return nullptr;
}

bool parseArguments(int argc, char** argv, Options& options, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        problem = arg + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    auto number = [&](int& into) {
      const char* v = value();
      if (!v) return false;
      char* end = nullptr;
      long n = std::strtol(v, &end, 0);
      if (!end || *end || n < 0 || n > 100000) {
        problem = "bad number for " + arg + ": " + v;
        return false;
      }
      into = int(n);
      return true;
    };
    if (std::string* text = textOption(options, arg)) {
      const char* v = value();
      if (!v) return false;
      *text = v;
    } else if (arg == "--dictionary") {
      const char* v = value();
      if (!v) return false;
      options.dictionary = std::uint32_t(std::strtoul(v, nullptr, 0));
    } else if (arg == "--click") {
      const char* v = value();
      if (!v) return false;
      POINT point;
      if (std::sscanf(v, "%d,%d", &point.x, &point.y) != 2) {
        problem = std::string("bad point for --click: ") + v;
        return false;
      }
      options.clicks.push_back(point);
    } else if (arg == "--drag") {
      const char* v = value();
      if (!v) return false;
      RECT drag{};
      if (std::sscanf(v, "%d,%d,%d,%d", &drag.left, &drag.top, &drag.right, &drag.bottom) != 4) {
        problem = std::string("bad points for --drag: ") + v;
        return false;
      }
      options.drags.push_back(drag);
    } else if (arg == "--show") {
      options.show = true;
    } else if (arg == "--collapsed") {
      options.collapsed = true;
    } else if (arg == "--print-bytes") {
      options.printBytes = true;
    } else if (arg == "--width" || arg == "--height" || arg == "--offset" || arg == "--source" || arg == "--target" ||
               arg == "--zoom" || arg == "--code-page" || arg == "--kind" || arg == "--page" || arg == "--table" ||
               arg == "--page-offset") {
      int n = 0;
      if (!number(n)) return false;
      if (arg == "--width")
        options.width = n;
      else if (arg == "--height")
        options.height = n;
      else if (arg == "--offset")
        options.offset = n;
      else if (arg == "--source")
        options.source = n;
      else if (arg == "--target")
        options.target = n;
      else if (arg == "--zoom")
        options.zoom = n;
      else if (arg == "--kind")
        options.kind = n;
      else if (arg == "--page")
        options.page = n;
      else if (arg == "--table")
        options.table = n;
      else if (arg == "--page-offset")
        options.pageOffset = n;
      else
        options.codePage = std::uint32_t(n);
    } else {
      problem = "unknown argument " + arg;
      return false;
    }
  }
  if (options.out.empty())
    problem = "--out is missing";
  else if (int(!options.markupFile.empty()) + int(!options.word.empty()) + int(!options.book.empty()) != 1)
    problem = "give one of --markup, --word and --book";
  else if (!options.book.empty() && options.page < 0)
    problem = "--book needs --page";
  else if (!options.word.empty() && options.dictionary == 0)
    problem = "--word needs --dictionary";
  else if (options.width < 32 || options.zoom < 1 || options.zoom > 8)
    problem = "bad --width or --zoom";
  return problem.empty();
}

bool loadMarkup(const Options& options, std::string& content) {
  auto text = platform::readWholeFile(options.markupFile);
  if (!text.ok()) {
    std::fprintf(stderr, "render-entry: %s\n", text.status().describe().c_str());
    return false;
  }
  auto bytes = render_entry::entryBytesFromAuthoring(text.value(), options.codePage);
  if (!bytes.ok()) {
    std::fprintf(stderr, "render-entry: %s: %s\n", options.markupFile.c_str(), bytes.status().describe().c_str());
    return false;
  }
  content = std::move(bytes).value();
  return true;
}

bool lookUp(const Options& options, std::string& content) {
  const std::uint32_t codePage = platform::codePageOfLanguage(options.dictionary & 0xFF);
  auto key = platform::codePageFromUtf8(codePage, options.word);
  if (!key.ok()) {
    std::fprintf(stderr, "render-entry: \"%s\" cannot be written in code page %u\n", options.word.c_str(), codePage);
    return false;
  }
  HDICT dict = dicCreateHDICT(options.dictionary);
  if (!dict) {
    std::fprintf(stderr, "render-entry: dictionary %08x cannot be opened\n", options.dictionary);
    return false;
  }
  bool found = false;
  if (HWORD word = dicSearchWord(dict, key.value().c_str())) {
    std::vector<char> headword(dicGetWordSize(word) + 1);
    dicGetWord(word, headword.data(), std::uint32_t(headword.size()));
    if (key.value() != headword.data()) {
      auto shown = platform::utf8FromCodePage(codePage, headword.data());
      std::fprintf(stderr, "render-entry: \"%s\" is not in the dictionary; showing \"%s\"\n", options.word.c_str(),
                   shown.ok() ? shown.value().c_str() : headword.data());
    }
    const std::uint32_t part = options.dictionary & 0x00FFFFFF;
    const std::uint32_t size = dicGetContentSize(word, part);
    std::vector<char> buffer(size + 1);
    if (size > 0 && dicGetContent(word, part, buffer.data(), size + 1)) {
      content.assign(buffer.data(), size);
      found = true;
    }
    dicFreeHWORD(word);
  }
  dicFreeHDICT(dict);
  if (!found) std::fprintf(stderr, "render-entry: no entry for \"%s\"\n", options.word.c_str());
  return found;
}

// A page of a page book and the first 20 bytes of the book's default
// character attributes (the view's page font block).
bool loadPage(const Options& options, std::string& content, std::string& fontBlock) {
  const std::u16string path = platform::utf16FromUtf8(options.book);
  HEBDBOOK book = nullptr;
  if (EBDOpenBook(reinterpret_cast<const EBDWChar*>(path.c_str()), &book) != 0) {
    std::fprintf(stderr, "render-entry: the book %s cannot be opened\n", options.book.c_str());
    return false;
  }
  char attributes[84] = {};
  EBDGetDefCharAttr(book, attributes);
  fontBlock.assign(attributes, 20);
  const int size = EBDGetTablePageSize(book, options.table, options.page);
  std::vector<char> buffer(std::size_t(std::max(size, 0)) + 1);
  const int copied = size > 0 ? EBDGetTablePage(book, options.table, options.page, buffer.data(), size + 1) : 0;
  EBDCloseBook(book);
  if (copied <= 0) {
    std::fprintf(stderr, "render-entry: the book has no page %d in table %d\n", options.page, options.table);
    return false;
  }
  content.assign(buffer.data(), std::size_t(std::min(copied, size)));
  return true;
}

// The host's answers to a book page's requests.
std::string pageBookPath;

void answer(char* buffer, std::size_t room, const std::string& text) {
  std::snprintf(buffer, room, "%s", text.c_str());
}

LRESULT pageHostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const std::string folder = pageBookPath.substr(0, pageBookPath.find_last_of('/') + 1);
  if (msg == VIEW_REQUEST_PATH) {
    answer(reinterpret_cast<char*>(lParam), VIEW_PATH_ROOM, wParam == 255 ? pageBookPath : folder + "sounds.bin");
    return 0;
  }
  if (msg == VIEW_REQUEST_MEDIA) {
    auto* request = reinterpret_cast<ViewMediaRequest*>(lParam);
    const std::string number = std::to_string(request->value);
    answer(request->name, VIEW_MEDIA_NAME_ROOM,
           folder + (request->kind == 1 ? "picture" + number + ".bmp" : "sound" + number + ".wav"));
    return 0;
  }
  if (msg == WM_DESTROY) PostQuitMessage(0);  // --show ends with the window
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The bytes as text: printable ASCII (but the backslash) and line ends as
// they are, the rest as \xHH.
void printBytes(const std::string& content) {
  for (char c : content) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 0x20 && byte < 0x7F && byte != '\\') || byte == '\n')
      std::putchar(c);
    else if (byte != '\r')
      std::printf("\\x%02X", byte);
  }
  std::putchar('\n');
}

LRESULT frameProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Runs the view until its frame is closed.
void showUntilClosed(HWND parent, HWND viewWindow) {
  SetFocus(viewWindow);
  MSG msg;
  while (IsWindow(parent) && GetMessage(&msg, nullptr, 0, 0) > 0) DispatchMessage(&msg);
}

HWND createParent(int width, int height, bool pageHost) {
  WNDCLASS wc;
  wc.lpfnWndProc = pageHost ? pageHostProc : frameProcedure;
  wc.lpszClassName = u"RenderEntryFrame";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClass(&wc);
  return CreateWindowEx(0, u"RenderEntryFrame", u"", WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr,
                        nullptr);
}

platform::driver::Image cropToInk(const platform::driver::Image& image, std::uint32_t background) {
  RECT ink = image.extent(background);
  const int height = ink.bottom > ink.top ? std::min(image.height, int(ink.bottom) + 6) : 20;
  platform::driver::Image out;
  out.width = image.width;
  out.height = height;
  out.pixels.assign(image.pixels.begin(), image.pixels.begin() + std::ptrdiff_t(image.width) * height);
  return out;
}

platform::driver::Image zoomed(const platform::driver::Image& image, int zoom) {
  if (zoom == 1) return image;
  platform::driver::Image out;
  out.width = image.width * zoom;
  out.height = image.height * zoom;
  out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.pixels[std::size_t(y) * out.width + x] = image.at(x / zoom, y / zoom);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string problem;
  if (!parseArguments(argc, argv, options, problem)) return usage(problem.c_str());
  setenv("WORDSEEK_DISPLAY", "headless", 0);

  std::string content, fontBlock;
  const bool page = !options.book.empty();
  const bool loaded = page                   ? loadPage(options, content, fontBlock)
                      : options.word.empty() ? loadMarkup(options, content)
                                             : lookUp(options, content);
  if (!loaded) return 1;
  pageBookPath = options.book;
  if (options.printBytes) printBytes(content);

  const bool fit = options.height == 0;
  const int viewHeight = fit ? 8000 : options.height;
  // Nobody answers a message box here: the view's misuse reports are closed
  // and make the run fail.
  entryview::testing::MessageBoxAnswerer answerer;
  HWND parent = createParent(options.width, viewHeight, page);
  HVIEW view = viewCreate(parent, 0, 0, options.width, viewHeight);
  if (!view || !viewGetWindow(view)) {
    std::fprintf(stderr, "render-entry: the view window cannot be created\n");
    return 1;
  }
  ShowWindow(viewGetWindow(view), SW_SHOW);
  viewSetType(view, page ? fontBlock.data() : nullptr, page ? VIEW_KIND_BOOK_PAGE : options.kind, BYTE(options.source),
              BYTE(options.target));
  viewSetData(view, nullptr, 0);
  if (options.collapsed) SendMessage(viewGetWindow(view), VIEW_MSG_SET_SAMPLES, 0, 0);
  ViewContent record{content.data(), int(content.size()), 0};
  if (page) {
    viewSetOffset(view, options.pageOffset);
    viewSetData(view, content.data(), int(content.size()));
  } else {
    viewSetData(view, &record, int(sizeof record));
  }
  for (const POINT& point : options.clicks) {
    SendMessage(viewGetWindow(view), WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    SendMessage(viewGetWindow(view), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  for (int scrolled = 0; scrolled < options.offset; scrolled += 20)
    SendMessage(viewGetWindow(view), WM_VSCROLL, SB_LINEDOWN, 0);
  for (const RECT& drag : options.drags) {
    SendMessage(viewGetWindow(view), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drag.left, drag.top));
    SendMessage(viewGetWindow(view), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drag.right, drag.bottom));
    SendMessage(viewGetWindow(view), WM_LBUTTONUP, 0, MAKELPARAM(drag.right, drag.bottom));
  }
  if (!options.search.empty()) viewSearch(view, options.search.c_str());

  platform::driver::Image image = platform::driver::capture(viewGetWindow(view));
  if (fit) image = cropToInk(image, 0xFFFFFF);
  const bool saved = platform::driver::save_png(zoomed(image, options.zoom), options.out);
  if (options.show) showUntilClosed(parent, viewGetWindow(view));
  viewDestroy(view);
  DestroyWindow(parent);
  if (!saved) {
    std::fprintf(stderr, "render-entry: %s cannot be written\n", options.out.c_str());
    return 1;
  }
  if (const int boxes = entryview::testing::MessageBoxAnswerer::answered()) {
    std::fprintf(stderr, "render-entry: the view reported misuse in %d message box(es)\n", boxes);
    return 1;
  }
  return 0;
}
