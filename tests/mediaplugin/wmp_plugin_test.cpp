#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/modules/module.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "tests/mediaplugin/plugin_fixture.h"

namespace mediaplugin::testing {
namespace {

using media::MediaCommand;
using media::MediaPlayState;
using media::MediaRecordKind;
using platform::S_FALSE;
using platform::S_OK;
using Kinds = std::vector<MediaRecordKind>;

constexpr std::uint32_t kArtPixelBytes = 16;  // 2 x 2 at 32 bits
constexpr std::uint32_t kStateWithArt = sizeof(media::MediaStateRecord) + media::kAlbumArtOverhead + kArtPixelBytes;
constexpr std::uint32_t kItemWithArt = sizeof(media::MediaItemRecord) + media::kAlbumArtOverhead + kArtPixelBytes;

std::u16string Text(const char16_t* field) {
  return field;
}

// Checks the art block at `offset` of `record` against the art of track `track`.
void ExpectArt(const ReceivedRecord& record, std::size_t offset, int track) {
  ASSERT_EQ(record.bytes.size(), offset + media::kAlbumArtOverhead + kArtPixelBytes);
  media::AlbumArtBlockHead head;
  std::memcpy(&head, record.bytes.data() + offset, sizeof(head));
  EXPECT_EQ(head.length, kArtPixelBytes + media::kAlbumArtOverhead);
  EXPECT_EQ(head.description.dsBm.bmWidth, 2);
  EXPECT_EQ(head.description.dsBmih.biHeight, -2) << "rows top-down";
  EXPECT_EQ(head.description.dsBmih.biBitCount, 32);
  EXPECT_EQ(head.description.dsBmih.biSizeImage, kArtPixelBytes);
  EXPECT_EQ(head.description.dsBm.bmBits, 0u) << "no pointer crosses";
  EXPECT_EQ(head.description.dshSection, 0u);
  std::vector<std::uint32_t> pixels(4);
  std::memcpy(pixels.data(), record.bytes.data() + offset + sizeof(head), kArtPixelBytes);
  EXPECT_EQ(pixels, ArtPixels(track));
  std::uint32_t trailer = 1;
  std::memcpy(&trailer, record.bytes.data() + offset + sizeof(head) + kArtPixelBytes, sizeof(trailer));
  EXPECT_EQ(trailer, 0u);
}

class PluginTest : public PluginFixture {};

TEST_F(PluginTest, TheLibraryCountsItsObjectsAndRegistersItsClass) {
  EXPECT_EQ(can_unload_now_(), S_OK);
  EXPECT_EQ(platform::GetProcAddress(module_, u"DllUnregisterServer"), nullptr);
  int placeholder = 0;
  void* object = &placeholder;
  EXPECT_EQ(get_class_object_(media::kPluginClassId, platform::IidOf<media::IWMPEvents>(), &object),
            platform::E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(can_unload_now_(), S_OK);

  platform::RefPtr<platform::IClassFactory> factory = Factory();
  EXPECT_EQ(can_unload_now_(), S_FALSE);
  platform::RefPtr<media::IWMPPluginUI> plugin;
  EXPECT_EQ(factory->CreateInstance(factory.Get(), platform::IidOf<media::IWMPPluginUI>(), plugin.PutVoid()),
            platform::CLASS_E_NOAGGREGATION);
  EXPECT_FALSE(plugin);
  ASSERT_EQ(factory->CreateInstance(nullptr, platform::IidOf<media::IWMPPluginUI>(), plugin.PutVoid()), S_OK);
  EXPECT_EQ(factory->LockServer(true), S_OK);
  factory.Reset();
  plugin.Reset();
  EXPECT_EQ(can_unload_now_(), S_FALSE) << "locked";
  EXPECT_EQ(Factory()->LockServer(false), S_OK);
  EXPECT_EQ(can_unload_now_(), S_OK);

  ASSERT_EQ(register_server_(), S_OK);
  const std::u16string_view key = u"CLSID\\{437C0B25-C91F-4A04-8115-EEC0E205125F}";
  std::array<char16_t, 260> text{};
  ASSERT_EQ(platform::RegistryGetString(platform::HKEY_CLASSES_ROOT, key, {}, text), S_OK);
  EXPECT_EQ(Text(text.data()), u"Windows Media Player Plugin - Controlled by plaza");
  const std::u16string server = std::u16string(key) + u"\\InprocServer32";
  ASSERT_EQ(platform::RegistryGetString(platform::HKEY_CLASSES_ROOT, server, {}, text), S_OK);
  EXPECT_EQ(Text(text.data()), u"\\Windows\\plazawmpplugin.dll");
  ASSERT_EQ(platform::RegistryGetString(platform::HKEY_CLASSES_ROOT, server, u"ThreadingModel", text), S_OK);
  EXPECT_EQ(Text(text.data()), u"Free");
}

TEST_F(PluginTest, TheHomeScreenFoundAtStartGetsAttachAndStateWithArtOncePerItem) {
  player_->SetPlaylist(Tracks(3, true), 1);
  Load();
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_ATTACH, MediaRecordKind::MEDIA_REC_STATE}));
  for (const ReceivedRecord& record : home_->records) {
    EXPECT_EQ(record.id, media::MEDIA_PLAYER_COPYDATA_ID);
  }
  EXPECT_EQ(home_->records[0].bytes.size(), sizeof(media::MediaRecordHeader));
  const auto state = home_->records[1].As<media::MediaStateRecord>();
  EXPECT_EQ(home_->records[1].bytes.size(), sizeof(state)) << "no art before the player plays";
  EXPECT_EQ(state.play_state, MediaPlayState::MEDIA_STATE_NONE);
  EXPECT_EQ(Text(state.info.title), u"Track 1");
  EXPECT_EQ(Text(state.info.author), u"Artist 1");
  EXPECT_EQ(state.info.index, 1);
  EXPECT_EQ(state.info.has_art, 1u);
  EXPECT_EQ(state.info.duration_seconds, 181.0);
  EXPECT_EQ(state.playlist_count, 3);

