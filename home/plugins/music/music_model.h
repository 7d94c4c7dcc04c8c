#pragma once

// CMusic: the music plug-in's model. It turns the records of the player's plug-in, which the event
// manager's player source delivers, into pages: the page of the playlist item on screen is always built,
// its neighbours are prefetched so that a swipe shows them at once. While no playlist is known or the
// player's window is absent it shows the library page. It keeps the plug-in's condensed title, passes the
// elapsed play time on and sends the player the commands its pages ask for.
//
// The page on screen is the base's default page; the model keeps no page list. The plug-in owns the
// model and is borrowed until Uninitialize; the player source holds the model as its sink from
// Initialize to Uninitialize. UI thread only; the model lock guards the page moves the views make.

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "home/plugins/music/music_now_playing_page.h"
#include "home/plugins/music/music_records.h"
#include "home/plugins/plugin_model.h"
#include "include/home/player_source.h"

namespace home {

class CMusicPlugin;

// How long a track step locks further steps, and how long after a play command the player is asked
// for its state again.
constexpr std::uint32_t kStepLockMs = 1000;
constexpr std::uint32_t kDelayedRefreshMs = 5000;

// The transition the model asks the plug-in for: by kind, as the plug-in maps them.
enum class MusicTransition : int {
  kShow = 0,
  kPrevious = 1,
  kNext = 2,
  kRefresh = 3,
};

class CMusic final : public CPluginModel, public IPlayerSink {
 public:
  static platform::RefPtr<CMusic> Create(CMusicPlugin* plugin);

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }

  // E_OUTOFMEMORY without a player source, E_FAIL without the resource module.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  int GetCurrentIndex() override;
  // 0 for every kind while the library page is shown.
  int GetCount(CountKind kind) override;
  platform::HRESULT GetPage(int position, PositionMode mode, platform::RefPtr<CPage>* page) override;
  platform::HRESULT SetCurrentPage(int position, PositionMode mode) override;
  platform::HRESULT SaveState(platform::HKEY key) override;

  platform::HRESULT OnPlayerEvent(std::uint32_t size, const void* record) override;

  // The plug-in's page move: to the previous or next track, wrapping unless `no_wrap`. E_FAIL while a
  // step is locked, without a playlist, or at an end with `no_wrap`.
  platform::HRESULT StepPage(bool backwards, bool no_wrap);
  // Shows the player's current item, sliding from where the page on screen is when `with_direction`.
  platform::HRESULT ShowTrack(bool with_direction);
  // Asks a present player for its state and the item on screen.
  platform::HRESULT RefreshFromPlayer();
  platform::HRESULT ResumeElapsedWatch();
  platform::HRESULT PauseElapsedWatch();
  // 1 when the player's window is present; else the library page is shown and 0 (or a failure).
  platform::HRESULT EnsurePlayerRunning(int* running);
  platform::HRESULT SendPlayerCommand(media::MediaCommand command, platform::WPARAM wparam, platform::LPARAM lparam);
  platform::HRESULT StartRefreshTimer();
  void SendPendingRefresh();
  bool HasPendingUpdate() const;
  void SetTransitionDirection(ViewTransition transition);
  void SetPendingPlay() { pending_play_ = true; }
  void SetFollowing(bool following) { following_ = following; }
  int PlaylistCount() const { return playlist_count_; }

  // For the plug-in's sink: true (and the timer forgotten) when `id` is the step lock or the delayed refresh.
  bool TakeStepTimer(TimerId id);
  bool TakeDelayedRefreshTimer(TimerId id);
  // Ends the step lock early, as when the refresh it waited for has reached the views.
  void EndStepLock();

 private:
  // One item the model holds: what the player said of it and its art.
  struct Slot {
    MusicTrack track;
    AlbumArtBlock art;
  };

  explicit CMusic(CMusicPlugin* plugin) : CPluginModel(kMusicName), plugin_(plugin) {}
  ~CMusic() override;

  // Record handlers.
  platform::HRESULT OnAttach();
  platform::HRESULT OnDetach();
  platform::HRESULT OnItemRecord(std::span<const std::byte> record);
  platform::HRESULT OnStateRecord(std::span<const std::byte> record);
  platform::HRESULT OnElapsedRecord(std::span<const std::byte> record);
  platform::HRESULT OnPrefetchRecord(std::span<const std::byte> record);
  void ApplyStateRecord(const ReceivedState& state);
  void FollowStateChange(int old_count, media::MediaPlayState old_state);
  void ResetPrefetches();

  // Pages.
  platform::HRESULT RebuildCurrentPage(int index);
  platform::HRESULT ShowLibraryPage(bool* already_shown);
  bool IsLibraryShown();
  platform::HRESULT BuildPage(const MusicTrack& track, const AlbumArtBlock& art, int index,
                              platform::RefPtr<CMusicNowPlayingPageData>* page);
  platform::HRESULT PrefetchNext(int index, bool with_refresh);
  platform::HRESULT PrefetchPrevious(int index, bool with_refresh);
  platform::HRESULT GetNextPage(int position, platform::RefPtr<CPage>* page);
  platform::HRESULT GetPreviousPage(int position, platform::RefPtr<CPage>* page);
  platform::HRESULT UpdateCondensedPage();
  void PushPausedElapsed(bool push);
  void ChooseTransition(MusicTransition kind);
  void SetPendingViewReset();

  bool IsPlayerPresent() const;
  bool IsSubscribed() const { return source_ && subscribed_; }

  platform::RefPtr<IPlayerSource> source_;
  bool subscribed_ = false;
  bool watching_elapsed_ = false;
  CMusicPlugin* plugin_;
  platform::RefPtr<CMusicNowPlayingPageData> previous_page_;
  platform::RefPtr<CMusicNowPlayingPageData> next_page_;
  int current_index_ = 0;
  int shown_index_ = 0;
  int playlist_count_ = 0;
  int player_index_ = 0;
  int previous_player_index_ = 0;
  int requested_index_ = kNoTrack;
  int pending_next_ = kNoTrack;
  int pending_previous_ = kNoTrack;
  int next_page_index_ = kNoTrack;
  int previous_page_index_ = kNoTrack;
  media::MediaPlayState play_state_ = media::MediaPlayState::MEDIA_STATE_NONE;
  bool following_ = true;
  bool pending_play_ = false;
  bool next_refresh_ = false;
  bool previous_refresh_ = false;
  TimerId step_timer_ = 0;
  bool refresh_pending_ = false;
  TimerId refresh_timer_ = 0;
  Slot current_;
  Slot next_;
  Slot previous_;
  MusicTrack state_track_;
  std::array<char16_t, kAppClassChars> app_class_{};
};

}  // namespace home
