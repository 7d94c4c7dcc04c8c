// What reaches the pictorial frame on its form window and from the shell instance: plug-in updates and
// refreshes, lock, power and activation, the frame's images, and the test-state snapshot.

#include <algorithm>
#include <array>

#include "framework/core/element/registry_utilities.h"
#include "home/host/lumen/lumen_frame.h"
#include "home/plugins/image_ref.h"
#include "include/home/plugin.h"
#include "platform/base/format.h"
#include "platform/clock/tick_count.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/messages.h"

namespace home {
namespace {

constexpr char16_t kQaKey[] = u"Software\\Zerizozed\\Plaza\\QA";
constexpr char16_t kNavBarKey[] = u"NavBar";
constexpr char16_t kStatusBarKey[] = u"ONB";
constexpr std::size_t kKeyNameChars = 16;
// What a plug-in's HostEvent::kHeldRefresh carries from the frame.
constexpr HostEventArg kHeldRefreshFromFrame = 2;

// A form message's answer: 1 when the operation succeeded.
platform::LRESULT Answer(platform::HRESULT result) {
  return platform::Succeeded(result) ? 1 : 0;
}

}  // namespace

platform::LRESULT CLumenFrame::LumenFormWndProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                                platform::LPARAM lparam) {
  CLumenFrame* frame = GetLumenFrame();
  if (!frame) {
    return platform::LatticeDefWindowProc(window, message, wparam, lparam);
  }
  const platform::RefPtr<CLumenFrame> held(frame);
  return frame->HandleFormMessage(window, message, wparam, lparam);
}

platform::LRESULT CLumenFrame::HandleFormMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                                 platform::LPARAM lparam) {
  const auto* class_id = reinterpret_cast<const platform::CLSID*>(wparam);
  switch (message) {
    case platform::WM_TIMER:
      if (stepper_ && wparam == stepper_->timer) {
        StepAnimations(stepper_.get(), platform::GetTickCount());
        return 0;
      }
      break;
    case WM_FRAME_ACTIVATE_PLUGIN:
      return Answer(OnActivatePlugin(class_id));
    case WM_FRAME_PLUGIN_UPDATE:
      return Answer(OnPluginUpdate(class_id, static_cast<PluginUpdateKind>(lparam)));
    case WM_FRAME_LOCK_CHANGED:
      return Answer(OnLockStateChanged(static_cast<std::uint32_t>(wparam)));
    case WM_FRAME_PLUGIN_REFRESH:
      return Answer(OnPluginRefresh(class_id));
    case WM_FRAME_PENDING_REFRESH:
      return Answer(OnPendingRefresh());
    case WM_FRAME_POWER_CHANGED:
      return Answer(OnPowerStateChanged(static_cast<std::uint32_t>(wparam)));
    default:
      break;
  }
  return platform::LatticeDefWindowProc(window, message, wparam, lparam);
}

platform::HRESULT CLumenFrame::PostPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  return PostFormMessage(WM_FRAME_PLUGIN_UPDATE, reinterpret_cast<platform::WPARAM>(class_id),
                         static_cast<platform::LPARAM>(kind));
}

platform::HRESULT CLumenFrame::PostActivatePlugin(const platform::CLSID* class_id) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  return PostFormMessage(WM_FRAME_ACTIVATE_PLUGIN, reinterpret_cast<platform::WPARAM>(class_id), 0);
}