  home_->Clear();
  player_->Report(media::PlayerState::kPlaying);
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_STATE}));
  const auto playing = home_->records[0].As<media::MediaStateRecord>();
  EXPECT_EQ(playing.header.size, kStateWithArt);
  EXPECT_EQ(playing.play_state, MediaPlayState::MEDIA_STATE_PLAYING);
  EXPECT_EQ(playing.current_index, 1);
  ExpectArt(home_->records[0], sizeof(media::MediaStateRecord), 1);

  home_->Clear();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REFRESH), S_OK);
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_STATE}));
  EXPECT_EQ(home_->records[0].bytes.size(), sizeof(media::MediaStateRecord)) << "the same item's art goes once";
}

TEST_F(PluginTest, ALockScreenTakesTheRecordsAndHandsThemBack) {
  LoadPlaying();
  home_->Clear();
  const auto lock = NewLockScreen();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REGISTER, 2, lock->Word()), S_OK);
  EXPECT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_DETACH}));
  ASSERT_EQ(lock->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_ATTACH, MediaRecordKind::MEDIA_REC_STATE}));
  EXPECT_EQ(lock->records[0].bytes.size(), sizeof(media::MediaRecordHeader));
  EXPECT_EQ(lock->records[0].As<media::MediaRecordHeader>().size, sizeof(media::MediaRecordHeader));
  EXPECT_EQ(lock->records[1].As<media::MediaStateRecord>().header.size, kStateWithArt);
  ExpectArt(lock->records[1], sizeof(media::MediaStateRecord), 1);  // a new target gets the art
  for (const ReceivedRecord& record : lock->records) {
    EXPECT_EQ(record.id, 0x8504u);
  }

  lock->Clear();
  Advance(500);
  ASSERT_EQ(lock->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_POSITION, MediaRecordKind::MEDIA_REC_POSITION}));
  for (const ReceivedRecord& record : lock->records) {
    EXPECT_EQ(record.id, 0x8504u);
    EXPECT_EQ(record.bytes.size(), 16u);
    EXPECT_EQ(record.As<media::MediaPositionRecord>().header.size, 16u);
  }

  // The home screen registers again on its attach; while the lock screen lives nothing moves.
  home_->Clear();
  lock->Clear();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REGISTER, 1, home_->Word()), S_OK);
  EXPECT_TRUE(home_->records.empty());
  EXPECT_TRUE(lock->records.empty());

  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REGISTER, 2, 0), S_OK);
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_ATTACH, MediaRecordKind::MEDIA_REC_STATE}));
  EXPECT_EQ(home_->records[1].bytes.size(), kStateWithArt);
  EXPECT_EQ(home_->records[1].id, media::MEDIA_PLAYER_COPYDATA_ID);
}

