// Two processes sharing one window namespace: this test process serves it, and namespace_peer joins.

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "namespace_peer_commands.h"
#include "platform/base/last_error.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/control.h"
#include "platform/windowing/namespace_socket.h"
#include "platform/windowing/process_frames.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"

namespace platform::testing {
namespace {

// Measured on the steady clock, because the platform's own clock is manual in these tests and
// stands still while a wait goes on.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr mode_t kOpenFolder = 0755;
constexpr mode_t kPrivateFolder = 0700;

struct Delivered {
  UINT message = 0;
  WPARAM wparam = 0;
};

// What the home window received from the peer; only the test's main thread touches it.
std::vector<Delivered>& HomeLog() {
  static std::vector<Delivered> log;
  return log;
}

// Home answers kDouble through the return value and leaves no log entry. Messages it logs are not
// passed on to DefWindowProc.
LRESULT HomeProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kDouble) {
    return static_cast<LRESULT>(wparam * 2);
  }
  // The range is one wider than the shared commands at either end, so a neighbouring message that
  // slipped through the filter would be logged and noticed by
  // RefusesMessagesThatCouldCarryPointers.
  if (message == WM_USER || (message >= kFirstSharedCommand - 1 && message <= kLastSharedCommand + 1)) {
    HomeLog().push_back(Delivered{message, wparam});
    return 0;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

// A window crosses the process border as its id, a plain number in lparam, so the peer can address
// its answers to home.
LPARAM FromWindow(HWND window) {
  return static_cast<LPARAM>(window.Id());
}

// Keeps arrival order and duplicates, so comparing the result with a list checks order, loss and
// repetition at once.
std::vector<WPARAM> Values(UINT message) {
  std::vector<WPARAM> values;
  for (const Delivered& delivered : HomeLog()) {
    if (delivered.message == message) {
      values.push_back(delivered.wparam);
    }
  }
  return values;
}

class WindowNamespaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectManualClock();
    // mkdtemp replaces the X characters in place, so it needs a writable string. It creates the
    // folder with mode 0700, which the socket functions insist on.
    std::string pattern = (std::filesystem::temp_directory_path() / "atrium-namespace-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    socket_ = folder_ + "/windows";
    // The socket has to be served before StartPeer, since the peer is given this path and joins
    // through it.
    ASSERT_TRUE(ServeWindowNamespace(socket_));
    // The static makes the registration happen once per process. A second one under the same name
    // would return 0 and fail the setup of each later test.
    static const ATOM atom = RegisterClass(WNDCLASS{0, &HomeProcedure, HINSTANCE{}, kHomeClass});
    ASSERT_NE(atom, 0);
    home_ = CreateWindowEx(0, kHomeClass, u"home", 0, 0, 0, 0, 0, HWND{}, HINSTANCE{}, nullptr);
    // The log outlives the fixture, so what an earlier test received is dropped before the new
    // peer can add to it.
    HomeLog().clear();
    StartPeer();
  }

  void TearDown() override {
    // The peer goes first, while home still belongs to the namespace: StopPeer pumps until the
    // peer's window has disappeared from it.
    StopPeer();
    DestroyWindow(home_);
    LeaveWindowNamespace();
    std::filesystem::remove_all(folder_);
  }

  pid_t Spawn() const {
    pid_t pid = 0;
    std::array<char*, 3> arguments{const_cast<char*>(ATRIUM_NAMESPACE_PEER), const_cast<char*>(socket_.c_str()),
                                   nullptr};
    // A fatal ASSERT can only be used in a function returning void, so this one records the
    // failure and returns the pid regardless. The argument list ends with a null pointer, as
    // posix_spawn requires.
    EXPECT_EQ(posix_spawn(&pid, ATRIUM_NAMESPACE_PEER, nullptr, nullptr, arguments.data(), environ), 0);
    return pid;
  }

  void StartPeer() {
    peer_pid_ = Spawn();
    // The condition assigns as it tests: peer_ takes the result of each lookup, and the wait ends
    // with the first handle that is not null.
    ASSERT_TRUE(PumpUntil([this] { return static_cast<bool>(peer_ = FindWindow(kPeerClass, u"")); }));
  }

  // Also waits for the peer's windows to go, so that a peer started next is not taken for it.
  void StopPeer() {
    // The guard lets TearDown follow a test that already stopped its peer. It also matters because
    // kill with pid 0 would signal the test's own process group.
    if (peer_pid_ > 0) {
      kill(peer_pid_, SIGKILL);
      waitpid(peer_pid_, nullptr, 0);
      peer_pid_ = 0;
      EXPECT_TRUE(PumpUntil([] { return !FindWindow(kPeerClass, u""); }));
    }
  }

  // Dispatches home's messages until `done` holds; the other process runs on its own, so this is the
  // one place that waits on the host's time, bounded.
  static bool PumpUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before anything is dispatched, so one that already holds returns at
    // once. The time limit is looked at only between rounds and does not interrupt a handler.
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) {
        return false;
      }
      DispatchReadyMessages();
      std::this_thread::yield();
    }
    return true;
  }

  std::string folder_;
  std::string socket_;
  HWND home_;
  HWND peer_;
  // Zero means that there is no peer left to kill or reap; whoever reaps the peer has to reset it.
  pid_t peer_pid_ = 0;
};

