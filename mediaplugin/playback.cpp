// Playing and pausing at a receiver's request, and following the player's own state.

#include <string_view>

#include "mediaplugin/player_reads.h"
#include "mediaplugin/wmp_plugin.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/launch.h"
#include "platform/shell/launch_feedback.h"

namespace mediaplugin {

using media::MediaPlayState;
using media::PlayerState;
using platform::RefPtr;

namespace {

constexpr std::u16string_view kPauseControl = u"pause";
constexpr std::u16string_view kMediaTypeAttribute = u"MediaType";
constexpr std::u16string_view kAudioMediaType = u"audio";
constexpr std::u16string_view kLibraryArguments = u"-task library";
constexpr platform::DWORD kElapsedCleared = 0;

// The player reports pause as unavailable only by an explicit no; a failed question still pauses.
bool PauseRefused(media::IWMPControls& controls) {
  platform::VARIANT_BOOL available = platform::VARIANT_TRUE;
  return platform::Succeeded(controls.get_isAvailable(kPauseControl, &available)) &&
         available == platform::VARIANT_FALSE;
}

void StartProgram(std::u16string_view program, std::u16string_view arguments) {
  const std::u16string file(program);
  const std::u16string parameters(arguments);
  platform::SHELLEXECUTEINFO info;
  info.lpFile = file.c_str();
  info.lpParameters = parameters.c_str();
  static_cast<void>(platform::StartLaunchFeedback(program, arguments));
  if (!platform::ShellExecuteWithFeedback(platform::kLaunchFeedbackBusy, &info)) {
    platform::CancelLaunchFeedback();
  }
}

}  // namespace

void CWmpPlugin::Play(media::MediaCommand command, std::int32_t index) {
  RefPtr<media::IWMPControls> controls;
  if (!core_ || platform::Failed(core_->get_controls(controls.Put())) || !controls) {
    return;
  }
  if (command == media::MediaCommand::MEDIA_CMD_PAUSE) {
    if (State() == MediaPlayState::MEDIA_STATE_PAUSED) {
      return;
    }
    static_cast<void>(PauseRefused(*controls) ? controls->stop() : controls->pause());
    return;
  }
  if (HasCurrentMedia(core_.Get())) {
    PlayCurrentMedia(index);
  } else {
    PlayLibrary();
  }
}

void CWmpPlugin::PlayCurrentMedia(std::int32_t index) {
  RefPtr<media::IWMPControls> controls;
  if (platform::Failed(core_->get_controls(controls.Put())) || !controls) {
    return;
  }
  if (index != media::kNoIndex) {
    RefPtr<media::IWMPMedia> item;
    if (platform::Failed(MediaAt(core_.Get(), index, &item)) ||
        platform::Failed(controls->put_currentItem(item.Get()))) {
      return;
    }
    if (State() == MediaPlayState::MEDIA_STATE_PLAYING && GetCurrentIndex(core_.Get()) != index &&
        platform::Failed(controls->stop())) {
      return;
    }
  }
  static_cast<void>(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, media::kPlayerStateKey,
                                               media::kElapsedValue, kElapsedCleared));
  static_cast<void>(platform::StartLaunchFeedback(media::kPlayerProgram, {}));
  if (platform::Failed(controls->play())) {
    platform::CancelLaunchFeedback();
  }
}

// Nothing is current: play the library's music, or open the player's library when it has none.
void CWmpPlugin::PlayLibrary() {
  RefPtr<media::IWMPSettings> settings;
  RefPtr<media::IWMPMediaCollection> collection;
  RefPtr<media::IWMPPlaylist> audio;
  std::int32_t count = 0;
  if (platform::Failed(core_->get_settings(settings.Put())) || !settings ||
      platform::Failed(core_->get_mediaCollection(collection.Put())) || !collection ||
      platform::Failed(collection->getByAttribute(kMediaTypeAttribute, kAudioMediaType, audio.Put())) || !audio ||
      platform::Failed(audio->get_count(&count))) {
    return;
  }
  if (count == 0) {
    StartProgram(media::kPlayerProgram, kLibraryArguments);
    return;
  }
  platform::VARIANT_BOOL auto_start = platform::VARIANT_FALSE;
  const platform::HRESULT read = settings->get_autoStart(&auto_start);
  if (read == media::kMetadataNotFound) {
    auto_start = platform::VARIANT_FALSE;
  } else if (platform::Failed(read)) {
    return;
  }
  if (platform::Failed(core_->put_currentPlaylist(audio.Get()))) {
    return;
  }
  RefPtr<media::IWMPControls> controls;
  if (auto_start != platform::VARIANT_TRUE &&
      (platform::Failed(core_->get_controls(controls.Put())) || !controls || platform::Failed(controls->play()))) {
    return;
  }
}

void CWmpPlugin::ApplyPlayerState(PlayerState player_state) {
  MediaPlayState next = State();
  bool republish = false;
  bool waiting_for_idle = false;
  switch (player_state) {
    case PlayerState::kStopped:
    case PlayerState::kMediaEnded:
    case PlayerState::kReady:
      if (PlaylistHasItems(core_.Get())) {
        next = MediaPlayState::MEDIA_STATE_STOPPED;
      } else {
        static_cast<void>(StartIdleTimer());
        waiting_for_idle = true;
      }
      break;
    case PlayerState::kPaused:
      next = MediaPlayState::MEDIA_STATE_PAUSED;
      break;
    case PlayerState::kPlaying:
      next = MediaPlayState::MEDIA_STATE_PLAYING;
      break;
    case PlayerState::kBuffering:
    case PlayerState::kTransitioning:
    case PlayerState::kReconnecting:
      if (next == MediaPlayState::MEDIA_STATE_IDLE || next == MediaPlayState::MEDIA_STATE_STOPPED) {
        next = MediaPlayState::MEDIA_STATE_STOPPED;
        republish = true;
      }
      break;
    default:
      next = MediaPlayState::MEDIA_STATE_OTHER;
      break;
  }
  if (!waiting_for_idle && next != MediaPlayState::MEDIA_STATE_IDLE) {
    StopIdleTimer();
  }
  if (next == State() && !republish) {
    return;
  }
  state_.play_state = next;
  if (next == MediaPlayState::MEDIA_STATE_PLAYING) {
    if (target_ != media::MediaTarget::MEDIA_TARGET_NONE) {
      static_cast<void>(StartPositionTimer());
    }
    PublishState();
  } else if (next == MediaPlayState::MEDIA_STATE_IDLE || next == MediaPlayState::MEDIA_STATE_STOPPED ||
             next == MediaPlayState::MEDIA_STATE_PAUSED) {
    StopPositionTimer();
    PublishState();
  }
}

}  // namespace mediaplugin