TEST_F(PluginTest, AHomeScreenStartedAgainGetsAttachAndStateAndTheSameWindowStaysSilent) {
  LoadPlaying();
  home_.reset();
  Receiver restarted(media::kHomeEventWindowClass, host_->Window());
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REGISTER, 1, restarted.Word()), S_OK);
  ASSERT_EQ(restarted.Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_ATTACH, MediaRecordKind::MEDIA_REC_STATE}));
  EXPECT_EQ(restarted.records[1].bytes.size(), kStateWithArt) << "state and cover come back";

  restarted.Clear();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REGISTER, 1, restarted.Word()), S_OK);
  EXPECT_TRUE(restarted.records.empty());
}

TEST_F(PluginTest, RegistrationsOfUnknownKindsOrDeadWindowsAreRefused) {
  LoadPlaying();
  home_->Clear();
  const auto lock = NewLockScreen();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REGISTER, 3, lock->Word()), platform::E_INVALIDARG);
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_REGISTER, 2, 0x7FFF), platform::E_INVALIDARG);
  EXPECT_TRUE(home_->records.empty());
  EXPECT_TRUE(lock->records.empty());
}

// Positions go out only while playing: an error or an empty playlist's stop ends them.
TEST_F(PluginTest, PositionsStopWhenThePlayerFallsIdle) {
  struct Case {
    const char* name;
    void (*fall_idle)(TestPlayer& player);
    platform::DWORD wait_ms;
  };
  const Case cases[] = {
      {"media error", [](TestPlayer& player) { player.Sink()->MediaError(nullptr); }, 0},
      {"empty stop",
       [](TestPlayer& player) {
         player.playlist->items.clear();
         player.Report(media::PlayerState::kStopped);
       },
       2000},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    LoadPlaying();
    home_->Clear();
    test.fall_idle(*player_);
    Advance(test.wait_ms);
    ASSERT_FALSE(home_->records.empty());
    EXPECT_EQ(home_->records.back().Kind(), MediaRecordKind::MEDIA_REC_STATE);
    EXPECT_EQ(home_->records.back().As<media::MediaStateRecord>().play_state, MediaPlayState::MEDIA_STATE_IDLE);
    home_->Clear();
    Advance(1000);
    EXPECT_TRUE(home_->records.empty());
    Unload();
    player_ = platform::MakeRef<TestPlayer>();
  }
}

TEST_F(PluginTest, AStateChangeWithinTheIdleWaitCancelsIt) {
  LoadPlaying();
  player_->playlist->items.clear();
  player_->Report(media::PlayerState::kStopped);
  Advance(1000);
  player_->Report(media::PlayerState::kPaused);
  home_->Clear();
  Advance(3000);
  EXPECT_TRUE(home_->records.empty());
}

