// The inter-process endpoint: each process with windows listens on
// "<runtime folder>/windows/<pid>.sock" (the folder is the user's own, mode
// 0700) and answers requests about its windows on its user-interface thread.
// Both sides check that the peer runs as the same user (SO_PEERCRED).
//
// A sender waits for its answer while still serving requests that reach it
// meanwhile, so two programs sending to each other never deadlock. Every
// wait is bounded: questions about windows and posts have a short limit, a
// sent message the caller's own limit (SendMessageTimeout) or, for
// SendMessage, as long as the peer process lives, so a hung or killed peer
// never freezes the caller.
#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "ipc_protocol.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/gui_driver.h"
#include "platform/win_controls.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "remote_windows.h"
#include "window_system.h"

namespace platform::gui {
namespace {

namespace fs = std::filesystem;
using ipc::Frame;
using ipc::Type;

constexpr std::uint64_t kRemoteTag = std::uint64_t(1) << 62;

using Clock = std::chrono::steady_clock;

constexpr int kBriefLimitMs = 2000;    // finding, questions about windows, posts
constexpr int kServeLimitMs = 2000;    // a caller handing over its request / taking the answer
constexpr int kDriverLimitMs = 10000;  // a test driver's requests (a capture writes a file)

// How long a call waits for its answer.
struct Wait {
  int limit_ms = 0;  // 0: as long as the peer lives
  static Wait brief() { return Wait{kBriefLimitMs}; }
  static Wait up_to(int ms) { return Wait{std::max(ms, 1)}; }
  static Wait while_peer_lives() { return Wait{0}; }
  Clock::time_point deadline() const {
    return limit_ms > 0 ? Clock::now() + std::chrono::milliseconds(limit_ms) : Clock::time_point::max();
  }
};

// Milliseconds left until the deadline (0 when past), for poll.
int remaining_ms(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return int(std::clamp<long long>(left, 0, 1 << 30));
}

std::optional<fs::path> socket_folder() {
  auto run = platform::runtimeFolder();
  if (!run) return std::nullopt;
  fs::path folder = run.value() / "windows";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (chmod(folder.c_str(), 0700) != 0) return std::nullopt;
  return folder;
}

bool fill_address(const fs::path& path, sockaddr_un& addr) {
  std::string p = path.string();
  if (p.size() >= sizeof addr.sun_path) return false;
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
  return true;
}

bool same_user(int fd, pid_t* pid = nullptr) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  if (pid) *pid = cred.pid;
  return cred.uid == geteuid();
}

// Reads or writes exactly n bytes, waiting at most timeout_ms for each part.
bool transfer(int fd, void* buf, std::size_t n, bool write_mode, int timeout_ms) {
  auto* p = static_cast<std::uint8_t*>(buf);
  while (n > 0) {
    pollfd pfd{fd, short(write_mode ? POLLOUT : POLLIN), 0};
    if (poll(&pfd, 1, timeout_ms) <= 0) return false;
    ssize_t k = write_mode ? send(fd, p, n, MSG_NOSIGNAL) : recv(fd, p, n, 0);
    if (k <= 0) {
      if (k < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      return false;
    }
    p += k;
    n -= std::size_t(k);
  }
  return true;
}

bool write_frame(int fd, const Frame& f, int timeout_ms) {
  std::string payload = ipc::encode(f);
  std::uint8_t len[4];
  for (int i = 0; i < 4; ++i) len[i] = std::uint8_t(payload.size() >> (8 * i));
  return transfer(fd, len, 4, true, timeout_ms) && transfer(fd, payload.data(), payload.size(), true, timeout_ms);
}

std::optional<Frame> read_frame(int fd, int timeout_ms) {
  std::uint8_t len[4];
  if (!transfer(fd, len, 4, false, timeout_ms)) return std::nullopt;
  std::size_t n =
      std::size_t(len[0]) | std::size_t(len[1]) << 8 | std::size_t(len[2]) << 16 | std::size_t(len[3]) << 24;
  if (n == 0 || n > ipc::kMaxFrame) return std::nullopt;
  std::string payload(n, '\0');
  if (!transfer(fd, payload.data(), n, false, timeout_ms)) return std::nullopt;
  return ipc::decode(reinterpret_cast<const std::uint8_t*>(payload.data()), n);
}

}  // namespace

std::uint64_t pid_of(HWND h) { return (reinterpret_cast<std::uint64_t>(h) >> 32) & 0x3FFFFFFF; }
std::uint64_t id_of(HWND h) { return reinterpret_cast<std::uint64_t>(h) & 0xFFFFFFFF; }

namespace {

HWND make_remote(std::uint64_t pid, std::uint64_t id) {
  return reinterpret_cast<HWND>(kRemoteTag | (pid << 32) | (id & 0xFFFFFFFF));
}
HWND handle_from_peer(std::uint64_t peer_pid, std::uint64_t id) {
  if (!id) return nullptr;
  if (peer_pid == std::uint64_t(getpid())) return reinterpret_cast<HWND>(id);
  return make_remote(peer_pid, id);
}

}  // namespace

class Endpoint {
 public:
  static Endpoint& instance() {
    static Endpoint* e = new Endpoint;
    return *e;
  }

