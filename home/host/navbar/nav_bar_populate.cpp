// Filling the list: the docked plug-ins, one row per plug-in with content, the condensed views in the
// rows the list realises and the expanded views under the focus highlight.

#include <array>

#include "framework/core/host/canvas.h"
#include "home/host/navbar/nav_bar.h"
#include "home/host/util/settings_keys.h"
#include "platform/base/guid.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kHomePluginGuidValue[] = u"HomePluginGuid";
constexpr std::size_t kHomePluginGuidChars = 260;

platform::HRESULT ViewOf(IHomeFrame* frame, int index, ViewKind kind, platform::RefPtr<IPlugin>* plugin,
                         platform::RefPtr<framework::CControl>* view) {
  RETURN_IF_FAILED(frame->GetPlugin(index, plugin));
  RETURN_IF_FAILED((*plugin)->GetView(kind, view));
  return *view ? platform::S_OK : platform::E_UNEXPECTED;
}

}  // namespace

void CNavBar::ReadHomePlugin() {
  std::array<char16_t, kHomePluginGuidChars> text{};
  if (platform::Failed(
          platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kHomePluginGuidValue, text))) {
    return;
  }
  const std::optional<platform::GUID> guid = platform::ParseGuid(text.data());
  platform::RefPtr<IPlugin> plugin;
  int index = 0;
  if (guid && platform::Succeeded(frame_->FindPlugin(*guid, &plugin, &index))) {
    home_index_ = index;
    // A focus carried from the controller of another orientation wins over the home plug-in.
    if (!focus_carried_) {
      saved_focus_ = index;
    }
  }
}

bool CNavBar::WantsRow(int index) const {
  platform::RefPtr<IPlugin> plugin;
  platform::RefPtr<framework::CControl> view;
  return platform::Succeeded(frame_->GetPlugin(index, &plugin)) && plugin->HasContent() &&
         platform::Succeeded(plugin->GetView(ViewKind::kCondensed, &view)) && view;
}

bool CNavBar::RowsMatchPlugins() const {
  int row = 0;
  for (int index = docked_count_; index < frame_->GetPluginCount(); ++index) {
    if (WantsRow(index)) {
      if (ItemIdAt(row) != index) {
        return false;
      }
      ++row;
    }
  }
  return row == static_cast<int>(list_->GetItemCount());
}

platform::HRESULT CNavBar::Populate() {
  if (list_->GetItemCount() > 0 && RowsMatchPlugins()) {
    RETURN_IF_FAILED(RefillRows());
  } else {
    if (list_->GetItemCount() > 0) {
      // The set of rows changed: rebuild around the row focused now.
      CopyStateFrom(this);
    }
    RETURN_IF_FAILED(FillList());
  }
  return NotifyDocked();
}

platform::HRESULT CNavBar::FillList() {
  if (first_populate_) {
    ReadHomePlugin();
    first_populate_ = false;
  }
  if (docked_count_ == 0) {
    RETURN_IF_FAILED(DockPlugins());
  }
  RETURN_IF_FAILED(AttachExpandedViews());
  RETURN_IF_FAILED(list_->RemoveAllItems());
  for (int index = docked_count_; index < frame_->GetPluginCount(); ++index) {
    if (WantsRow(index)) {
      RETURN_IF_FAILED(list_->AddItem(index));
    }
  }
  RETURN_IF_FAILED(list_->Rebuild(list_->GetFocusIndex()));
  if (list_->GetItemCount() > 0 && RowOfPlugin(saved_focus_) != 0) {
    RETURN_IF_FAILED(ScrollToPlugin(saved_focus_, 0));
  }
  return ChangeSelection(list_.Get(), framework::NavigatePhase::PHASE_BEGIN);
}