TEST_F(PluginTest, PlayerStatesMapToPublishedStates) {
  player_->SetPlaylist(Tracks(2, false), 0);
  Load();
  struct Step {
    media::PlayerState reported;
    bool publishes;
    MediaPlayState published;
  };
  const Step steps[] = {
      {media::PlayerState::kReady, true, MediaPlayState::MEDIA_STATE_STOPPED},
      {media::PlayerState::kBuffering, true, MediaPlayState::MEDIA_STATE_STOPPED},  // published again
      {media::PlayerState::kPlaying, true, MediaPlayState::MEDIA_STATE_PLAYING},
      {media::PlayerState::kBuffering, false, MediaPlayState::MEDIA_STATE_PLAYING},
      {media::PlayerState::kScanForward, false, MediaPlayState::MEDIA_STATE_OTHER},
      {media::PlayerState::kPaused, true, MediaPlayState::MEDIA_STATE_PAUSED},
      {media::PlayerState::kMediaEnded, true, MediaPlayState::MEDIA_STATE_STOPPED},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.reported));
    home_->Clear();
    player_->Report(step.reported);
    if (step.publishes) {
      ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_STATE}));
      EXPECT_EQ(home_->records[0].As<media::MediaStateRecord>().play_state, step.published);
    } else {
      EXPECT_TRUE(home_->records.empty());
    }
  }
}

TEST_F(PluginTest, ASecondPluginFailsAndLeavesTheFirstOneRunning) {
  LoadPlaying();
  platform::RefPtr<media::IWMPPluginUI> second;
  EXPECT_EQ(Factory()->CreateInstance(nullptr, platform::IidOf<media::IWMPPluginUI>(), second.PutVoid()),
            platform::HRESULT_FROM_WIN32(platform::ERROR_CLASS_ALREADY_EXISTS));
  EXPECT_FALSE(second);
  home_->Clear();
  Advance(250);
  EXPECT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_POSITION}));
}

TEST_F(PluginTest, DestroySendsTheEndStateAndDetachAndThenNothing) {
  LoadPlaying();
  home_->Clear();
  ASSERT_EQ(plugin_->Destroy(), S_OK);
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_STATE, MediaRecordKind::MEDIA_REC_DETACH}));
  EXPECT_EQ(home_->records[0].As<media::MediaStateRecord>().play_state, MediaPlayState::MEDIA_STATE_NONE);
  home_->Clear();
  Advance(1000);
  Command(MediaCommand::MEDIA_CMD_REFRESH);
  Command(MediaCommand::MEDIA_CMD_REGISTER, 1, home_->Word());
  EXPECT_TRUE(home_->records.empty());
}

TEST_F(PluginTest, ItemCommandsDescribeTheItemTheyName) {
  LoadPlaying();
  home_->Clear();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_GET_ITEM, 0x50002), S_OK) << "only the low 16 bits count";
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_PREFETCH_ITEM, 0), S_OK);
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_GET_ITEM, 9), S_OK) << "no such item: nothing";
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_ITEM, MediaRecordKind::MEDIA_REC_PREFETCH_ITEM}));
  const auto item = home_->records[0].As<media::MediaItemRecord>();
  EXPECT_EQ(item.header.size, kItemWithArt);
  EXPECT_EQ(item.info.index, 2);
  EXPECT_EQ(Text(item.info.title), u"Track 2");
  ExpectArt(home_->records[0], sizeof(media::MediaItemRecord), 2);
  EXPECT_EQ(home_->records[1].As<media::MediaItemRecord>().info.index, 0);
}

TEST_F(PluginTest, NextAnswersWithTheNewItemOrThePosition) {
  LoadPlaying();
  home_->Clear();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_NEXT), S_OK);
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_ITEM}));
  EXPECT_EQ(home_->records[0].As<media::MediaItemRecord>().info.index, 2);

  home_->Clear();
  player_->stuck = true;
  player_->position = 12.5;
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_NEXT), S_OK);
  Advance(0);
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_POSITION}));
  EXPECT_EQ(home_->records[0].As<media::MediaPositionRecord>().position_seconds, 12.5);

  player_->stuck = false;
  player_->current = 0;
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_PREVIOUS), platform::E_FAIL) << "no current item after the skip";
}