  void start() {
    if (started_) return;
    started_ = true;
    auto folder = socket_folder();
    if (!folder) return;
    path_ = *folder / (std::to_string(getpid()) + ".sock");
    sockaddr_un addr;
    if (!fill_address(path_, addr)) return;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    unlink(path_.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
      close(fd);
      return;
    }
    listen_fd_ = fd;
    WindowSystem::instance().add_source({fd, [this] { accept_ready(); }});
    // A program that ends normally takes its socket file with it; one that
    // is killed leaves it, and the next caller that finds it dead removes it.
    std::atexit([] { unlink(Endpoint::instance().path_.c_str()); });
  }

  // Sends a request to the process pid and waits for its reply, serving
  // requests that come in meanwhile. nullopt when the peer is gone, refused
  // the request or did not answer within the wait.
  std::optional<Frame> call(std::uint64_t pid, const Frame& request, const Wait& wait = Wait::brief()) {
    start();
    Clock::time_point deadline = wait.deadline();
    // A live peer accepts at once, even inside a dialog's loop; only the
    // answer may take as long as the wait allows.
    Clock::time_point setup = std::min(deadline, Clock::now() + std::chrono::milliseconds(kBriefLimitMs));
    int fd = connect_to(pid, setup);
    if (fd < 0) return std::nullopt;
    std::optional<Frame> reply;
    if (write_frame(fd, request, std::max(remaining_ms(setup), 1))) reply = await_reply(fd, pid, deadline);
    close(fd);
    if (reply && reply->type != Type::kReply) return std::nullopt;
    return reply;
  }

