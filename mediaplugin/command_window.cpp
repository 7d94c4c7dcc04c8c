// The plug-in's hidden command window: receivers post it the media commands, and its procedure turns
// each one into a record or a player call.

#include "include/media/media_records.h"
#include "mediaplugin/player_reads.h"
#include "mediaplugin/wmp_plugin.h"
#include "platform/base/last_error.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace mediaplugin {

using media::MediaCommand;
using platform::HRESULT;

namespace {

HRESULT LastErrorResult() {
  const platform::DWORD error = platform::GetLastError();
  return error == platform::ERROR_SUCCESS ? platform::E_FAIL : platform::HRESULT_FROM_WIN32(error);
}

std::int32_t LowIndex(platform::WPARAM wparam) {
  return platform::LoWord(static_cast<platform::DWORD>(wparam));
}

}  // namespace

HRESULT CWmpPlugin::CreateCommandWindow() {
  platform::WNDCLASS window_class;
  window_class.lpfnWndProc = &CommandWindowProc;
  window_class.lpszClassName = media::kCommandWindowClass;
  if (!platform::RegisterClass(window_class)) {
    return LastErrorResult();
  }
  command_window_ =
      platform::CreateWindowEx(0, media::kCommandWindowClass, media::kCommandWindowTitle, platform::WS_CAPTION, 0, 0, 1,
                               1, platform::HWND(), platform::HINSTANCE(), nullptr);
  if (!command_window_) {
    const HRESULT result = LastErrorResult();
    static_cast<void>(platform::UnregisterClass(media::kCommandWindowClass, platform::HINSTANCE()));
    return result;
  }
  platform::SetWindowLongPtr(command_window_, platform::GWL_USERDATA, reinterpret_cast<platform::LONG_PTR>(this));
  return platform::S_OK;
}

void CWmpPlugin::DestroyCommandWindow() {
  if (!command_window_) {
    return;
  }
  platform::SetWindowLongPtr(command_window_, platform::GWL_USERDATA, 0);
  static_cast<void>(platform::DestroyWindow(command_window_));
  static_cast<void>(platform::UnregisterClass(media::kCommandWindowClass, platform::HINSTANCE()));
  command_window_ = platform::HWND();
}

void CWmpPlugin::PostOwnCommand(MediaCommand command) {
  static_cast<void>(platform::PostMessage(command_window_, static_cast<platform::UINT>(command), 0, 0));
}

platform::LRESULT CWmpPlugin::CommandWindowProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                                platform::LPARAM lparam) {
  auto* plugin = reinterpret_cast<CWmpPlugin*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
  const bool is_command = message >= media::kFirstMediaCommand && message <= media::kLastMediaCommand &&
                          message != media::kUnusedMediaCommand;
  if (!plugin || !is_command) {
    return platform::DefWindowProc(window, message, wparam, lparam);
  }
  // A receiver's reaction to a record may release the last reference the player holds.
  const platform::RefPtr<CWmpPlugin> hold(plugin);
  return plugin->HandleCommand(static_cast<MediaCommand>(message), wparam, lparam);
}

HRESULT CWmpPlugin::HandleCommand(MediaCommand command, platform::WPARAM wparam, platform::LPARAM lparam) {
  switch (command) {
    case MediaCommand::MEDIA_CMD_REFRESH:
      PublishState();
      return platform::S_OK;
    case MediaCommand::MEDIA_CMD_PLAY:
    case MediaCommand::MEDIA_CMD_PAUSE:
      Play(command, static_cast<std::int32_t>(lparam));
      return platform::S_OK;
    case MediaCommand::MEDIA_CMD_GET_ITEM:
      SendItem(LowIndex(wparam), media::MediaRecordKind::MEDIA_REC_ITEM);
      return platform::S_OK;
    case MediaCommand::MEDIA_CMD_PREFETCH_ITEM:
      SendItem(LowIndex(wparam), media::MediaRecordKind::MEDIA_REC_PREFETCH_ITEM);
      return platform::S_OK;
    case MediaCommand::MEDIA_CMD_REGISTER:
      return Register(wparam, lparam);
    case MediaCommand::MEDIA_CMD_GET_POSITION:
      PublishPosition();
      return platform::S_OK;
    case MediaCommand::MEDIA_CMD_SEEK:
      RETURN_IF_FAILED(SetPosition(core_.Get(), static_cast<std::uint32_t>(wparam)));
      PublishPosition();
      return platform::S_OK;
    case MediaCommand::MEDIA_CMD_GET_CONTROLS:
      return SendControls();
    case MediaCommand::MEDIA_CMD_NEXT:
      return Skip(true);
    case MediaCommand::MEDIA_CMD_PREVIOUS:
      return Skip(false);
  }
  return platform::S_OK;
}

HRESULT CWmpPlugin::Register(platform::WPARAM kind, platform::LPARAM window_word) {
  const platform::HWND window(static_cast<std::uint32_t>(window_word));
  if (window_word != 0 && !platform::IsWindow(window)) {
    return platform::E_INVALIDARG;
  }
  if (kind == static_cast<platform::WPARAM>(media::MediaTarget::MEDIA_TARGET_HOME)) {
    home_window_ = window;
  } else if (kind == static_cast<platform::WPARAM>(media::MediaTarget::MEDIA_TARGET_LOCKSCREEN)) {
    lock_window_ = window;
  } else {
    return platform::E_INVALIDARG;
  }
  UpdateTargets(false);
  return platform::S_OK;
}

HRESULT CWmpPlugin::Skip(bool forward) {
  const std::int32_t before = GetCurrentIndex(core_.Get());
  RETURN_IF_FAILED(Step(core_.Get(), forward));
  const std::int32_t after = GetCurrentIndex(core_.Get());
  if (after == media::kNoIndex) {
    return platform::E_FAIL;
  }
  if (after == before) {
    PostOwnCommand(MediaCommand::MEDIA_CMD_GET_POSITION);
  } else {
    SendItem(after, media::MediaRecordKind::MEDIA_REC_ITEM);
  }
  return platform::S_OK;
}

}  // namespace mediaplugin
