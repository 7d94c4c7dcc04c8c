/*
 * Checks the exchange between the home screen and a media player plug-in. Commands go out as
 * messages posted to the plug-in's window, which the source looks up and remembers; records come
 * back as WM_COPYDATA sent to the manager's window, are checked, and are passed to every sink.
 * Elapsed time takes another way in: a registry value is watched, and the source makes a record
 * from it for the sinks that asked. A small window plays the plug-in, and tests create it before
 * or after the manager starts to cover both orders.
 */
#include "home/host/events/player_source.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "include/home/ref_counted_object.h"
#include "include/media/media_records.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace home {
namespace {

using media::MediaCommand;
using media::MediaRecordKind;
using platform::S_OK;

struct Delivery {
  std::uint32_t size = 0;
  MediaRecordKind kind = MediaRecordKind::MEDIA_REC_ATTACH;
  // A copy of the text, since the record holds just a pointer to it and is examined after the call
  // has ended.
  std::u16string elapsed;
};

class RecordingPlayerSink final : public RefCountedObject<IPlayerSink> {
 public:
  platform::HRESULT OnPlayerEvent(std::uint32_t size, const void* record) override {
    media::MediaRecordHeader header;
    // The record comes as untyped bytes. The header is copied out first, and its kind decides
    // whether the larger elapsed record may be read.
    std::memcpy(&header, record, sizeof(header));
    Delivery delivery{size, header.kind, {}};
    if (header.kind == MediaRecordKind::MEDIA_REC_ELAPSED) {
      media::MediaElapsedRecord elapsed;
      std::memcpy(&elapsed, record, sizeof(elapsed));
      delivery.elapsed = elapsed.text;
    }
    deliveries.push_back(delivery);
    return platform::E_FAIL;  // ignored: the next sink still gets the record
  }
  std::vector<Delivery> deliveries;
};

struct Command {
  platform::UINT message = 0;
  platform::WPARAM wparam = 0;
  platform::LPARAM lparam = 0;
  friend bool operator==(const Command&, const Command&) = default;
};

// Stands in for the player plug-in's command window and records what is posted to it.
class CommandWindow {
 public:
  CommandWindow() {
    platform::WNDCLASS window_class;
    window_class.lpfnWndProc = &Procedure;
    window_class.lpszClassName = media::kCommandWindowClass;
    static_cast<void>(platform::RegisterClass(window_class));
    // The source is never given this window's handle; the class name and title shared with the
    // plug-in are what it can be found by.
    window_ = platform::CreateWindowEx(0, media::kCommandWindowClass, media::kCommandWindowTitle, 0, 0, 0, 1, 1,
                                       platform::HWND(), platform::HINSTANCE(), nullptr);
    // Set after creation, so messages sent while the window is being created find no pointer and
    // are not recorded. Posted commands arrive later, during a pump.
    platform::SetWindowLongPtr(window_, platform::GWL_USERDATA, reinterpret_cast<platform::LONG_PTR>(this));
  }
  ~CommandWindow() {
    platform::DestroyWindow(window_);
    platform::UnregisterClass(media::kCommandWindowClass, platform::HINSTANCE());
  }
  CommandWindow(const CommandWindow&) = delete;
  CommandWindow& operator=(const CommandWindow&) = delete;

  std::vector<Command> commands;

 private:
  static platform::LRESULT Procedure(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                     platform::LPARAM lparam) {
    auto* self = reinterpret_cast<CommandWindow*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
    // Both ends of the command range count; other window messages are left out of the record.
    if (self && message >= media::kFirstMediaCommand && message <= media::kLastMediaCommand) {
      self->commands.push_back({message, wparam, lparam});
    }
    return platform::DefWindowProc(window, message, wparam, lparam);
  }
  platform::HWND window_;
};

constexpr platform::UINT kRegister = static_cast<platform::UINT>(MediaCommand::MEDIA_CMD_REGISTER);
constexpr platform::UINT kRefresh = static_cast<platform::UINT>(MediaCommand::MEDIA_CMD_REFRESH);

class PlayerSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::CloseRegistryStore();
    platform::SelectManualClock();
  }
  void TearDown() override {
    // SetUp leaves the manager empty and tests create it when they need it, so there may be none
    // here, and one test has already dropped its own.
    if (manager_) {
      manager_->Shutdown();
    }
    manager_.Reset();
    platform::CloseRegistryStore();
  }

  void Start() {
    manager_ = CEventManager::New();
    // A player source exists just when the manager is created with this option; the default leaves
    // it out.
    ASSERT_EQ(manager_->Create(platform::HWND(), MediaPlayerUse::kWith), S_OK);
    ASSERT_EQ(manager_->QueryInterface(platform::IidOf<IPlayerSource>(), source_.PutVoid()), S_OK);
    ASSERT_EQ(source_->AddSink(sink_.Get()), kSinkAdded);
    // The registration is posted during the start and not sent, so it reaches a plug-in window in
    // this pump.
    Pump();
  }
  static void Pump() { platform::AdvanceClock(0); }

  platform::LPARAM EventWindowWord() const { return static_cast<platform::LPARAM>(manager_->Window().Id()); }

  void Send(const void* record, std::uint32_t size, platform::ULONG_PTR id = media::MEDIA_PLAYER_COPYDATA_ID) {
    platform::COPYDATASTRUCT copy;
    copy.dwData = id;
    copy.cbData = size;
    copy.lpData = record;
    // SendMessage returns after the window has handled the message, so the copy structure and the
    // record may live on the caller's stack, and the sinks have been called by then.
    platform::SendMessage(manager_->Window(), platform::WM_COPYDATA, 0, reinterpret_cast<platform::LPARAM>(&copy));
  }
  void SendHeader(MediaRecordKind kind) {
    // The header states the record's own size, which has to agree with the size in the copy
    // structure.
    const media::MediaRecordHeader header{sizeof(header), kind};
    Send(&header, sizeof(header));
  }
  static void SetElapsed(platform::DWORD milliseconds) {
    ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, media::kPlayerStateKey, media::kElapsedValue,
                                         milliseconds),
              S_OK);
    // The watch calls back through a message, so the new value takes effect in this pump.
    Pump();
  }

  platform::RefPtr<CEventManager> manager_;
  platform::RefPtr<IPlayerSource> source_;
  platform::RefPtr<RecordingPlayerSink> sink_ = platform::MakeRef<RecordingPlayerSink>();
};

