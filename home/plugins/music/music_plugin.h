#pragma once

// CMusicPlugin: the music player's pages on the home screen. Its model follows the player in another
// process; the plug-in steps tracks (not pages), shows its pages with the transition the model chose,
// passes the elapsed play time to its expanded view and keeps the model's elapsed watch to the time it is
// active. UI thread only.

#include "home/plugins/music/music_model.h"
#include "home/plugins/music/music_views.h"
#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kMusicPluginId{
    0x06BC7E69, 0xCE13, 0x4028, {0x94, 0x54, 0xC2, 0x7A, 0x32, 0xF5, 0x61, 0x97}};

class CMusicPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // E_NOINTERFACE when the expanded view cannot show the elapsed time.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  platform::HRESULT Uninitialize() override;
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  // Every command first makes sure the player runs; E_FAIL when it does not (the library page is shown).
  platform::HRESULT HandleCommand(PluginCommand command) override;
  bool WantsFrameCommands() const override { return true; }
  void OnTimer(TimerId id, TimerArgument argument) override;

  // What the model asks of its plug-in.
  void SetTransition(MusicTransition kind);
  void SetRefreshTransition(ViewTransition transition) { refresh_transition_ = transition; }
  // The expanded view lets go of its page before the next refresh.
  void SetReleasePage() { release_page_ = true; }
  bool HasPendingViewReset() const { return release_page_; }
  void SetElapsedTime(const char16_t* text);

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;
  // Tracks, not pages, move; repeats stop at the ends.
  platform::HRESULT MovePage(bool backward) override;
  platform::HRESULT RefreshViews(RefreshKind kind) override;

 private:
  CMusicPlugin();
  ~CMusicPlugin() override = default;

  CMusic* Music() const { return static_cast<CMusic*>(Model()); }
  platform::HRESULT OnActivated();

  ViewTransition refresh_transition_ = ViewTransition::kShow;
  bool release_page_ = false;
  platform::RefPtr<IElapsedTimeView> elapsed_view_;
  bool key_repeating_ = false;
  platform::DWORD last_move_tick_ = 0;
};

}  // namespace home