  std::vector<std::uint64_t> peers() {
    std::vector<std::uint64_t> out;
    auto folder = socket_folder();
    if (!folder) return out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(*folder, ec)) {
      std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".sock") continue;
      char* end = nullptr;
      unsigned long long pid = std::strtoull(name.c_str(), &end, 10);
      if (!end || std::string(end) != ".sock" || pid == 0 || pid == std::uint64_t(getpid())) continue;
      out.push_back(pid);
    }
    return out;
  }

 private:
  // A connected socket to pid's endpoint, checked to be the same user and
  // that very process; -1 when there is none by the deadline.
  int connect_to(std::uint64_t pid, Clock::time_point deadline) {
    auto folder = socket_folder();
    if (!folder) return -1;
    fs::path target = *folder / (std::to_string(pid) + ".sock");
    sockaddr_un addr;
    if (!fill_address(target, addr)) return -1;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    // A peer that stopped accepting fills its backlog; the connection then
    // waits, at most until the deadline.
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      int err = errno;
      bool pending = err == EINPROGRESS || err == EAGAIN;
      if (!pending || !wait_writable(fd, deadline)) {
        close(fd);
        if (err == ECONNREFUSED) unlink(target.c_str());  // the process is gone; its socket file is stale
        return -1;
      }
    }
    pid_t peer = 0;
    if (!same_user(fd, &peer) || std::uint64_t(peer) != pid) {
      close(fd);
      return -1;
    }
    return fd;
  }

  static bool wait_writable(int fd, Clock::time_point deadline) {
    pollfd pfd{fd, POLLOUT, 0};
    if (poll(&pfd, 1, remaining_ms(deadline)) <= 0 || !(pfd.revents & POLLOUT)) return false;
    int err = 0;
    socklen_t len = sizeof err;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
  }

  // Waits for the answer, serving incoming requests meanwhile, until it
  // comes, the peer closes the connection or ends, or the deadline passes.
  std::optional<Frame> await_reply(int fd, std::uint64_t pid, Clock::time_point deadline) {
    for (;;) {
      WindowSystem::instance().pump_sources(0);
      pollfd pfd{fd, POLLIN, 0};
      int n = poll(&pfd, 1, std::min(5, remaining_ms(deadline)));
      if (n < 0 && errno != EINTR) return std::nullopt;
      if (n > 0) return (pfd.revents & POLLIN) ? read_frame(fd, std::max(remaining_ms(deadline), 1)) : std::nullopt;
      if (Clock::now() >= deadline) return std::nullopt;
      // A killed peer closes the connection; this catches one whose
      // connection outlives it (an inherited socket).
      if (kill(pid_t(pid), 0) != 0 && errno == ESRCH) return std::nullopt;
    }
  }

  void accept_ready() {
    for (;;) {
      int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      pid_t peer = 0;
      if (same_user(fd, &peer)) serve(fd, std::uint64_t(peer));
      close(fd);
    }
  }

  void serve(int fd, std::uint64_t peer) {
    auto request = read_frame(fd, kServeLimitMs);
    if (!request) return;
    Frame reply = handle(*request, peer);
    reply.type = Type::kReply;
    write_frame(fd, reply, kServeLimitMs);
  }

  Frame handle(const Frame& q, std::uint64_t peer);

  bool started_ = false;
  int listen_fd_ = -1;
  fs::path path_;
};

namespace {

Window* local_window(std::uint64_t id) {
  if (!id) return nullptr;
  return WindowSystem::instance().get(reinterpret_cast<HWND>(id));
}

// The messages meant to cross processes: registered messages (numbers
// only), the copy-data block (by value), WM_CLOSE, and WM_NULL (a ping).
// Anything else from another process is refused by both ends: system
// messages may carry addresses of the sender, and a program's private
// messages and commands are its own business.
bool crosses_processes(UINT msg) {
  return msg == WM_NULL || msg == WM_CLOSE || msg == WM_COPYDATA || msg >= WM_REGISTERED_FIRST;
}

}  // namespace