TEST_F(PlayerSourceTest, RegistersWithThePlugInAtStartAndAfterEveryAttach) {
  CommandWindow plugin;
  Start();
  // Exactly one command: the register message with the id of the event window, which tells the
  // plug-in where to send its records.
  ASSERT_EQ(plugin.commands, (std::vector<Command>{{kRegister, 1, EventWindowWord()}}));

  SendHeader(MediaRecordKind::MEDIA_REC_ATTACH);
  Pump();
  EXPECT_EQ(plugin.commands.back(), (Command{kRegister, 1, EventWindowWord()}));
  ASSERT_EQ(sink_->deliveries.size(), 1u) << "the attach still reaches the sinks";
  EXPECT_EQ(sink_->deliveries[0].kind, MediaRecordKind::MEDIA_REC_ATTACH);

  // Any kind of registration goes as the home screen's.
  EXPECT_EQ(source_->SendCommand(kRegister, 2, 0), S_OK);
  Pump();
  // The 2 was replaced by 1 on the way, while the last parameter went through as it was given.
  EXPECT_EQ(plugin.commands.back(), (Command{kRegister, 1, 0}));

  manager_->Shutdown();
  Pump();
  EXPECT_EQ(plugin.commands.back(), (Command{kRegister, 1, 0})) << "shutdown withdraws the event window";

  // A sink may hold the source beyond the manager's life.
  manager_.Reset();
  platform::RefPtr<IPlayerSource> again;
  // The manager that used to answer this is gone. The source, kept alive by the test's reference,
  // has to refuse and not reach for it.
  EXPECT_EQ(source_->QueryInterface(platform::IidOf<IPlayerSource>(), again.PutVoid()), platform::E_NOINTERFACE);
  EXPECT_EQ(source_->StartElapsedWatch(sink_.Get()), platform::E_INVALIDARG) << "shutdown let the sinks go";
}

TEST_F(PlayerSourceTest, CommandsFailWithoutThePlugInAndFindItAgainAfterADetach) {
  Start();
  // With no plug-in window to be found, the Win32 error comes back wrapped in an HRESULT.
  EXPECT_EQ(source_->SendCommand(kRefresh, 0, 0), platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));

  auto first = std::make_unique<CommandWindow>();
  // The earlier failure is not remembered: the window is looked up again and found.
  EXPECT_EQ(source_->SendCommand(kRefresh, 0, 0), S_OK);
  Pump();
  EXPECT_EQ(first->commands.size(), 1u);

  // A player started again has a new command window; the detach of the old one drops the cached one.
  first.reset();
  SendHeader(MediaRecordKind::MEDIA_REC_DETACH);
  CommandWindow second;
  EXPECT_EQ(source_->SendCommand(kRefresh, 0, 0), S_OK);
  Pump();
  // Just the refresh: a detach drops the remembered window but, unlike an attach, does not
  // register the event window again.
  EXPECT_EQ(second.commands, (std::vector<Command>{{kRefresh, 0, 0}}));
}