platform::HRESULT CLumenFrame::DeliverPendingRefresh() {
  if (!refresh_pending_) {
    return platform::S_OK;
  }
  if (platform::Failed(PostFormMessage(WM_FRAME_PENDING_REFRESH, 0, 0))) {
    return platform::E_FAIL;
  }
  refresh_pending_ = false;
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::OnPendingRefresh() {
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(GetPlugin(current_, &plugin));
  return plugin->OnHostEvent(HostEvent::kHeldRefresh, kHeldRefreshFromFrame);
}

platform::HRESULT CLumenFrame::NotifyPluginActivation() {
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(GetPlugin(current_, &plugin));
  const FrameActivationRecord record{active_ ? 1U : 0U, {}};
  return plugin->OnHostEvent(HostEvent::kFrameActivation, reinterpret_cast<HostEventArg>(&record));
}

platform::HRESULT CLumenFrame::OnActivate(ActivateState state) {
  const bool was_active = active_;
  active_ = state == ActivateState::kActive;
  platform::PostMessage(GetFormWindow(), platform::WM_ACTIVATE, static_cast<platform::WPARAM>(state), 0);
  if (!was_active && active_) {
    static_cast<void>(DeliverQueuedRefreshes());
  }
  RETURN_IF_FAILED(NotifyPluginActivation());
  return status_bar_ ? status_bar_->Refresh() : platform::S_OK;
}

platform::HRESULT CLumenFrame::ArrangeElements() {
  if (!panel_ || !status_bar_) {
    return platform::E_UNEXPECTED;
  }
  LumenBackgroundSection background;
  RETURN_IF_FAILED(GetLayoutSection(LayoutSection::kBackground, sizeof background, &background));
  const LumenRect& area = background.background_rect;
  RETURN_IF_FAILED(background_.SetRect({area.x, area.y, area.width, area.height}));
  RETURN_IF_FAILED(background_.SetImageFile(background.background_image.data()));
  RETURN_IF_FAILED(panel_->Arrange(current_));
  RETURN_IF_FAILED(status_bar_->Arrange());
  LumenFrameSection frame;
  RETURN_IF_FAILED(GetLayoutSection(LayoutSection::kFrame, sizeof frame, &frame));
  const LumenRect& stage = frame.container_rect;
  RETURN_IF_FAILED(stage_.SetRect({stage.x, stage.y, stage.width, stage.height}));
  // The stage itself draws nothing; its children keep their own opacity.
  return stage_.SetOpacity(0);
}

platform::HRESULT CLumenFrame::UpdatePluginBadge(IPlugin* plugin, int index) {
  if (index != current_ && plugin->HasNewItems() && panel_) {
    return panel_->PulseIcon(index);
  }
  return platform::S_FALSE;
}

platform::HRESULT CLumenFrame::OnPluginUpdate(const platform::CLSID* class_id, PluginUpdateKind kind) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<IPlugin> plugin;
  int index = 0;
  RETURN_IF_FAILED(FindPlugin(*class_id, &plugin, &index));
  if (!panel_) {
    return platform::E_UNEXPECTED;
  }
  switch (kind) {
    case PluginUpdateKind::kIconChanged:
      return panel_->UpdateIcon(index);
    case PluginUpdateKind::kStateChanged:
      RETURN_IF_FAILED(plugin->MarkUpdated());
      // While nobody looks, the icon only shows that there is news; it pulses for an onlooker.
      if (!IsLocked() && active_) {
        return UpdatePluginBadge(plugin.Get(), index);
      }
      return panel_->ShowUpdatedIcon(index);
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CLumenFrame::DeliverQueuedRefreshes() {
  if (IsLocked() || !IsDisplayOn() || !active_) {
    return platform::S_FALSE;
  }
  const platform::CriticalSectionLock lock(refresh_lock_);
  platform::HRESULT result = platform::S_OK;
  for (const platform::CLSID& queued : refresh_queue_) {
    platform::RefPtr<IPlugin> plugin;
    int index = 0;
    if (platform::Failed(FindPlugin(queued, &plugin, &index))) {
      continue;
    }
    // The plug-in's own id travels: it lives as long as the plug-in, whatever becomes of the queue.
    const platform::HRESULT posted =
        PostFormMessage(WM_FRAME_PLUGIN_REFRESH, reinterpret_cast<platform::WPARAM>(&plugin->GetClassId()), 0);
    if (platform::Failed(posted) && platform::Succeeded(result)) {
      result = posted;
    }
  }
  return result;
}

platform::HRESULT CLumenFrame::OnPluginRefresh(const platform::CLSID* class_id) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  const bool watched = !IsLocked() && IsDisplayOn() && active_;
  if (!watched && !IsLocked()) {
    return platform::S_OK;
  }
  platform::RefPtr<IPlugin> plugin;
  int index = 0;
  RETURN_IF_FAILED(FindPlugin(*class_id, &plugin, &index));
  if (!watched) {
    return panel_ ? panel_->ShowUpdatedIcon(index) : platform::E_UNEXPECTED;
  }
  {
    const platform::CriticalSectionLock lock(refresh_lock_);
    const auto queued = std::ranges::find(refresh_queue_, *class_id);
    // A refresh handled already, or one for an id no longer queued, is not repeated.
    if (queued == refresh_queue_.end()) {
      return platform::S_OK;
    }
    refresh_queue_.erase(queued);
  }
  return UpdatePluginBadge(plugin.Get(), index);
}

platform::HRESULT CLumenFrame::OnLockStateChanged(std::uint32_t lock) {
  const bool was_locked = IsLocked();
  lock_value_ = lock;
  const bool locked = IsLocked();
  if (locked == was_locked) {
    return platform::S_OK;
  }
  if (!locked) {
    RETURN_IF_FAILED(DeliverQueuedRefreshes());
  }
  platform::RefPtr<IPlugin> first;
  RETURN_IF_FAILED(GetPlugin(0, &first));
  if (locked && current_ != 0) {
    RETURN_IF_FAILED(PostActivatePlugin(&first->GetClassId()));
  }
  return first->OnHostEvent(HostEvent::kLockChanged, locked ? 1 : 0);
}

platform::HRESULT CLumenFrame::OnPowerStateChanged(std::uint32_t power_flags) {
  const bool was_on = (power_flags_ & kPowerStateOn) != 0;
  // User idle alone arrives on its own and keeps what else was on.
  power_flags_ = power_flags == kPowerStateUserIdle ? (power_flags_ | power_flags) : power_flags;
  if (!was_on && IsDisplayOn()) {
    static_cast<void>(DeliverQueuedRefreshes());
  }
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(GetPlugin(current_, &plugin));
  const PowerRecord record{power_flags};
  return plugin->OnHostEvent(HostEvent::kPowerChanged, reinterpret_cast<HostEventArg>(&record));
}

platform::HRESULT CLumenFrame::CreateCoreObject(const ImageRef* image,
                                                platform::RefPtr<platform::ILatticeImageContent>* content) {
  if (!image || !content) {
    return platform::E_INVALIDARG;
  }
  content->Reset();
  if (image->kind == ImageKind::kNone) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::ILatticeImageContent> made;
  RETURN_IF_FAILED(platform::LatticeCreateImageContent(made.Put()));
  switch (image->kind) {
    case ImageKind::kFile:
      RETURN_IF_FAILED(made->LoadFromFile(image->path ? image->path : u"", 0));
      break;
    case ImageKind::kModuleResource:
      RETURN_IF_FAILED(made->SetImageFromModule(image->module, image->resource_id, 0, image->resource_type));
      break;
    case ImageKind::kBitmap:
      RETURN_IF_FAILED(made->SetBitmap(image->bitmap));
      break;
    case ImageKind::kIcon:
      RETURN_IF_FAILED(made->SetIcon(image->icon));
      break;
    default:
      return platform::E_UNEXPECTED;
  }
  *content = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::PublishQaState() {
  framework::ScopedRegistryKey qa;
  RETURN_IF_FAILED(framework::RegRecreateKey(platform::HKEY_LOCAL_MACHINE, kQaKey, qa.Put()));
  RETURN_IF_FAILED(
      platform::RegistrySetDWORD(qa.Get(), {}, u"PluginCount", static_cast<platform::DWORD>(plugin_count_)));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(qa.Get(), {}, u"ActivePlugin", static_cast<platform::DWORD>(current_)));
  if (panel_) {
    framework::ScopedRegistryKey nav_bar;
    RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(qa.Get(), kNavBarKey, &nav_bar));
    RETURN_IF_FAILED(panel_->PublishQaState(nav_bar.Get()));
  }
  if (status_bar_) {
    framework::ScopedRegistryKey bar;
    RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(qa.Get(), kStatusBarKey, &bar));
    RETURN_IF_FAILED(status_bar_->PublishQaState(bar.Get()));
  }
  for (int index = 0; index < plugin_count_; ++index) {
    std::array<char16_t, kKeyNameChars> name{};
    RETURN_IF_FAILED(platform::StringCchPrintf(name, u"%d", index));
    framework::ScopedRegistryKey plugin_key;
    RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(qa.Get(), name.data(), &plugin_key));
    platform::RefPtr<IPlugin> plugin;
    RETURN_IF_FAILED(GetPlugin(index, &plugin));
    RETURN_IF_FAILED(plugin->SaveState(plugin_key.Get()));
  }
  return platform::S_OK;
}

}  // namespace home
