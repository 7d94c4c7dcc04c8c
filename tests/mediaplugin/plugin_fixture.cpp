/*
 * Loads the plug-in library, surrounds it with receiver windows and builds the tracks for the test
 * player. SetUp resolves the exported functions, Factory and Load make the plug-in through them,
 * and Unload lets it go. Order matters here: windows are made parent first and dropped child
 * first, and the library is freed only after the plug-in has been released.
 */
#include "tests/mediaplugin/plugin_fixture.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/clock/control.h"
#include "platform/graphics/bitmap.h"
#include "platform/modules/module.h"
#include "platform/registry/control.h"
#include "platform/shell/control.h"
#include "platform/shell/launch_feedback.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_tree.h"

namespace mediaplugin::testing {

namespace {

constexpr int kArtSide = 2;
constexpr platform::WORD kArtBits = 32;

}  // namespace

// The track index sits above the low byte and the position, 1 to 4, within it: track 1 gives 0x101
// to 0x104. A single pixel thus tells its track and place. The four values fill a square of side
// kArtSide.
std::vector<std::uint32_t> ArtPixels(int index) {
  const auto base = static_cast<std::uint32_t>(index) << 8;
  return {base | 1, base | 2, base | 3, base | 4};
}

void PluginFixture::SetUp() {
  DeviceFixture::SetUp();
  platform::CloseRegistryStore();
  // From here on time moves only through Advance, which makes the plug-in's timers predictable.
  platform::SelectManualClock();
  platform::CancelLaunchFeedback();
  // The library has to be in the device's Windows directory before LoadLibrary looks for it.
  LayBuiltSystemFiles("Windows/plazawmpplugin.dll");
  module_ = platform::LoadLibrary(media::kPluginLibrary);
  ASSERT_TRUE(module_);
  get_class_object_ =
      reinterpret_cast<media::DllGetClassObjectFunction>(platform::GetProcAddress(module_, u"DllGetClassObject"));
  can_unload_now_ =
      reinterpret_cast<media::DllCanUnloadNowFunction>(platform::GetProcAddress(module_, u"DllCanUnloadNow"));
  register_server_ =
      reinterpret_cast<media::DllRegisterServerFunction>(platform::GetProcAddress(module_, u"DllRegisterServer"));
  ASSERT_TRUE(get_class_object_ && can_unload_now_ && register_server_);

  // Each window is the parent of the next, desktop, host, home, so they can be made only in this
  // order.
  desktop_ = std::make_unique<Receiver>(u"TestDesktop", platform::HWND());
  platform::SetDesktopWindow(desktop_->Window());
  host_ = std::make_unique<Receiver>(media::kHomeHostWindowClass, desktop_->Window());
  home_ = std::make_unique<Receiver>(media::kHomeEventWindowClass, host_->Window());
}

void PluginFixture::TearDown() {
  // Does nothing if the test has already unloaded the plug-in.
  Unload();
  Advance(0);
  home_.reset();
  host_.reset();
  // The desktop is unset before its window is destroyed, so no handle to a dead window stays
  // registered.
  platform::SetDesktopWindow(platform::HWND());
  desktop_.reset();
  for (const platform::HBITMAP bitmap : bitmaps_) {
    platform::DeleteObject(bitmap);
  }
  // A failed assertion in SetUp still leads here, possibly with no module loaded. The plug-in's
  // code lives in the module, so releasing plugin_ after this point would call into unloaded code.
  if (module_) {
    platform::FreeLibrary(module_);
  }
  platform::SetLaunchObserver({});
  platform::CloseRegistryStore();
  DeviceFixture::TearDown();
}

platform::RefPtr<platform::IClassFactory> PluginFixture::Factory() {
  platform::RefPtr<platform::IClassFactory> factory;
  EXPECT_EQ(get_class_object_(media::kPluginClassId, platform::IidOf<platform::IClassFactory>(), factory.PutVoid()),
            platform::S_OK);
  return factory;
}

void PluginFixture::Load() {
  // The factory is a temporary and is released at the end of the statement; the fixture keeps only
  // the plug-in.
  ASSERT_EQ(Factory()->CreateInstance(nullptr, platform::IidOf<media::IWMPPluginUI>(), plugin_.PutVoid()),
            platform::S_OK);
  ASSERT_EQ(plugin_->SetCore(player_.Get()), platform::S_OK);
}

void PluginFixture::Unload() {
  // An empty plugin_ marks the unloaded state, which lets a test unload by itself before TearDown
  // does.
  if (!plugin_) {
    return;
  }
  plugin_->Destroy();
  plugin_->SetCore(nullptr);
  plugin_.Reset();
}

platform::LRESULT PluginFixture::Command(media::MediaCommand command, platform::WPARAM wparam,
                                         platform::LPARAM lparam) {
  // The window is looked up at each call, so no stale handle survives an Unload followed by a
  // Load.
  const platform::HWND window = platform::FindWindow(media::kCommandWindowClass, media::kCommandWindowTitle);
  return platform::SendMessage(window, static_cast<platform::UINT>(command), wparam, lparam);
}

void PluginFixture::Advance(platform::DWORD milliseconds) {
  platform::AdvanceClock(milliseconds);
}

std::vector<TestTrack> PluginFixture::Tracks(int count, bool with_art) {
  std::vector<TestTrack> tracks;
  for (int i = 0; i < count; ++i) {
    // One character holds the number, so the names are digits only for counts up to 10.
    const std::u16string number(1, static_cast<char16_t>(u'0' + i));
    TestTrack track{u"Track " + number, u"\\My Music\\track" + number + u".mp3", u"Artist " + number, 180.0 + i, {}};
    if (with_art) {
      platform::BITMAPINFO info;
      info.bmiHeader.biSize = sizeof(platform::BITMAPINFOHEADER);
      info.bmiHeader.biWidth = kArtSide;
      // A negative height makes the rows run top-down, so the pixels can be copied in reading
      // order. Two 32-bit pixels make 8 bytes a row, which needs no padding.
      info.bmiHeader.biHeight = -kArtSide;
      info.bmiHeader.biPlanes = 1;
      info.bmiHeader.biBitCount = kArtBits;
      void* bits = nullptr;
      track.art =
          platform::CreateDIBSection(platform::HDC(), info, platform::DIB_RGB_COLORS, &bits, platform::HANDLE(), 0);
      EXPECT_TRUE(track.art);
      const std::vector<std::uint32_t> pixels = ArtPixels(i);
      std::memcpy(bits, pixels.data(), pixels.size() * sizeof(std::uint32_t));
      // The track carries just the handle; the fixture keeps it here and deletes the bitmap in
      // TearDown.
      bitmaps_.push_back(track.art);
    }
    tracks.push_back(track);
  }
  return tracks;
}

void PluginFixture::LoadPlaying() {
  // The playlist is in place before the plug-in gets its core, and the playing state is reported
  // afterwards, when the plug-in is there to hear it. Index 1 is the second track.
  player_->SetPlaylist(Tracks(3, true), 1);
  Load();
  player_->Report(media::PlayerState::kPlaying);
}

std::unique_ptr<Receiver> PluginFixture::NewLockScreen() {
  return std::make_unique<Receiver>(media::kLockScreenWindowClass, platform::HWND(), platform::WS_VISIBLE);
}

}  // namespace mediaplugin::testing
