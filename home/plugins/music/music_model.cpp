#include "home/plugins/music/music_model.h"

#include <cstring>

#include "home/host/util/resource_modules.h"
#include "home/plugins/music/music_plugin.h"
#include "platform/base/bounded_string.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

constexpr char16_t kPageCountValue[] = u"PageCount";
constexpr char16_t kPageCurrentValue[] = u"PageCurrent";

}  // namespace

platform::RefPtr<CMusic> CMusic::Create(CMusicPlugin* plugin) {
  return platform::RefPtr<CMusic>::Adopt(new CMusic(plugin));
}

CMusic::~CMusic() = default;

platform::HRESULT CMusic::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IPlayerSink::kIid) {
    *object = static_cast<IPlayerSink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return CPluginModel::QueryInterface(iid, object);
}

platform::HRESULT CMusic::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  if (!host || platform::Failed(host->QueryInterface(IPlayerSource::kIid, reinterpret_cast<void**>(source_.Put())))) {
    return platform::E_OUTOFMEMORY;
  }
  if (!GetResourceModule()) {
    return platform::E_FAIL;
  }
  // Read first: the library page and the condensed title ask whether the player is present.
  if (platform::Failed(
          platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kMusicSettingsKey, kAppClassValue, app_class_)) ||
      app_class_[0] == 0) {
    static_cast<void>(platform::StringCchCopy(app_class_, kDefaultAppClass));
  }
  RETURN_IF_FAILED(RebuildCurrentPage(0));
  RETURN_IF_FAILED(UpdateCondensedPage());
  RETURN_IF_FAILED(source_->AddSink(this));
  subscribed_ = true;
  return platform::S_OK;
}

platform::HRESULT CMusic::Uninitialize() {
  if (IsSubscribed()) {
    static_cast<void>(PauseElapsedWatch());
    static_cast<void>(source_->RemoveSink(this));
    subscribed_ = false;
  }
  for (TimerId* timer : {&step_timer_, &refresh_timer_}) {
    if (*timer != 0 && Host()) {
      static_cast<void>(Host()->KillTimer(*timer));
    }
    *timer = 0;
  }
  next_page_.Reset();
  previous_page_.Reset();
  source_.Reset();
  plugin_ = nullptr;
  return CPluginModel::Uninitialize();
}

int CMusic::GetCurrentIndex() {
  return current_index_;
}

int CMusic::GetCount(CountKind kind) {
  platform::RefPtr<CPage> shown;
  if (platform::Failed(GetDefaultPage(&shown)) || shown->GetKind() != kMusicNowPlayingPageKind) {
    return 0;
  }
  const auto* page = static_cast<CMusicNowPlayingPageData*>(shown.Get());
  switch (kind) {
    case CountKind::kPages:
      return page->PlaylistCount();
    case CountKind::kCurrentIndex:
      return page->PageIndex();
    case CountKind::kPagesAfterCurrent:
      return page->PlaylistCount() - page->PageIndex() - 1;
    default:
      return 0;
  }
}

platform::HRESULT CMusic::SaveState(platform::HKEY key) {
  RETURN_IF_FAILED(CPluginModel::SaveState(key));
  const bool has_playlist = playlist_count_ > 0;
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", kPageCountValue,
                                              has_playlist ? static_cast<platform::DWORD>(playlist_count_) : 1));
  return platform::RegistrySetDWORD(key, u"", kPageCurrentValue,
                                    has_playlist ? static_cast<platform::DWORD>(shown_index_) : 0);
}

