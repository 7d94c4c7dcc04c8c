#include "simulator/player/player_host.h"

#include <cstdio>
#include <string_view>

#include "platform/base/com.h"
#include "platform/base/utf.h"
#include "platform/modules/module.h"
#include "platform/shell/image_bitmap.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"
#include "simulator/player/player_library.h"
#include "simulator/player/player_link.h"

namespace simulator {

using platform::HRESULT;

namespace {

// How often the player looks at the clock: the plug-in's position records come as often.
constexpr platform::UINT_PTR kClockTimer = 1;
constexpr platform::DWORD kClockPeriod = 250;
// Posted to itself: unload and end, once the send that asked for it has been answered.
constexpr platform::UINT kCloseMessage = 0x0400;

// A text field as the sender filled it, up to its terminator or its end.
template <std::size_t kCapacity>
std::u16string FieldText(const char16_t (&field)[kCapacity]) {
  const std::u16string_view text(field, kCapacity);
  return std::u16string(text.substr(0, text.find(u'\0')));
}

// The picture file decoded into a top-down section, the kind of bitmap a player hands its plug-ins; null
// when it cannot be read.
platform::HBITMAP LoadCover(std::u16string_view path) {
  platform::RefPtr<platform::IImagingFactory> factory;
  platform::RefPtr<platform::IImage> image;
  platform::HBITMAP section;
  if (platform::Failed(platform::CreateImagingFactory(factory.Put())) ||
      platform::Failed(factory->CreateImageFromFile(path, image.Put())) ||
      platform::Failed(platform::CreateBitmapFromDecodedImage(factory.Get(), image.Get(), platform::SIZE{},
                                                              platform::DIB_RGB_COLORS, &section))) {
    return platform::HBITMAP();
  }
  return section;
}

platform::RefPtr<PlayerMedia> TrackFrom(const PlayerTrackRecord& record) {
  const std::u16string cover = FieldText(record.cover);
  platform::HBITMAP picture;
  if (!cover.empty()) {
    picture = LoadCover(cover);
    if (!picture) {
      std::fprintf(stderr, "player: no cover in %s\n", platform::Utf16ToUtf8(cover).c_str());
    }
  }
  return platform::MakeRef<PlayerMedia>(FieldText(record.title), FieldText(record.author), record.seconds, picture);
}

}  // namespace

PlayerHost::~PlayerHost() {
  Close();
}

HRESULT PlayerHost::Open() {
  platform::RegisterClass(platform::WNDCLASS{0, &PlayerHost::Procedure, platform::HINSTANCE{}, kPlayerWindowClass});
  window_ = platform::CreateWindowEx(0, kPlayerWindowClass, kPlayerWindowTitle, 0, 0, 0, 0, 0, platform::HWND{},
                                     platform::HINSTANCE{}, nullptr);
  if (!window_) {
    std::fprintf(stderr, "player: no main window\n");
    return platform::E_FAIL;
  }
  platform::SetWindowLongPtr(window_, platform::GWL_USERDATA, reinterpret_cast<platform::LONG_PTR>(this));
  platform::SetTimer(window_, kClockTimer, kClockPeriod, nullptr);
  // The join brought the registry, and with it the library; the plug-in's first state shows it.
  for (const PlayerTrackRecord& track : ReadLibrary()) {
    core_->AddTrack(TrackFrom(track));
  }
  const HRESULT loaded = LoadPlugin();
  if (platform::Failed(loaded)) {
    std::fprintf(stderr, "player: the plug-in does not load (0x%08X)\n", static_cast<unsigned>(loaded));
  }
  return loaded;
}

HRESULT PlayerHost::LoadPlugin() {
  module_ = platform::LoadLibrary(media::kPluginLibrary);
  if (!module_) {
    return platform::E_FAIL;
  }
  const auto register_server =
      reinterpret_cast<media::DllRegisterServerFunction>(platform::GetProcAddress(module_, u"DllRegisterServer"));
  const auto get_class_object =
      reinterpret_cast<media::DllGetClassObjectFunction>(platform::GetProcAddress(module_, u"DllGetClassObject"));
  if (!register_server || !get_class_object) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(register_server());
  platform::RefPtr<platform::IClassFactory> factory;
  RETURN_IF_FAILED(
      get_class_object(media::kPluginClassId, platform::IidOf<platform::IClassFactory>(), factory.PutVoid()));
  RETURN_IF_FAILED(factory->CreateInstance(nullptr, platform::IidOf<media::IWMPPluginUI>(), plugin_.PutVoid()));
  RETURN_IF_FAILED(plugin_->SetCore(core_.Get()));
  // The plug-in shows nothing of its own; a plug-in without a window is still loaded.
  platform::HWND plugin_window;
  static_cast<void>(plugin_->Create(window_, &plugin_window));
  return platform::S_OK;
}

void PlayerHost::Close() {
  if (plugin_) {
    plugin_->Destroy();
    plugin_->SetCore(nullptr);
    plugin_.Reset();
  }
  if (window_) {
    platform::DestroyWindow(window_);
    window_ = platform::HWND();
  }
  if (module_) {
    platform::FreeLibrary(module_);
    module_ = platform::HMODULE();
  }
}

bool PlayerHost::Command(const platform::COPYDATASTRUCT& copy) {
  switch (static_cast<PlayerCommand>(copy.dwData)) {
    case PlayerCommand::kAddTrack:
      if (copy.cbData != sizeof(PlayerTrackRecord) || !copy.lpData) {
        return false;
      }
      core_->AddTrack(TrackFrom(*static_cast<const PlayerTrackRecord*>(copy.lpData)));
      return true;
    case PlayerCommand::kPlay:
      return platform::Succeeded(core_->play());
    case PlayerCommand::kPause:
      return platform::Succeeded(core_->pause());
    case PlayerCommand::kNext:
      return platform::Succeeded(core_->next());
    case PlayerCommand::kError:
      core_->FailCurrent();
      return true;
    case PlayerCommand::kQuit:
      // Not inside the simulator's send: the window that answers it would go.
      return platform::PostMessage(window_, kCloseMessage, 0, 0);
  }
  return false;
}

platform::LRESULT PlayerHost::Procedure(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                        platform::LPARAM lparam) {
  auto* host = reinterpret_cast<PlayerHost*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
  if (host && message == platform::WM_COPYDATA) {
    return host->Command(*reinterpret_cast<const platform::COPYDATASTRUCT*>(lparam)) ? 1 : 0;
  }
  if (host && message == kCloseMessage) {
    host->Close();
    platform::PostQuitMessage(0);
    return 0;
  }
  if (host && message == platform::WM_TIMER && wparam == kClockTimer) {
    host->core_->Tick();
    return 0;
  }
  return platform::DefWindowProc(window, message, wparam, lparam);
}

}  // namespace simulator