TEST_F(WindowNamespaceTest, FindsTheOtherProcessWindowsAndKeepsPostsInOrder) {
  EXPECT_EQ(FindWindow(kPeerClass, u"peer"), peer_);
  EXPECT_TRUE(IsWindow(peer_));
  std::array<char16_t, 32> name{};
  // The returned length leaves out the terminator. The zeroed buffer is longer than the name, so
  // reading it back through name.data() stops at the right place.
  EXPECT_EQ(GetClassName(peer_, name), static_cast<int>(kPeerClass.size()));
  EXPECT_EQ(std::u16string_view(name.data()), kPeerClass);
  // The top byte of an id is the number of the process that made the window, so it has to differ
  // between the two.
  EXPECT_NE(peer_.Id() >> 24, home_.Id() >> 24);

  constexpr WPARAM kPosts = 300;
  std::vector<WPARAM> expected;
  for (WPARAM n = 0; n < kPosts; ++n) {
    // No messages are dispatched between the posts, so home logs the echoes only in PumpUntil.
    // They must then read 0 to 299 in exactly that order.
    ASSERT_TRUE(PostMessage(peer_, kEcho, n, FromWindow(home_)));
    expected.push_back(n);
  }
  ASSERT_TRUE(PumpUntil([] { return Values(kEchoed).size() == kPosts; }));
  EXPECT_EQ(Values(kEchoed), expected);
}

TEST_F(WindowNamespaceTest, BothProcessesWalkOneWindowTree) {
  // Children made before the peer joined and after it: each process walks them front to back.
  StopPeer();
  const auto child = [this](std::u16string_view title) {
    return CreateWindowEx(0, kHomeClass, title, WS_CHILD, 0, 0, 0, 0, home_, HINSTANCE{}, nullptr);
  };
  const HWND back = child(u"back");
  const HWND middle = child(u"middle");
  StartPeer();
  const HWND front = child(u"front");
  // A new child goes in front of its siblings, so the order is the reverse of creation. The null
  // handle at index 3 checks that the peer's walk ends after the last child.
  const std::vector<HWND> expected = {front, middle, back, HWND{}};
  for (WPARAM n = 0; n < expected.size(); ++n) {
    EXPECT_EQ(SendMessage(peer_, kChildAt, n, FromWindow(home_)), static_cast<LRESULT>(expected[n].Id())) << n;
  }
  // A window's end reaches the peer before a later send does.
  DestroyWindow(middle);
  // With middle gone, back moves up from index 2 to index 1.
  EXPECT_EQ(SendMessage(peer_, kChildAt, 1, FromWindow(home_)), static_cast<LRESULT>(back.Id()));

  // Here the peer's top-level window lies behind this process's.
  std::vector<HWND> top_level;
  for (HWND window = GetWindow(home_, GW_HWNDFIRST); window; window = GetWindow(window, GW_HWNDNEXT)) {
    top_level.push_back(window);
  }
  ASSERT_FALSE(top_level.empty());
  EXPECT_EQ(top_level.back(), peer_);
  // Merging the windows of two processes must neither drop home nor list it twice.
  EXPECT_EQ(std::count(top_level.begin(), top_level.end(), home_), 1);
  EXPECT_EQ(GetWindow(peer_, GW_HWNDFIRST), top_level.front());
  EXPECT_EQ(GetWindow(peer_, GW_CHILD), HWND{});
  DestroyWindow(front);
  DestroyWindow(back);
}