Frame Endpoint::handle(const Frame& q, std::uint64_t peer) {
  WindowSystem& ws = WindowSystem::instance();
  Frame r;
  switch (q.type) {
    case Type::kFind:
      for (Window* t : ws.top_levels())
        if (!t->destroying && t->cls->name == q.text && (!q.flag || t->text == q.text2)) {
          r.a = t->id;
          break;
        }
      break;
    case Type::kSend: {
      Window* w = local_window(q.a);
      UINT msg = UINT(q.b);
      if (!w || !crosses_processes(msg) || (msg == WM_COPYDATA) != q.flag) break;
      WPARAM wp = WPARAM(q.c);
      LPARAM lp = LPARAM(q.d);
      COPYDATASTRUCT cds;
      if (q.flag) {
        cds.dwData = std::uintptr_t(q.f);
        cds.cbData = DWORD(q.bytes.size());
        cds.lpData = q.bytes.empty() ? nullptr : q.bytes.data();
        lp = reinterpret_cast<LPARAM>(&cds);
      }
      if (msg == WM_COPYDATA) wp = reinterpret_cast<WPARAM>(handle_from_peer(peer, q.e));
      r.a = std::uint64_t(ws.send(w, msg, wp, lp));
      break;
    }
    case Type::kPost:
      if (Window* w = local_window(q.a); w && !q.flag && q.b != WM_COPYDATA && crosses_processes(UINT(q.b))) {
        ws.post(reinterpret_cast<HWND>(q.a), UINT(q.b), WPARAM(q.c), LPARAM(q.d));
        r.a = 1;
      }
      break;
    case Type::kInfo:
      if (Window* w = local_window(q.a)) {
        r.a = 1;
        r.text = w->cls->name;
        std::u16string text(std::size_t(ws.send(w, WM_GETTEXTLENGTH, 0, 0)) + 1, u'\0');
        text.resize(std::size_t(ws.send(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        r.text2 = text;
      }
      break;
    case Type::kToFront: r.a = SetForegroundWindow(reinterpret_cast<HWND>(q.a)) ? 1 : 0; break;
    case Type::kKey:
      platform::driver::press_key(unsigned(q.a));
      r.a = 1;
      break;
    case Type::kChars:
      platform::driver::type_text(q.text);
      r.a = 1;
      break;
    case Type::kHoldKey:
      platform::driver::hold_key(unsigned(q.a), q.b != 0);
      r.a = 1;
      break;
    case Type::kPointer:
      if (q.a <= std::uint64_t(platform::driver::Pointer::kRightUp)) {
        platform::driver::pointer_on_screen(platform::driver::Pointer(q.a), int(std::int32_t(q.b)),
                                            int(std::int32_t(q.c)));
        r.a = 1;
      }
      break;
    case Type::kDescribe: r.bytes = platform::driver::describe_windows(); break;
    case Type::kCapture: {
      std::string utf8 = platform::utf8FromUtf16(q.text);
      HWND target = q.a ? reinterpret_cast<HWND>(q.a) : handle_of(ws.active_top_level());
      auto image = q.a ? platform::driver::capture(target) : platform::driver::capture_screen(target);
      r.a = image.width > 0 && platform::driver::save_png(image, utf8) ? 1 : 0;
      break;
    }
    default: break;
  }
  return r;
}

namespace {

Frame message_frame(Type type, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Frame f;
  f.type = type;
  f.a = id_of(h);
  f.b = msg;
  f.c = wp;
  f.d = std::uint64_t(lp);
  return f;
}

}  // namespace

void start_endpoint() { Endpoint::instance().start(); }

bool is_remote(HWND h) { return (reinterpret_cast<std::uint64_t>(h) >> 62) == 1; }

HWND remote_find(const WCHAR* class_name, const WCHAR* title) {
  Frame f;
  f.type = Type::kFind;
  f.text = class_name ? class_name : u"";
  f.flag = title != nullptr;
  if (title) f.text2 = title;
  if (!class_name) return nullptr;  // only finding by class crosses processes
  for (std::uint64_t pid : Endpoint::instance().peers())
    if (auto r = Endpoint::instance().call(pid, f); r && r->a) return make_remote(pid, r->a);
  return nullptr;
}

namespace {

// Asks the process of a remote window for a request about that window.
std::optional<Frame> ask_about(HWND h, Type type) {
  Frame f;
  f.type = type;
  f.a = id_of(h);
  return Endpoint::instance().call(pid_of(h), f);
}

}  // namespace

bool remote_is_window(HWND h) {
  auto r = ask_about(h, Type::kInfo);
  return r && r->a;
}

std::u16string remote_text(HWND h) {
  auto r = ask_about(h, Type::kInfo);
  return r ? r->text2 : u"";
}

std::u16string remote_class(HWND h) {
  auto r = ask_about(h, Type::kInfo);
  return r ? r->text : u"";
}

std::optional<LRESULT> remote_send(HWND h, UINT msg, WPARAM wp, LPARAM lp, int limit_ms) {
  if (!crosses_processes(msg)) return std::nullopt;
  Frame f = message_frame(Type::kSend, h, msg, wp, lp);
  if (msg == WM_COPYDATA) {
    // The block travels by value; the sender's handle goes as wParam.
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    if (!cds) return std::nullopt;
    f.flag = true;
    f.f = cds->dwData;
    if (cds->lpData && cds->cbData) f.bytes.assign(static_cast<const char*>(cds->lpData), cds->cbData);
    HWND sender = reinterpret_cast<HWND>(wp);
    f.e = sender && !is_remote(sender) ? reinterpret_cast<std::uint64_t>(sender) : 0;
    f.c = 0;
    f.d = 0;
  }
  Wait wait = limit_ms > 0 ? Wait::up_to(limit_ms) : Wait::while_peer_lives();
  auto r = Endpoint::instance().call(pid_of(h), f, wait);
  if (!r) return std::nullopt;
  return LRESULT(r->a);
}

bool remote_post(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COPYDATA) return false;  // a copy-data block must be sent
  if (!crosses_processes(msg)) return false;
  auto r = Endpoint::instance().call(pid_of(h), message_frame(Type::kPost, h, msg, wp, lp));
  return r && r->a;
}

bool remote_to_front(HWND h) {
  auto r = ask_about(h, Type::kToFront);
  return r && r->a;
}

}  // namespace platform::gui

namespace platform::driver::remote {

using platform::gui::Endpoint;
using platform::gui::Wait;
using platform::gui::ipc::Frame;
using platform::gui::ipc::Type;

int process_of(HWND h) { return platform::gui::is_remote(h) ? int(platform::gui::pid_of(h)) : int(getpid()); }

bool press_key(int pid, unsigned vk) {
  Frame f;
  f.type = Type::kKey;
  f.a = vk;
  auto r = Endpoint::instance().call(std::uint64_t(pid), f, Wait::up_to(platform::gui::kDriverLimitMs));
  return r && r->a;
}

bool type_text(int pid, const std::u16string& text) {
  Frame f;
  f.type = Type::kChars;
  f.text = text;
  auto r = Endpoint::instance().call(std::uint64_t(pid), f, Wait::up_to(platform::gui::kDriverLimitMs));
  return r && r->a;
}

bool hold_key(int pid, unsigned vk, bool down) {
  Frame f;
  f.type = Type::kHoldKey;
  f.a = vk;
  f.b = down ? 1 : 0;
  auto r = Endpoint::instance().call(std::uint64_t(pid), f);
  return r && r->a;
}

bool pointer(int pid, Pointer what, int x, int y) {
  Frame f;
  f.type = Type::kPointer;
  f.a = std::uint64_t(what);
  f.b = std::uint64_t(std::uint32_t(x));
  f.c = std::uint64_t(std::uint32_t(y));
  auto r = Endpoint::instance().call(std::uint64_t(pid), f);
  return r && r->a;
}

std::optional<std::string> describe_windows(int pid) {
  Frame f;
  f.type = Type::kDescribe;
  auto r = Endpoint::instance().call(std::uint64_t(pid), f, Wait::up_to(platform::gui::kDriverLimitMs));
  if (!r) return std::nullopt;
  return r->bytes;
}

bool save_png(int pid, HWND window, const std::string& path) {
  Frame f;
  f.type = Type::kCapture;
  f.a = window ? platform::gui::id_of(window) : 0;
  f.text = platform::utf16FromUtf8(path);
  auto r = Endpoint::instance().call(std::uint64_t(pid), f, Wait::up_to(platform::gui::kDriverLimitMs));
  return r && r->a;
}

}  // namespace platform::driver::remote