TEST_F(PluginTest, SeekAndControlsAnswerWithTheirRecords) {
  LoadPlaying();
  player_->pause_available = false;
  home_->Clear();
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_SEEK, 1500), S_OK);
  EXPECT_EQ(Command(MediaCommand::MEDIA_CMD_GET_CONTROLS), S_OK);
  ASSERT_EQ(home_->Kinds(), (Kinds{MediaRecordKind::MEDIA_REC_POSITION, MediaRecordKind::MEDIA_REC_CONTROLS}));
  EXPECT_EQ(home_->records[0].As<media::MediaPositionRecord>().position_seconds, 1.5);
  const auto controls = home_->records[1].As<media::MediaControlsRecord>();
  EXPECT_EQ(home_->records[1].bytes.size(), sizeof(controls));
  EXPECT_EQ((std::array{controls.next, controls.previous, controls.pause, controls.stop, controls.current_position}),
            (std::array<std::uint32_t, 5>{1, 1, 0, 1, 1}));
}

TEST_F(PluginTest, PlayAndPauseDriveThePlayer) {
  std::vector<platform::LaunchRecord> launches;
  platform::SetLaunchObserver([&launches](const platform::LaunchRecord& record) { launches.push_back(record); });
  LoadPlaying();
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, media::kPlayerStateKey, media::kElapsedValue, 5000),
            S_OK);
  player_->calls.clear();

  Command(MediaCommand::MEDIA_CMD_PLAY, 0, 2);
  EXPECT_EQ(player_->calls, (std::vector<std::u16string>{u"put_currentItem", u"play"}));
  EXPECT_EQ(player_->current, 2);
  platform::DWORD elapsed = 1;
  ASSERT_EQ(
      platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, media::kPlayerStateKey, media::kElapsedValue, &elapsed),
      S_OK);
  EXPECT_EQ(elapsed, 0u);
  EXPECT_EQ(platform::GetLaunchFeedback(), (platform::LaunchRecord{u"wmplayer.exe", u"", 0}));
  EXPECT_TRUE(launches.empty()) << "the feedback starts nothing";

  player_->calls.clear();
  Command(MediaCommand::MEDIA_CMD_PAUSE);
  Command(MediaCommand::MEDIA_CMD_PAUSE);
  player_->pause_available = false;
  player_->Report(media::PlayerState::kPlaying);
  Command(MediaCommand::MEDIA_CMD_PAUSE);
  EXPECT_EQ(player_->calls, (std::vector<std::u16string>{u"pause", u"stop"})) << "paused: the second does nothing";
}

TEST_F(PluginTest, PlayWithNothingCurrentPlaysTheLibraryOrOpensIt) {
  std::vector<platform::LaunchRecord> launches;
  platform::SetLaunchObserver([&launches](const platform::LaunchRecord& record) { launches.push_back(record); });
  Load();
  Command(MediaCommand::MEDIA_CMD_PLAY, 0, -1);
  EXPECT_EQ(launches, (std::vector<platform::LaunchRecord>{{u"wmplayer.exe", u"-task library", 0}}));
  EXPECT_TRUE(player_->calls.empty());

  launches.clear();
  player_->library->items.push_back(platform::MakeRef<TestMedia>(Tracks(1, false)[0]));
  Command(MediaCommand::MEDIA_CMD_PLAY, 0, -1);
  EXPECT_TRUE(launches.empty());
  EXPECT_EQ(player_->calls, (std::vector<std::u16string>{u"put_currentPlaylist", u"play"}));
}

}  // namespace
}  // namespace mediaplugin::testing