TEST_F(PlayerSourceTest, OnlyWellFormedRecordsFromThePlayerReachTheSinks) {
  Start();
  const auto second = platform::MakeRef<RecordingPlayerSink>();
  ASSERT_EQ(source_->AddSink(second.Get()), kSinkAdded);
  // The same sink can't be added twice, so no record reaches it twice.
  EXPECT_EQ(source_->AddSink(second.Get()), platform::E_INVALIDARG);

  media::MediaStateRecord state;
  state.header = {sizeof(state), MediaRecordKind::MEDIA_REC_STATE};
  Send(&state, sizeof(state));
  Send(&state, sizeof(state), media::MEDIA_PLAYER_LOCKSCREEN_COPYDATA_ID);  // meant for a lock screen
  // The header still states the full size, so one byte less in the copy structure is enough to
  // have the record refused.
  Send(&state, sizeof(state) - 1);                                          // sizes disagree
  Send(&state, 4);                                                          // no header
  Send(nullptr, sizeof(state));
  // An elapsed record holds a pointer into the home screen: from outside it is junk.
  media::MediaElapsedRecord elapsed;
  elapsed.header = {sizeof(elapsed), MediaRecordKind::MEDIA_REC_ELAPSED};
  elapsed.text = reinterpret_cast<const char16_t*>(0x10);
  Send(&elapsed, sizeof(elapsed));

  // Calls the concrete class directly to see the result codes, which the window route in Send does
  // not give back.
  auto* source = static_cast<CPlayerSource*>(source_.Get());
  EXPECT_EQ(source->OnPlayerRecord(sizeof(elapsed), &elapsed), platform::E_INVALIDARG);
  EXPECT_EQ(source->OnPlayerRecord(sizeof(state), nullptr), platform::E_POINTER);

  for (const auto& sink : {sink_, second}) {
    // Of the six records sent above, one got through. It reached both sinks even though each of
    // them answers with E_FAIL.
    ASSERT_EQ(sink->deliveries.size(), 1u);
    EXPECT_EQ(sink->deliveries[0].kind, MediaRecordKind::MEDIA_REC_STATE);
    EXPECT_EQ(sink->deliveries[0].size, sizeof(state));
  }
  EXPECT_EQ(source_->RemoveSink(second.Get()), S_OK);
  EXPECT_EQ(source_->RemoveSink(second.Get()), platform::E_INVALIDARG);
}

TEST_F(PlayerSourceTest, ElapsedTimeGoesOutOncePerWholeSecondWhileWatched) {
  Start();
  const auto stranger = platform::MakeRef<RecordingPlayerSink>();
  // A watch can be started by a sink that has been added, and by no other.
  EXPECT_EQ(source_->StartElapsedWatch(stranger.Get()), platform::E_INVALIDARG);
  ASSERT_EQ(source_->StartElapsedWatch(sink_.Get()), S_OK);
  ASSERT_EQ(source_->StartElapsedWatch(sink_.Get()), S_OK);

  // Milliseconds are cut down to whole seconds and compared with the last value: 900 gives 0 and
  // is no change, 61500 gives 61 and goes out as 1:01, 61900 is still 61, and 62000 gives 62 and
  // goes out as 1:02.
  SetElapsed(900);  // 0 s, as before
  SetElapsed(61500);
  SetElapsed(61900);
  SetElapsed(62000);
  ASSERT_EQ(sink_->deliveries.size(), 2u);
  EXPECT_EQ(sink_->deliveries[0].kind, MediaRecordKind::MEDIA_REC_ELAPSED);
  EXPECT_EQ(sink_->deliveries[0].size, sizeof(media::MediaElapsedRecord));
  EXPECT_EQ(sink_->deliveries[0].elapsed, u"1:01");
  EXPECT_EQ(sink_->deliveries[1].elapsed, u"1:02");

  // Two starts need two stops.
  EXPECT_EQ(source_->StopElapsedWatch(sink_.Get()), S_OK);
  SetElapsed(63000);
  // One of the two starts is still open, so the step to 63 seconds goes out; after the second
  // stop, 64 seconds does not.
  EXPECT_EQ(sink_->deliveries.size(), 3u);
  EXPECT_EQ(source_->StopElapsedWatch(sink_.Get()), S_OK);
  SetElapsed(64000);
  EXPECT_EQ(sink_->deliveries.size(), 3u);
  EXPECT_EQ(source_->StopElapsedWatch(sink_.Get()), S_OK) << "the count stays at 0";
}

TEST_F(PlayerSourceTest, OnlyTheHomeScreenProperHasAPlayerSource) {
  manager_ = CEventManager::New();
  // Created without the player option, so asking for the source fails and leaves the pointer null.
  ASSERT_EQ(manager_->Create(platform::HWND()), S_OK);
  platform::RefPtr<IPlayerSource> source;
  EXPECT_EQ(manager_->QueryInterface(platform::IidOf<IPlayerSource>(), source.PutVoid()), platform::E_NOINTERFACE);
  EXPECT_FALSE(source);

  media::MediaRecordHeader header{sizeof(header), MediaRecordKind::MEDIA_REC_ATTACH};
  Send(&header, sizeof(header));  // ignored, harmlessly
}

}  // namespace
}  // namespace home