TEST_F(WindowNamespaceTest, CopyDataArrivesAsTheReceiversOwnCopy) {
  struct Case {
    ULONG_PTR tag;
    std::vector<unsigned char> bytes;
  };
  // The first case adds up to 7 + 1 + 2 + 3 + 250 = 263, so the answer must be 263 *
  // kCopySumFactor + 4. The second has no bytes and a null pointer, and the third carries 64 KiB.
  const Case cases[] = {{7, {1, 2, 3, 250}}, {5, {}}, {0, std::vector<unsigned char>(std::size_t{64} * 1024, 1)}};
  for (const Case& c : cases) {
    LRESULT sum = static_cast<LRESULT>(c.tag);
    for (const unsigned char byte : c.bytes) {
      sum += byte;
    }
    const COPYDATASTRUCT copy{c.tag, static_cast<DWORD>(c.bytes.size()), c.bytes.empty() ? nullptr : c.bytes.data()};
    // The pointer in lparam means something in this process only. The sum can come out right only
    // if the bytes themselves were carried over to the peer.
    EXPECT_EQ(SendMessage(peer_, WM_COPYDATA, home_.Id(), reinterpret_cast<LPARAM>(&copy)),
              sum * kCopySumFactor + static_cast<LRESULT>(c.bytes.size()))
        << c.bytes.size();
  }
}

TEST_F(WindowNamespaceTest, BlockedSenderServesTheSendsMadeToIt) {
  // The expected 43 is 21 * 2 + 1, where the doubling is home's answer to kDouble, given while
  // home's own thread waits in this send. With 0 the answer is 1, which still differs from the 0
  // of a failed send.
  EXPECT_EQ(SendMessage(peer_, kNest, 21, FromWindow(home_)), 43);
  EXPECT_EQ(SendMessage(peer_, kNest, 0, FromWindow(home_)), 1);
}

