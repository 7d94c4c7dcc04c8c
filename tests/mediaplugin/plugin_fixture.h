#pragma once

// Loads the built plug-in library into the test and drives it as the media player does: the test's
// player hands it its core, the test's windows act as the home screen and the lock screen, and the manual
// clock drives its timers.

#include <memory>
#include <vector>

#include "include/media/media_records.h"
#include "include/media/player_interfaces.h"
#include "platform/base/com.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "tests/mediaplugin/receivers.h"
#include "tests/mediaplugin/test_player.h"
#include "tests/platform/files/device_fixture.h"

namespace mediaplugin::testing {

class PluginFixture : public platform::DeviceFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::RefPtr<platform::IClassFactory> Factory();
  // Creates the plug-in and hands it the player's core.
  void Load();
  // As the player unloads it: Destroy, SetCore(null), Release.
  void Unload();

  // Sends the command to the command window and returns its result.
  platform::LRESULT Command(media::MediaCommand command, platform::WPARAM wparam = 0, platform::LPARAM lparam = 0);
  static void Advance(platform::DWORD milliseconds);

  // `count` tracks "Track 0".. with art (a 2 x 2 section, rows top-down) when asked.
  std::vector<TestTrack> Tracks(int count, bool with_art);
  // Loaded, with three tracks with art, playing the second.
  void LoadPlaying();

  std::unique_ptr<Receiver> NewLockScreen();

  platform::HMODULE module_;
  media::DllGetClassObjectFunction get_class_object_ = nullptr;
  media::DllCanUnloadNowFunction can_unload_now_ = nullptr;
  media::DllRegisterServerFunction register_server_ = nullptr;
  platform::RefPtr<TestPlayer> player_ = platform::MakeRef<TestPlayer>();
  platform::RefPtr<media::IWMPPluginUI> plugin_;
  std::unique_ptr<Receiver> desktop_;
  std::unique_ptr<Receiver> host_;
  std::unique_ptr<Receiver> home_;
  std::vector<platform::HBITMAP> bitmaps_;
};

// The pixels of the art of track `index`, row by row.
std::vector<std::uint32_t> ArtPixels(int index);

}  // namespace mediaplugin::testing