platform::HRESULT CMusic::OnPlayerEvent(std::uint32_t size, const void* record) {
  if (!record) {
    return platform::E_INVALIDARG;
  }
  const std::span<const std::byte> bytes(static_cast<const std::byte*>(record), size);
  media::MediaRecordKind kind = media::MediaRecordKind::MEDIA_REC_ATTACH;
  RETURN_IF_FAILED(ReadRecordKind(bytes, &kind));
  switch (kind) {
    case media::MediaRecordKind::MEDIA_REC_ATTACH:
      return OnAttach();
    case media::MediaRecordKind::MEDIA_REC_DETACH:
      return OnDetach();
    case media::MediaRecordKind::MEDIA_REC_ITEM:
      return OnItemRecord(bytes);
    case media::MediaRecordKind::MEDIA_REC_STATE:
      return OnStateRecord(bytes);
    case media::MediaRecordKind::MEDIA_REC_ELAPSED:
      return OnElapsedRecord(bytes);
    case media::MediaRecordKind::MEDIA_REC_PREFETCH_ITEM:
      return OnPrefetchRecord(bytes);
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CMusic::OnAttach() {
  if (!pending_play_) {
    return platform::S_OK;
  }
  pending_play_ = false;
  return SendPlayerCommand(media::MediaCommand::MEDIA_CMD_PLAY, 0, 0);
}

platform::HRESULT CMusic::OnDetach() {
  shown_index_ = kNoTrack;
  previous_player_index_ = kNoTrack;
  player_index_ = 0;
  playlist_count_ = 0;
  return RebuildCurrentPage(0);
}

platform::HRESULT CMusic::OnElapsedRecord(std::span<const std::byte> record) {
  if (record.size() != sizeof(media::MediaElapsedRecord)) {
    return platform::E_INVALIDARG;
  }
  media::MediaElapsedRecord elapsed;
  std::memcpy(&elapsed, record.data(), sizeof(elapsed));
  if (shown_index_ == player_index_ && elapsed.text && plugin_) {
    plugin_->SetElapsedTime(elapsed.text);
  }
  return platform::S_OK;
}

platform::HRESULT CMusic::StepPage(bool backwards, bool no_wrap) {
  if (step_timer_ != 0 || playlist_count_ == 0) {
    return platform::E_FAIL;
  }
  int target = shown_index_ + (backwards ? -1 : 1);
  if (target < 0 || target >= playlist_count_) {
    if (no_wrap) {
      return platform::E_FAIL;
    }
    target = target < 0 ? playlist_count_ - 1 : 0;
  }
  if (no_wrap) {
    ChooseTransition(MusicTransition::kShow);
  } else {
    ChooseTransition(backwards ? MusicTransition::kPrevious : MusicTransition::kNext);
  }
  RETURN_IF_FAILED(Host()->SetTimer(Owner(), kStepLockMs, 0, &step_timer_));
  if (refresh_pending_) {
    refresh_pending_ = false;
    static_cast<void>(Host()->KillTimer(refresh_timer_));
    refresh_timer_ = 0;
  }
  following_ = false;
  return RebuildCurrentPage(target);
}

platform::HRESULT CMusic::ShowTrack(bool with_direction) {
  MusicTransition kind = MusicTransition::kShow;
  if (with_direction && player_index_ < shown_index_) {
    kind = MusicTransition::kPrevious;
  } else if (with_direction && player_index_ > shown_index_) {
    kind = MusicTransition::kNext;
  }
  ChooseTransition(kind);
  return RebuildCurrentPage(player_index_);
}

platform::HRESULT CMusic::RefreshFromPlayer() {
  if (!IsPlayerPresent()) {
    return platform::S_OK;
  }
  const int shown = shown_index_ < 0 ? 0 : shown_index_;
  static_cast<void>(SendPlayerCommand(media::MediaCommand::MEDIA_CMD_REFRESH, 0, 0));
  static_cast<void>(
      SendPlayerCommand(media::MediaCommand::MEDIA_CMD_GET_ITEM, static_cast<platform::WPARAM>(shown), 0));
  RETURN_IF_FAILED(RebuildCurrentPage(shown));
  PushPausedElapsed(true);
  return platform::S_OK;
}

platform::HRESULT CMusic::ResumeElapsedWatch() {
  if (!IsSubscribed()) {
    return platform::S_OK;
  }
  // One watch an activation, however often the plug-in is asked to refresh meanwhile.
  if (!watching_elapsed_) {
    watching_elapsed_ = true;
    static_cast<void>(source_->StartElapsedWatch(this));
  }
  if (IsLibraryShown()) {
    static_cast<void>(SendPlayerCommand(media::MediaCommand::MEDIA_CMD_REFRESH, 0, 0));
  }
  return platform::S_OK;
}

platform::HRESULT CMusic::PauseElapsedWatch() {
  if (!IsSubscribed() || !watching_elapsed_) {
    return platform::S_OK;
  }
  watching_elapsed_ = false;
  return source_->StopElapsedWatch(this);
}

platform::HRESULT CMusic::EnsurePlayerRunning(int* running) {
  *running = 0;
  if (IsPlayerPresent()) {
    *running = 1;
    return platform::S_OK;
  }
  bool already_shown = false;
  RETURN_IF_FAILED(ShowLibraryPage(&already_shown));
  if (already_shown) {
    *running = 1;
    return platform::S_OK;
  }
  return PostRefreshViews(RefreshKind::kBoth);
}

platform::HRESULT CMusic::SendPlayerCommand(media::MediaCommand command, platform::WPARAM wparam,
                                            platform::LPARAM lparam) {
  if (!source_) {
    return platform::E_UNEXPECTED;
  }
  return source_->SendCommand(static_cast<platform::UINT>(command), wparam, lparam);
}

platform::HRESULT CMusic::StartRefreshTimer() {
  refresh_pending_ = true;
  if (refresh_timer_ != 0) {
    static_cast<void>(Host()->KillTimer(refresh_timer_));
    refresh_timer_ = 0;
  }
  return Host() ? Host()->SetTimer(Owner(), kDelayedRefreshMs, 0, &refresh_timer_) : platform::E_UNEXPECTED;
}

void CMusic::SendPendingRefresh() {
  if (!refresh_pending_) {
    return;
  }
  refresh_pending_ = false;
  static_cast<void>(SendPlayerCommand(media::MediaCommand::MEDIA_CMD_REFRESH, 0, 0));
}

bool CMusic::HasPendingUpdate() const {
  return (plugin_ && plugin_->HasPendingViewReset()) || next_refresh_ || previous_refresh_;
}

void CMusic::SetTransitionDirection(ViewTransition transition) {
  if (plugin_) {
    plugin_->SetRefreshTransition(transition);
  }
}

bool CMusic::TakeStepTimer(TimerId id) {
  if (id == 0 || id != step_timer_) {
    return false;
  }
  step_timer_ = 0;
  return true;
}

bool CMusic::TakeDelayedRefreshTimer(TimerId id) {
  if (id == 0 || id != refresh_timer_) {
    return false;
  }
  refresh_timer_ = 0;
  return true;
}

void CMusic::EndStepLock() {
  if (step_timer_ != 0 && Host()) {
    static_cast<void>(Host()->KillTimer(step_timer_));
  }
  step_timer_ = 0;
}

bool CMusic::IsPlayerPresent() const {
  return static_cast<bool>(platform::FindWindow(app_class_.data(), u""));
}

void CMusic::ChooseTransition(MusicTransition kind) {
  if (plugin_) {
    plugin_->SetTransition(kind);
  }
}

void CMusic::SetPendingViewReset() {
  if (plugin_) {
    plugin_->SetReleasePage();
  }
}

}  // namespace home