TEST_F(WindowNamespaceTest, RefusesMessagesThatCouldCarryPointers) {
  struct Case {
    UINT message;
    LPARAM lparam;
    DWORD error;
  };
  // The neighbours just below and just above the shared commands test both edges of the range.
  // WM_COPYDATA may be sent, but without a COPYDATASTRUCT it fails for its parameter and not for
  // its number.
  const Case sends[] = {{WM_USER, 0, ERROR_ACCESS_DENIED},
                        {WM_PAINT, 0, ERROR_ACCESS_DENIED},
                        {kFirstSharedCommand - 1, 0, ERROR_ACCESS_DENIED},
                        {kLastSharedCommand + 1, 0, ERROR_ACCESS_DENIED},
                        {WM_COPYDATA, 0, ERROR_INVALID_PARAMETER}};
  for (const Case& c : sends) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(SendMessage(peer_, c.message, 0, c.lparam), 0) << c.message;
    EXPECT_EQ(GetLastError(), c.error) << c.message;
    EXPECT_FALSE(PostMessage(peer_, c.message, 0, 0)) << c.message;
  }

  // A peer that writes its own frames gets nothing but the shared commands through to home.
  const int raw = ConnectToNamespaceSocket(socket_);
  ASSERT_GE(raw, 0);
  // Nor does it take over the other peer's window or move the shared clock.
  const DWORD ticks = GetTickCount();
  // This frame claims the id of the real peer's window under another class name. If it were
  // accepted, the class name read back at the end would have changed.
  Frame impostor;
  impostor.kind = FrameKind::kWindowAdded;
  impostor.window = peer_.Id();
  impostor.class_name = u"Impostor";
  Frame clock;
  clock.kind = FrameKind::kClock;
  clock.clock = ClockState{true, ticks + 100000ULL, 0, 0, 0};
  for (const Frame& frame : {impostor, clock}) {
    const std::vector<std::byte> bytes = EncodeFrame(frame);
    ASSERT_EQ(write(raw, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Three messages, each as a send and as a post, make six frames, of which only the two kEchoed
  // ones may arrive. They are written last, so once they are in the log, the four refused ones
  // before them on the same connection have been passed over.
  for (const UINT message : {WM_USER, kLastSharedCommand + 1, kEchoed}) {
    for (const FrameKind kind : {FrameKind::kSend, FrameKind::kPost}) {
      Frame frame;
      frame.kind = kind;
      frame.window = home_.Id();
      frame.message = message;
      frame.wparam = 9;
      const std::vector<std::byte> bytes = EncodeFrame(frame);
      ASSERT_EQ(write(raw, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
  }
  ASSERT_TRUE(PumpUntil([] { return Values(kEchoed).size() == 2; }));
  close(raw);
  for (const Delivered& delivered : HomeLog()) {
    EXPECT_EQ(delivered.message, kEchoed);
  }
  EXPECT_FALSE(FindWindow(u"Impostor", u""));
  std::array<char16_t, 32> name{};
  GetClassName(peer_, name);
  EXPECT_EQ(std::u16string_view(name.data()), kPeerClass);
  // The manual clock moves only when it is advanced, so an exact comparison is possible; the
  // forged frame asked for 100000 ticks more.
  EXPECT_EQ(GetTickCount(), ticks);
}

std::size_t CountOpenFiles() {
  // Listing the folder opens a descriptor of its own, which is counted too. It is the same in both
  // counts, so only the difference between two calls means something.
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(WindowNamespaceTest, DeadProcessTakesItsWindowsAndAnswersItsSends) {
  const std::size_t files = CountOpenFiles();
  LRESULT result = -1;
  DWORD error = 0;
  // The send blocks until the peer is gone, so it runs on its own thread while this one pumps and
  // kills. The last error is read on the thread that made the call, and both results are read here
  // only after the join.
  std::thread sender([&] {
    result = SendMessage(peer_, kHang, 0, FromWindow(home_));
    error = GetLastError();
  });
  // Waiting for kHanging makes sure that the peer is already inside the send when it is killed, so
  // this tests an interrupted send and not one that never arrived.
  ASSERT_TRUE(PumpUntil([] { return !Values(kHanging).empty(); }));
  StopPeer();
  sender.join();
  EXPECT_EQ(result, 0);
  // Any other error shows that the peer's death ended the wait, not the reply limit running out.
  EXPECT_NE(error, static_cast<DWORD>(ERROR_TIMEOUT));

  ASSERT_TRUE(PumpUntil([this] { return !IsWindow(peer_); }));
  EXPECT_EQ(CountOpenFiles(), files - 1) << "the dead peer's socket is closed";
  EXPECT_FALSE(FindWindow(kPeerClass, u""));
  EXPECT_EQ(SendMessage(peer_, kNest, 1, FromWindow(home_)), 0);
  EXPECT_FALSE(PostMessage(peer_, kEcho, 1, FromWindow(home_)));

  const HWND dead = peer_;
  StartPeer();
  EXPECT_NE(peer_, dead);
  // The new peer answers 2 * 2 + 1 = 5, so the namespace still works after a death.
  EXPECT_EQ(SendMessage(peer_, kNest, 2, FromWindow(home_)), 5);
}

TEST_F(WindowNamespaceTest, StoppedProcessNeverBlocksTheSender) {
  // A stop reaches a process's threads one by one, and a busy machine may run them a while first; only
  // the wait reports it complete.
  kill(peer_pid_, SIGSTOP);
  int status = 0;
  ASSERT_EQ(waitpid(peer_pid_, &status, WUNTRACED), peer_pid_);
  ASSERT_TRUE(WIFSTOPPED(status));
  const auto start = std::chrono::steady_clock::now();
  // A running peer would answer 3 here; the 0 comes with ERROR_TIMEOUT once the reply limit has
  // passed.
  EXPECT_EQ(SendMessage(peer_, kNest, 1, FromWindow(home_)), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kCrossProcessReplyLimit + 2000));
  // A sender that names its own limit waits that long instead.
  constexpr DWORD kShortLimit = 100;
  LRESULT answer = -1;
  const auto short_start = std::chrono::steady_clock::now();
  // The bound below is the default limit, far above the 100 ms asked for, so a call that ignored
  // its own limit would fail it.
  EXPECT_FALSE(SendMessageTimeout(peer_, kNest, 1, FromWindow(home_), kShortLimit, &answer));
  EXPECT_LT(std::chrono::steady_clock::now() - short_start, std::chrono::milliseconds(kCrossProcessReplyLimit));
  // A post does not wait for the receiver, so it succeeds while the peer is stopped. Its echo is
  // collected at the end of the test.
  EXPECT_TRUE(PostMessage(peer_, kEcho, 4, FromWindow(home_)));
  kill(peer_pid_, SIGCONT);
  // The expected 3 * 2 + 1 = 7 also shows that a late answer to one of the abandoned sends, which
  // would be 3, is not taken for the answer to this one.
  EXPECT_EQ(SendMessage(peer_, kNest, 3, FromWindow(home_)), 7);
  ASSERT_TRUE(SendMessageTimeout(peer_, kNest, 3, FromWindow(home_), kCrossProcessReplyLimit * 5, &answer));
  EXPECT_EQ(answer, 7);
  ASSERT_TRUE(PumpUntil([] { return Values(kEchoed) == std::vector<WPARAM>{4}; }));
}

TEST_F(WindowNamespaceTest, TheOtherProcessFollowsTheManualClock) {
  ASSERT_TRUE(PostMessage(peer_, kStartTicks, 0, 0));
  // Advancing by 0 lets pending work run without moving the time, so the post that starts the
  // peer's ticks is handled before the first step of 250.
  ASSERT_TRUE(AdvanceClock(0));
  std::vector<WPARAM> expected;
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(AdvanceClock(250));
    expected.push_back(GetTickCount());
    // Each advance returns once the other process has run its timer and home has the post.
    EXPECT_EQ(Values(kTicked), expected);
  }
}

DWORD HomeRead(std::u16string_view name) {
  DWORD value = 0;
  // A value that cannot be read comes back as 0xFFFFFFFF, so that number cannot be told from an
  // absent value and must not be stored by a test that uses this function.
  return Succeeded(RegistryGetDWORD(HKEY_CURRENT_USER, kSharedKey, name, &value)) ? value : DWORD{0xFFFFFFFF};
}

// Each process's handle ids carry its number in their top byte. Were numbers never given back, the 128th
// peer of a run (the fixture's, these, and the last) would hold handles equal to the registry's predefined
// keys and read nothing that the home screen wrote.
TEST_F(WindowNamespaceTest, PeersThatLeftGiveTheirNumbersBack) {
  // The fixture's peer, these 126 and the one started after the loop make 128.
  constexpr int kPeers = 126;
  constexpr DWORD kLastValue = 17;
  for (int peer = 0; peer < kPeers; ++peer) {
    StopPeer();
    StartPeer();
  }
  StopPeer();
  // Written while no peer runs, so the last one can learn the value only from what it receives on
  // joining; it reports what it read through kJoinedValue.
  ASSERT_TRUE(Succeeded(RegistrySetDWORD(HKEY_CURRENT_USER, kSharedKey, kHomeValue, kLastValue)));
  StartPeer();
  ASSERT_TRUE(PumpUntil([] { return HomeRead(kJoinedValue) == kLastValue; }));
}

TEST_F(WindowNamespaceTest, APeerThatLeavesRightAfterAnsweringStillDeliversTheAnswer) {
  // The answer is queued for the link when the peer's window returns; the peer then leaves at once.
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    // With no bytes to add, the expected answer is the tag times kCopySumFactor.
    const COPYDATASTRUCT leave{kAnswerAndLeave, 0, nullptr};
    EXPECT_EQ(SendMessage(peer_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&leave)),
              static_cast<LRESULT>(kAnswerAndLeave) * kCopySumFactor)
        << round;
    int status = 0;
    ASSERT_EQ(waitpid(peer_pid_, &status, 0), peer_pid_);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The peer was reaped just above, so its pid may be reused. Resetting the field keeps StopPeer
    // from killing or waiting for it.
    peer_pid_ = 0;
    // StartPeer takes the first window of the peer's class it finds, so the old one must be gone
    // before the next round starts.
    ASSERT_TRUE(PumpUntil([] { return !FindWindow(kPeerClass, u""); }));
    StartPeer();
  }
}

TEST_F(WindowNamespaceTest, BothProcessesShareTheRegistry) {
  // Written before the peer joined: its join returns with the whole registry and every window.
  StopPeer();
  ASSERT_TRUE(Succeeded(RegistrySetDWORD(HKEY_CURRENT_USER, kSharedKey, kHomeValue, 11)));
  StartPeer();
  ASSERT_TRUE(PumpUntil([] { return HomeRead(kJoinedValue) != 0xFFFFFFFF; }));
  EXPECT_EQ(HomeRead(kJoinedValue), 11u);
  EXPECT_EQ(SendMessage(peer_, kReadValue, 0, 0), 11);
  ASSERT_TRUE(Succeeded(RegistrySetDWORD(HKEY_CURRENT_USER, kSharedKey, kHomeValue, 12)));
  // Nothing is pumped between the write and this send, so the new value has to reach the peer
  // ahead of the message that asks for it.
  EXPECT_EQ(SendMessage(peer_, kReadValue, 0, 0), 12);

  ASSERT_TRUE(PostMessage(peer_, kWriteValue, 62000, 0));
  // The peer's write arrives on its own time, after the post has returned, so home has to wait for
  // it.
  ASSERT_TRUE(PumpUntil([] { return HomeRead(kPeerValue) == 62000; }));

  ASSERT_TRUE(PostMessage(peer_, kDeleteKey, 0, 0));
  ASSERT_TRUE(PumpUntil([] { return HomeRead(kHomeValue) == 0xFFFFFFFF; }));
  EXPECT_EQ(SendMessage(peer_, kReadValue, 0, 0), -1);
}

TEST_F(WindowNamespaceTest, OnlyTheSameUserReachesTheSocket) {
  struct stat status{};
  ASSERT_EQ(stat(folder_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, kPrivateFolder);

  const std::string made = folder_ + "/made/windows";
  // The folder "made" does not exist yet: listening creates it, and must do so with access for the
  // owner alone.
  const int listener = ListenOnNamespaceSocket(made);
  ASSERT_GE(listener, 0);
  close(listener);
  ASSERT_EQ(stat((folder_ + "/made").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, kPrivateFolder);

  // Opening the folder to others is enough for both connecting and listening to be refused, even
  // though the user is the same.
  ASSERT_EQ(chmod(folder_.c_str(), kOpenFolder), 0);
  EXPECT_LT(ConnectToNamespaceSocket(socket_), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_LT(ListenOnNamespaceSocket(folder_ + "/open"), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // This pid is kept out of peer_pid_, as the process has to end by itself with a failure status
  // and is reaped right here.
  const pid_t refused = Spawn();
  int exit_status = 0;
  ASSERT_EQ(waitpid(refused, &exit_status, 0), refused);
  EXPECT_TRUE(WIFEXITED(exit_status) && WEXITSTATUS(exit_status) != 0);
  ASSERT_EQ(chmod(folder_.c_str(), kPrivateFolder), 0);
}

}  // namespace
}  // namespace platform::testing
