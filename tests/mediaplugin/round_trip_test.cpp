// The plug-in and the home screen's player source together, in one process: what one end sends, the
// other must accept, and their registrations must settle instead of echoing.

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "include/home/ref_counted_object.h"
#include "include/media/media_records.h"
#include "mediaplugin/module_count.h"
#include "mediaplugin/wmp_plugin.h"
#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/windowing/control.h"
#include "tests/mediaplugin/receivers.h"
#include "tests/mediaplugin/test_player.h"

namespace mediaplugin::testing {
namespace {

using media::MediaRecordKind;
using Kinds = std::vector<MediaRecordKind>;

class KindSink final : public home::RefCountedObject<home::IPlayerSink> {
 public:
  platform::HRESULT OnPlayerEvent(std::uint32_t /*size*/, const void* record) override {
    media::MediaRecordHeader header;
    std::memcpy(&header, record, sizeof(header));
    kinds.push_back(header.kind);
    return platform::S_OK;
  }
  Kinds kinds;
};

struct HomeScreen {
  explicit HomeScreen(platform::HWND host) {
    EXPECT_EQ(manager->Create(host, home::MediaPlayerUse::kWith), platform::S_OK);
    EXPECT_EQ(manager->QueryInterface(platform::IidOf<home::IPlayerSource>(), source.PutVoid()), platform::S_OK);
    EXPECT_EQ(source->AddSink(sink.Get()), home::kSinkAdded);
  }
  ~HomeScreen() { manager->Shutdown(); }
  HomeScreen(const HomeScreen&) = delete;
  HomeScreen& operator=(const HomeScreen&) = delete;

  platform::RefPtr<home::CEventManager> manager = home::CEventManager::New();
  platform::RefPtr<home::IPlayerSource> source;
  platform::RefPtr<KindSink> sink = platform::MakeRef<KindSink>();
};

class RoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the library's attach would.
    ASSERT_TRUE(CreateModuleCount());
    platform::CloseRegistryStore();
    platform::SelectManualClock();
    platform::SetDesktopWindow(desktop_.Window());
    player_->SetPlaylist({{u"One", u"\\a.mp3", u"", 60.0, {}}, {u"Two", u"\\b.mp3", u"", 60.0, {}}}, 0);
  }
  void TearDown() override {
    if (plugin_) {
      plugin_->Destroy();
      plugin_->SetCore(nullptr);
      plugin_.Reset();
    }
    platform::AdvanceClock(0);
    platform::SetDesktopWindow(platform::HWND());
    platform::CloseRegistryStore();
    FreeModuleCount();
  }

  void LoadPlugin() {
    ASSERT_EQ(CWmpPlugin::New(platform::IidOf<media::IWMPPluginUI>(), plugin_.PutVoid()), platform::S_OK);
    ASSERT_EQ(plugin_->SetCore(player_.Get()), platform::S_OK);
  }

  Receiver desktop_{u"TestDesktop", platform::HWND()};
  Receiver host_{media::kHomeHostWindowClass, desktop_.Window()};
  platform::RefPtr<TestPlayer> player_ = platform::MakeRef<TestPlayer>();
  platform::RefPtr<media::IWMPPluginUI> plugin_;
};

TEST_F(RoundTripTest, TheHomeScreenAttachesOnceAndFollowsThePlayer) {
  HomeScreen home(host_.Window());
  LoadPlugin();
  platform::AdvanceClock(0);
  EXPECT_EQ(home.sink->kinds, (Kinds{MediaRecordKind::MEDIA_REC_ATTACH, MediaRecordKind::MEDIA_REC_STATE}))
      << "the source's registration after the attach changes nothing";

  home.sink->kinds.clear();
  player_->Report(media::PlayerState::kPlaying);
  ASSERT_EQ(home.source->SendCommand(static_cast<platform::UINT>(media::MediaCommand::MEDIA_CMD_GET_ITEM), 1, 0),
            platform::S_OK);
  platform::AdvanceClock(250);
  EXPECT_EQ(home.sink->kinds, (Kinds{MediaRecordKind::MEDIA_REC_STATE, MediaRecordKind::MEDIA_REC_ITEM,
                                     MediaRecordKind::MEDIA_REC_POSITION}));

  // Shutting down withdraws the event window: nothing more is sent to it.
  home.manager->Shutdown();
  platform::AdvanceClock(0);
  home.sink->kinds.clear();
  platform::AdvanceClock(1000);
  EXPECT_TRUE(home.sink->kinds.empty());
}

TEST_F(RoundTripTest, AHomeScreenStartedUnderARunningPlayerGetsItsState) {
  LoadPlugin();
  player_->Report(media::PlayerState::kPlaying);
  HomeScreen home(host_.Window());
  platform::AdvanceClock(0);
  EXPECT_EQ(home.sink->kinds, (Kinds{MediaRecordKind::MEDIA_REC_ATTACH, MediaRecordKind::MEDIA_REC_STATE}));
}

}  // namespace
}  // namespace mediaplugin::testing
