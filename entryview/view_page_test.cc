// Book pages in a real view on the headless display: links followed on
// release, pictures from the book's folder, sounds played and stopped.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "EntryViewPage.h"
#include "bitmap_maker.h"
#include "platform/folders.h"
#include "platform/gui_driver.h"
#include "platform/sound.h"
#include "platform/wav_file.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "view.h"
#include "view_test_env.h"

namespace entryview {
namespace {

using namespace std::string_literals;

// What the host answers and what it was told.
struct Host {
  std::string bookPath;
  std::string mediaName;
  // Written into each media answer; playLinkedSound plays only when it is 0.
  std::uint8_t mediaKind = 0;
  std::string soundContainer;
  struct Post {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    ViewBookLink link{};  // read when the post arrives
  };
  std::vector<Post> posts;
  // Copies of the requests. Their name pointers dangle once mediaFile returns, so tests read just
  // the plain values.
  std::vector<ViewMediaRequest> mediaAsks;
};
// Global because hostProc is a plain function that looks up no state by window; SetUp resets it
// before each test.
Host host;

// Cuts the text to room - 1 bytes so that the NUL always fits: with room 4, "abcdef" becomes
// "abc". A room of 0 would wrap, so it must be at least 1.
void copyInto(char* buffer, std::size_t room, const std::string& text) {
  const std::size_t n = std::min(room - 1, text.size());
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

LRESULT hostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case VIEW_REQUEST_PATH:
      copyInto(reinterpret_cast<char*>(lParam), VIEW_PATH_ROOM, wParam == 255 ? host.bookPath : host.soundContainer);
      return 0;
    case VIEW_REQUEST_MEDIA: {
      auto* request = reinterpret_cast<ViewMediaRequest*>(lParam);
      // Recorded before the answer is filled in, so the copy holds the kind the view asked with.
      host.mediaAsks.push_back(*request);
      copyInto(request->name, VIEW_MEDIA_NAME_ROOM, host.mediaName);
      request->kind = host.mediaKind;
      return 0;
    }
    case VIEW_NOTIFY_PAGE_LINK: host.posts.push_back({msg, wParam, lParam, {}}); return 0;
    case VIEW_NOTIFY_BOOK_LINK:
      // Copies the record on arrival and keeps the raw pointer in lParam too, so that a test can
      // compare both after the view is gone.
      host.posts.push_back({msg, wParam, lParam, *reinterpret_cast<const ViewBookLink*>(lParam)});
      return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

HWND makeHost() {
  // The static initialiser registers the class once per process; each test makes a new host
  // window, and registering the same name again would fail.
  static bool registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = hostProc;
    wc.lpszClassName = u"EntryViewPageHost";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return RegisterClass(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowEx(0, u"EntryViewPageHost", u"", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
}

// Lowest byte first, as the page format stores numbers: 300 becomes 2C 01 00 00.
std::string u32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
  return s;
}
// A page command is the byte 0xFF followed by its code; 253 is stored as the byte 0xFD.
std::string code(int c) { return "\xFF"s + char(c); }
// The s suffix keeps the zero flag byte, which a plain literal would lose as its terminator.
// Target 5 and offset 6 follow, then the picture's name in brackets.
std::string pictureLink(const std::string& name) { return code(33) + "\x00"s + u32(5) + u32(6) + "[" + name + "]"; }

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete before a view
  // reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

class ViewPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = Host{};
    books = testing::testFolder() / "books";
    std::filesystem::create_directories(books);
    // The tests never write this file; its path tells the view which folder to take pictures from.
    host.bookPath = (books / "Kelo.ebd").string();
    parent = makeHost();
    view = View::create(parent, 0, 0, 240, 200);
    ASSERT_NE(view->window(), nullptr);
    ShowWindow(view->window(), SW_SHOW);
    view->setType(nullptr, 255, 1, 3);
    // Sound state is shared by the whole process, so leftovers from an earlier test would upset
    // the counts of recorded sounds.
    platform::sound::stop();
    platform::sound::clearRecording();
  }
  void TearDown() override {
    // Tests that delete the view themselves must set it to null, or it would be deleted twice
    // here.
    delete view;
    DestroyWindow(parent);
  }
  void show(const std::string& page) {
    // Empties the view first, which also stops a sound still playing from the page before.
    view->setData(nullptr, 0);
    view->setData(page.data(), int(page.size()));
  }
  // Releases the pointer on element `position`; clicks in turn land a few
  // pixels apart, so that two in a row are never a double click.
  void clickElement(int position) {
    // Positions count from 1 and the element must exist, since the result is dereferenced
    // unchecked.
    const Element& element = *view->model().elements().at(position);
    // Alternates between 3 and 8 pixels from the element's left edge.
    const int x = element.x0 + 3 + 5 * (clicks_++ % 2);
    // Element coordinates are those of the document; subtracting the scroll position gives the
    // window's.
    platform::driver::click(view->window(), x, element.y0 - view->scrollY() + 10);
    // Links are posted, not sent, so hostProc sees them only once the queue is pumped.
    platform::driver::pump();
  }
  // Returns a position counted from 1, or 0 when the page has no such element.
  int firstOfKind(ElementKind kind) const {
    for (int i = 1; i <= view->model().elementCount(); ++i)
      if (view->model().elements().at(i)->kind == kind) return i;
    return 0;
  }

  std::filesystem::path books;
  int clicks_ = 0;
  HWND parent = nullptr;
  View* view = nullptr;
};

TEST_F(ViewPageTest, ReleasingOnAPageLinkClearsTheViewAndPostsTheTarget) {
  // Makes two elements: the plain text "see " and the link, whose record holds target 42 and
  // offset 7.
  show("see " + code(13) + u32(42) + u32(7) + "bank" + code(14));
  const int link = firstOfKind(ElementKind::kLinkText);
  ASSERT_GT(link, 0);
  clickElement(link);
  EXPECT_EQ(view->model().elementCount(), 0);
  EXPECT_TRUE(view->paintSuspended());
  // The offset is kept for the next parsePage, which hands it to the parser.
  EXPECT_EQ(view->pageOffset, 7);
  ASSERT_EQ(host.posts.size(), 1u);
  EXPECT_EQ(host.posts[0].msg, UINT(VIEW_NOTIFY_PAGE_LINK));
  EXPECT_EQ(host.posts[0].wParam, WPARAM(42));
  EXPECT_EQ(host.posts[0].lParam, LPARAM(7));
}

TEST_F(ViewPageTest, PlainTextAndTheSpaceBesideALinkFollowNothing) {
  show("see " + code(13) + u32(42) + u32(7) + "bank" + code(14));
  // Element 1 is the plain text "see ", which carries no link record.
  clickElement(1);
  // Near the right edge of the 240 pixel wide view, level with the link but beyond its text.
  platform::driver::click(view->window(), 230, 5);
  EXPECT_TRUE(host.posts.empty());
  // Both elements are still there: a click that follows nothing must not clear the page.
  EXPECT_EQ(view->model().elementCount(), 2);
}

TEST_F(ViewPageTest, ABookLinkPostsARecordThatOutlivesTheView) {
  show(code(253) + u32(9) + u32(300) + "other book" + code(14));
  clickElement(1);
  EXPECT_EQ(view->model().elementCount(), 0);
  // Destroyed before the pointer is read, so the checks below pass only if the record lives
  // outside the view.
  delete view;
  view = nullptr;
  ASSERT_EQ(host.posts.size(), 1u);
  EXPECT_EQ(host.posts[0].msg, UINT(VIEW_NOTIFY_BOOK_LINK));
  EXPECT_EQ(host.posts[0].link.target, 9u);
  // A host may read the record later, after the view is gone.
  const auto* record = reinterpret_cast<const ViewBookLink*>(host.posts[0].lParam);
  EXPECT_EQ(record->target, 9u);
  EXPECT_EQ(record->offset, 300u);
}

TEST_F(ViewPageTest, PicturesComeFromTheBookFolderAndBadOnesShowThePlaceholder) {
  mediagen::BitmapSpec scene;
  scene.width = 40;
  scene.height = 30;
  scene.bits = 24;
  writeFile(books / "scene.bmp", mediagen::makeBitmap(scene));
  mediagen::BitmapSpec core = scene;
  core.bits = 8;
  core.coreHeader = true;
  writeFile(books / "core.bmp", mediagen::makeBitmap(core));
  mediagen::BitmapSpec cut = scene;
  // The full image needs 40 * 3 * 30 = 3600 bytes of pixels, so 200 bytes cut it off early.
  cut.keepBytes = 200;
  writeFile(books / "cut.bmp", mediagen::makeBitmap(cut));
  // A valid picture, so the placeholder it gets is due to its place outside the book's folder and
  // not to its content.
  writeFile(testing::testFolder() / "outside.bmp", mediagen::makeBitmap(scene));
  show(pictureLink("scene.bmp") + code(34) + pictureLink("core.bmp") + code(34) + pictureLink("cut.bmp") + code(34) +
       pictureLink("..\\outside.bmp") + code(34) + pictureLink("missing.bmp") + code(34));
  std::vector<std::pair<int, int>> boxes;
  for (const Element& element : view->model().elements()) boxes.emplace_back(element.boxWidth, element.boxHeight);
  // A box is 3 pixels wider than its picture: 40 + 3 = 43 for the two that load, and 16 + 3 = 19
  // for the 16 x 15 placeholder.
  const std::vector<std::pair<int, int>> expected = {{43, 30}, {43, 30}, {19, 15}, {19, 15}, {19, 15}};
  EXPECT_EQ(boxes, expected);

  // The picture is drawn as it is: the sun's yellow at its centre.
  const Element& first = *view->model().elements().at(1);
  const auto image = platform::driver::capture(view->window());
  // The picture starts 2 pixels right of the element and one line gap below its top; the sun's
  // centre is at column 30, row 7 within it.
  const int sunX = first.x0 + 2 + 30, sunY = first.y0 + processLineGap() + 7;
  EXPECT_EQ(image.pixels[std::size_t(sunY * image.width + sunX)] & 0xFFFFFF, 0xFFD800u);
}

TEST_F(ViewPageTest, AnEmbeddedSoundPlaysAndStopsOnClearFocusLossAndDestroy) {
  // A minute long, so that the sound cannot end by itself before a check that something stopped
  // it.
  const std::string wav = platform::sound::makeToneWav(440, 60000);
  // The four bytes of "junk" put the sound at offset 4, and the text behind it shows whether the
  // size in the record is respected.
  writeFile(books / "sounds.bin", "junk"s + wav + "more junk");
  host.soundContainer = (books / "sounds.bin").string();
  const std::string page = code(19) + "\x00"s + u32(4) + u32(std::uint32_t(wav.size())) + "speaker" + code(9);
  auto playIcon = [&] {
    show(page);
    clickElement(firstOfKind(ElementKind::kIconLink));
    return view->soundPlaying() && platform::sound::isPlaying();
  };

  ASSERT_TRUE(playIcon());
  ASSERT_EQ(platform::sound::recording().size(), 1u);
  // 60000 ms at 16 bytes per ms; the trailing text is not counted as sound.
  EXPECT_EQ(platform::sound::recording()[0].dataBytes, 960000u);
  // Played from memory: nothing in the temporary folder for another program
  // to trip over.
  if (auto temp = platform::tempFolder(); temp.ok() && std::filesystem::exists(temp.value())) {
    EXPECT_TRUE(std::filesystem::is_empty(temp.value()));
  }
  view->setData(nullptr, 0);
  EXPECT_FALSE(platform::sound::isPlaying());

  ASSERT_TRUE(playIcon());
  // The view must hold the focus first, or moving it to the parent would take nothing away.
  SetFocus(view->window());
  SetFocus(parent);
  EXPECT_FALSE(platform::sound::isPlaying());

  ASSERT_TRUE(playIcon());
  delete view;
  view = nullptr;
  EXPECT_FALSE(platform::sound::isPlaying());
  for (const auto& sound : platform::sound::recording()) EXPECT_TRUE(sound.stopped);
}

TEST_F(ViewPageTest, SoundsBeyondTheirFileOrRefusedByTheHostAreNotPlayed) {
  const std::string wav = platform::sound::makeToneWav(440, 1000);
  writeFile(books / "sounds.bin", wav);
  host.soundContainer = (books / "sounds.bin").string();
  // The size is that of the whole file, so starting at 4 the slice ends 4 bytes beyond it.
  show(code(19) + "\x00"s + u32(4) + u32(std::uint32_t(wav.size())) + "past the end" + code(9));
  clickElement(firstOfKind(ElementKind::kIconLink));
  // In 32 bits this offset plus size wraps round to 0xF0, which lies inside the file, so a bounds
  // check on the wrapped sum would let it through.
  show(code(19) + "\x00"s + u32(0xFFFFFFF0u) + u32(0x100) + "far past" + code(9));
  clickElement(firstOfKind(ElementKind::kIconLink));

  writeFile(books / "word.wav", wav);
  host.mediaName = (books / "word.wav").string();
  host.mediaKind = 1;  // the host says it is a picture
  // After the code come kind 0, number 3 and the three value bytes 10 00 00, which make 0x10.
  show(code(251) + "\x00\x03\x10\x00\x00"s + "hear" + code(252));
  clickElement(firstOfKind(ElementKind::kIconLink));
  // Just one request: the two embedded sounds before it asked for the container path, not for
  // media.
  ASSERT_EQ(host.mediaAsks.size(), 1u);
  EXPECT_EQ(host.mediaAsks[0].number, 3);
  EXPECT_EQ(host.mediaAsks[0].value, 0x10u);
  EXPECT_TRUE(platform::sound::recording().empty());

  host.mediaKind = 0;
  // The same page is still up, since playing or refusing a sound does not clear the view.
  clickElement(firstOfKind(ElementKind::kIconLink));
  ASSERT_EQ(platform::sound::recording().size(), 1u);
  EXPECT_EQ(platform::sound::recording()[0].label, host.mediaName);
}

// One of the two programs of the next test: plays the embedded sound at the
// offset ENTRYVIEW_SOUND_CHILD names, from the container both share.
TEST_F(ViewPageTest, SoundChild) {
  const char* child = std::getenv("ENTRYVIEW_SOUND_CHILD");
  // In an ordinary run the variable is unset and this test steps aside; it does its work only in
  // the processes the next test starts.
  if (!child) GTEST_SKIP() << "run by TwoProgramsPlayEmbeddedSoundsWithoutColliding";
  host.soundContainer = std::getenv("ENTRYVIEW_SOUND_FILE");
  const std::uint32_t offset = std::uint32_t(std::strtoul(child, nullptr, 10));
  const std::uint32_t size = std::uint32_t(std::strtoul(std::getenv("ENTRYVIEW_SOUND_SIZE"), nullptr, 10));
  // The parent test expects exactly this many plays in each log.
  for (int round = 0; round < 20; ++round) {
    show(code(19) + "\x00"s + u32(offset) + u32(size) + "speaker" + code(9));
    clickElement(firstOfKind(ElementKind::kIconLink));
    ASSERT_TRUE(view->soundPlaying());
  }
}

TEST_F(ViewPageTest, TwoProgramsPlayEmbeddedSoundsWithoutColliding) {
  const std::string first = platform::sound::makeToneWav(440, 500), second = platform::sound::makeToneWav(880, 250);
  // The sounds lie back to back, so the second one's offset is the size of the first: 8000 data
  // bytes + 44 of header = 8044.
  writeFile(books / "shared-sounds.bin", first + second);
  // Linux's link to the running program, so that each child is this same test binary.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<pid_t> children;
  std::vector<std::filesystem::path> logs;
  const std::pair<std::size_t, std::size_t> sounds[] = {{0, first.size()}, {first.size(), second.size()}};
  for (const auto& [offset, size] : sounds) {
    logs.push_back(testing::testFolder() / ("sound-" + std::to_string(offset) + ".log"));
    // A log left by an earlier run could add to the plays counted below.
    std::filesystem::remove(logs.back());
    std::vector<std::string> env = {
        "ENTRYVIEW_SOUND_CHILD=" + std::to_string(offset), "ENTRYVIEW_SOUND_SIZE=" + std::to_string(size),
        "ENTRYVIEW_SOUND_FILE=" + (books / "shared-sounds.bin").string(), "WORDSEEK_SOUND_LOG=" + logs.back().string()};
    // The inherited variables go after the child's own, because glibc's getenv returns the first
    // match.
    for (char** e = environ; *e; ++e) env.push_back(*e);
    std::vector<char*> envp;
    // These pointers lead into the strings of env, so env must not grow or change from here until
    // the spawn.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=ViewPageTest.SoundChild";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    pid_t pid = 0;
    // Both children start before either is waited for, so that they read the container and play at
    // the same time.
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A failed assertion in the child makes it exit with a nonzero code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Each program played its own sound, whole, every time.
  const std::size_t dataBytes[] = {first.size() - 44, second.size() - 44};
  for (std::size_t i = 0; i < 2; ++i) {
    std::ifstream log(logs[i]);
    std::string line;
    int plays = 0;
    while (std::getline(log, line))
      if (line.rfind("play ", 0) == 0) {
        ++plays;
        // For example "play embedded@0 8000 500" and "play embedded@8044 4000 250": label, data
        // bytes and length in ms.
        EXPECT_EQ(line, "play embedded@" + std::to_string(sounds[i].first) + " " + std::to_string(dataBytes[i]) + " " +
                            std::to_string(i == 0 ? 500 : 250));
      }
    // Also catches a child that skipped its test, since that would still exit with 0.
    EXPECT_EQ(plays, 20);
  }
}

}  // namespace
}  // namespace entryview