platform::HRESULT CNavBar::RefillRows() {
  const int count = static_cast<int>(list_->GetItemCount());
  for (int row = 0; row < count; ++row) {
    const framework::CListViewItem* item = list_->GetItem(row);
    // Rows the list has not realised have no control to hang a view into.
    if (item && item->GetControl()) {
      RETURN_IF_FAILED(OnItemRealized(true, item->GetControl(), item->GetId()));
    }
  }
  // The docked views and the operator bar's view are not rows: refresh them too.
  for (int index = 0; index < docked_count_; ++index) {
    SendEvent(index, HostEvent::kRefreshCondensed, 0);
  }
  if (operator_bar_ && operator_bar_->GetVisibility() > 0) {
    SendEvent(docked_count_, HostEvent::kRefreshCondensed, 0);
  }
  return ScrollToPlugin(saved_focus_, 0);
}

platform::HRESULT CNavBar::NotifyDocked() {
  if (docked_count_ == 0) {
    return platform::S_OK;
  }
  int active = 0;
  if (platform::Succeeded(GetActiveIndex(&active))) {
    return SendEvent(0, HostEvent::kDeactivated, 0);
  }
  return SendEvent(0, HostEvent::kActivated, ActivationArgument());
}

platform::HRESULT CNavBar::DockPlugins() {
  docked_count_ = 0;
  if (!docked_) {
    return platform::S_OK;
  }
  for (int index = 0; index < frame_->GetPluginCount(); ++index) {
    framework::CControl* slot = docked_->GetChild(static_cast<std::uint32_t>(index));
    if (!slot) {
      break;
    }
    platform::RefPtr<IPlugin> plugin;
    platform::RefPtr<framework::CControl> view;
    RETURN_IF_FAILED(ViewOf(frame_, index, ViewKind::kCondensed, &plugin, &view));
    RETURN_IF_FAILED(view->SetParent(slot, framework::ParentGeometry::kKeep));
    RETURN_IF_FAILED(view->SetVisibility(1.0F));
    RETURN_IF_FAILED(plugin->OnHostEvent(HostEvent::kRefreshCondensed, 0));
    RETURN_IF_FAILED(slot->SetVisibility(1.0F));
    RETURN_IF_FAILED(plugin->OnHostEvent(HostEvent::kDeactivated, 0));
    ++docked_count_;
  }
  return docked_count_ > 0 ? docked_->SetVisibility(1.0F) : platform::S_OK;
}

platform::HRESULT CNavBar::AttachExpandedViews() {
  framework::CControl* focus = list_->FindDescendant(kFocusName);
  if (!focus) {
    return platform::E_UNEXPECTED;
  }
  for (int index = docked_count_; index < frame_->GetPluginCount(); ++index) {
    platform::RefPtr<IPlugin> plugin;
    platform::RefPtr<framework::CControl> view;
    if (platform::Succeeded(ViewOf(frame_, index, ViewKind::kExpanded, &plugin, &view))) {
      RETURN_IF_FAILED(view->SetParent(focus, framework::ParentGeometry::kKeep));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CNavBar::OnItemRealized(bool realized, framework::CControl* control, std::int32_t id) {
  platform::RefPtr<IPlugin> plugin;
  platform::RefPtr<framework::CControl> view;
  RETURN_IF_FAILED(ViewOf(frame_, id, ViewKind::kCondensed, &plugin, &view));
  if (id == docked_count_ && operator_bar_) {
    if (operator_bar_->GetVisibility() > 0) {
      return platform::S_OK;
    }
    list_->SetOverscan(view->GetHeight());
  }
  if (realized) {
    RETURN_IF_FAILED(view->SetParent(control, framework::ParentGeometry::kKeep));
  } else {
    const platform::RefPtr<framework::CCanvas> canvas = framework::FindCanvas(list_.Get());
    RETURN_IF_FAILED(view->SetParent(canvas.Get(), framework::ParentGeometry::kKeep));
  }
  RETURN_IF_FAILED(control->SetOpacity(0));
  RETURN_IF_FAILED(control->SetVisibility(1.0F));
  RETURN_IF_FAILED(view->SetVisibility(realized ? 1.0F : 0));
  return plugin->OnHostEvent(realized ? HostEvent::kRefreshCondensed : HostEvent::kCondensedRowEvent, 0);
}

}  // namespace home
