#include "home/plugins/notifications/data_bound_plugin.h"

#include <algorithm>
#include <string>

#include "framework/controls/data/data_changed_event_args.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/host/perf_sessions.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/virtual_keys.h"

namespace home {
namespace {

constexpr char16_t kCondensedSuffix[] = u"Condensed";
constexpr char16_t kExpandedSuffix[] = u"Expanded";
constexpr char16_t kNameValue[] = u"Name";
constexpr char16_t kCondensedSubKey[] = u"Condensed";
constexpr float kHidden = 0.0F;

}  // namespace

CDataBoundPlugin::CDataBoundPlugin(const char16_t* layout_base, const char16_t* display_name,
                                   const platform::CLSID* class_id)
    : layout_base_(layout_base), display_name_(display_name), class_id_(class_id) {}

CDataBoundPlugin::~CDataBoundPlugin() {
  ReleaseBinding();
}

platform::HRESULT CDataBoundPlugin::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (iid == ITimerSink::kIid) {
    *object = static_cast<ITimerSink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return platform::E_NOINTERFACE;
}

std::uint32_t CDataBoundPlugin::Release() {
  const std::uint32_t remaining = count_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

platform::HRESULT CDataBoundPlugin::Initialize(IHomeFrame* frame, ITimerService* /*host*/,
                                               framework::CControl* /*container*/, CRegistryKey* /*key*/) {
  frame_ = frame;
  RETURN_IF_FAILED(LoadLayouts());
  RETURN_IF_FAILED(BindData());
  return binder_ ? binder_->SetTarget(list_.Get()) : platform::E_UNEXPECTED;
}

platform::HRESULT CDataBoundPlugin::Uninitialize() {
  ReleaseBinding();
  list_.Reset();
  expanded_layout_.Reset();
  condensed_layout_.Reset();
  return platform::S_OK;
}

void CDataBoundPlugin::ReleaseBinding() {
  // The binder only borrows the list: it lets go of it before anything else does.
  if (binder_) {
    static_cast<void>(binder_->SetDataSet(nullptr));
    static_cast<void>(binder_->SetTarget(nullptr));
    binder_.Reset();
  }
  listeners_.clear();
}

platform::HRESULT CDataBoundPlugin::GetExpandedContent(platform::RefPtr<framework::CControl>* /*content*/) {
  return platform::E_NOTIMPL;
}

platform::HRESULT CDataBoundPlugin::OnHostEvent(HostEvent event, HostEventArg /*argument*/) {
  if (event != HostEvent::kLayoutChanged) {
    return platform::S_OK;
  }
  const platform::RefPtr<framework::CControl> old_list = list_;
  RETURN_IF_FAILED(LoadLayouts());
  return binder_ ? binder_->SetTarget(list_.Get()) : platform::S_OK;
}

platform::HRESULT CDataBoundPlugin::HandleCommand(PluginCommand command) {
  switch (command) {
    case PluginCommand::kPreviousPage:
      return ForwardKey(platform::WM_KEYDOWN, platform::VK_LEFT, true);
    case PluginCommand::kNextPage:
      return ForwardKey(platform::WM_KEYDOWN, platform::VK_RIGHT, true);
    case PluginCommand::kLeftReleased:
      return ForwardKey(platform::WM_KEYUP, platform::VK_LEFT, false);
    case PluginCommand::kRightReleased:
      return ForwardKey(platform::WM_KEYUP, platform::VK_RIGHT, false);
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CDataBoundPlugin::ForwardKey(platform::UINT message, platform::WPARAM key, bool marked) {
  framework::CBaseListView* list = List();
  if (!list) {
    return platform::E_UNEXPECTED;
  }
  if (marked) {
    framework::BeginHomeScreenMarker(framework::HomeScreenMarker::kPageSwitching);
  }
  static_cast<void>(list->ForwardInput(message, key, 0));
  if (marked) {
    framework::EndHomeScreenMarker(framework::HomeScreenMarker::kPageSwitching);
  }
  return platform::S_OK;
}

platform::HRESULT CDataBoundPlugin::GetIconPath(int /*index*/, std::span<char16_t> /*path*/) {
  return platform::E_NOTIMPL;
}

platform::HRESULT CDataBoundPlugin::GetDisplayName(std::span<char16_t> name) {
  if (name.empty()) {
    return platform::E_INVALIDARG;
  }
  const std::u16string_view text = display_name_ ? display_name_ : u"";
  const std::size_t length = std::min(text.size(), name.size() - 1);
  std::copy_n(text.begin(), length, name.begin());
  name[length] = u'\0';
  return platform::S_OK;
}

platform::HRESULT CDataBoundPlugin::SaveState(platform::HKEY key) {
  RETURN_IF_FAILED(platform::RegistrySetString(key, u"", kNameValue, display_name_ ? display_name_ : u""));
  if (expanded_layout_) {
    RETURN_IF_FAILED(expanded_layout_->SaveToRegistry(key, u"", true));
  }
  framework::ScopedRegistryKey condensed;
  const platform::LONG error =
      platform::RegCreateKeyEx(key, kCondensedSubKey, 0, platform::KEY_ALL_ACCESS, condensed.Put(), nullptr);
  RETURN_IF_FAILED(platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error)));
  return condensed_layout_ ? condensed_layout_->SaveToRegistry(condensed.Get(), u"", true) : platform::S_OK;
}

platform::HRESULT CDataBoundPlugin::MarkUpdated() {
  updated_ = true;
  return platform::S_OK;
}

platform::HRESULT CDataBoundPlugin::GetView(ViewKind kind, platform::RefPtr<framework::CControl>* root) {
  if (kind != ViewKind::kExpanded && kind != ViewKind::kCondensed) {
    return platform::E_INVALIDARG;
  }
  const platform::RefPtr<framework::CControl>& layout =
      kind == ViewKind::kExpanded ? expanded_layout_ : condensed_layout_;
  if (!layout) {
    return platform::E_OUTOFMEMORY;
  }
  *root = layout;
  return platform::S_OK;
}

platform::HRESULT CDataBoundPlugin::AddListener(framework::CDataSet* set) {
  if (!set) {
    return platform::E_UNEXPECTED;
  }
  const bool listed =
      std::any_of(listeners_.begin(), listeners_.end(),
                  [set](const platform::RefPtr<framework::CDataSet>& each) { return each.Get() == set; });
  if (!listed) {
    listeners_.emplace_back(set);
  }
  return platform::S_OK;
}

void CDataBoundPlugin::RemoveListener(framework::CDataSet* set) {
  std::erase_if(listeners_, [set](const platform::RefPtr<framework::CDataSet>& each) { return each.Get() == set; });
}

void CDataBoundPlugin::ToggleExpanded() {
  // A handler may change the listeners: walk a copy.
  const std::vector<platform::RefPtr<framework::CDataSet>> listeners = listeners_;
  for (const platform::RefPtr<framework::CDataSet>& set : listeners) {
    static_cast<void>(set->DataChanged().Fire(set.Get(), framework::GetEmptyDataChangedEventArgs()));
  }
  const bool content = HasContent();
  if (content == expanded_) {
    return;
  }
  expanded_ = content;
  if (frame_) {
    static_cast<void>(frame_->ArrangeElements());
  }
}

platform::HRESULT CDataBoundPlugin::LoadLayouts() {
  list_.Reset();
  expanded_layout_.Reset();
  condensed_layout_.Reset();
  if (!frame_) {
    return platform::E_UNEXPECTED;
  }
  const std::u16string base = layout_base_ ? layout_base_ : u"";
  const std::u16string condensed_name = base + kCondensedSuffix;
  const std::u16string expanded_name = base + kExpandedSuffix;
  framework::CControl* condensed = frame_->GetFormElement(condensed_name.c_str());
  framework::CControl* expanded = frame_->GetFormElement(expanded_name.c_str());
  if (!condensed || !expanded) {
    return platform::E_UNEXPECTED;
  }
  condensed_layout_ = platform::RefPtr<framework::CControl>(condensed);
  expanded_layout_ = platform::RefPtr<framework::CControl>(expanded);
  static_cast<void>(condensed->SetVisibility(kHidden));
  static_cast<void>(expanded->SetVisibility(kHidden));
  framework::CControl* list = expanded->FindDescendant(kPluginDisplayName);
  if (!list || !list->IsKindOf(framework::CBaseListView::kTypeId)) {
    return platform::E_UNEXPECTED;
  }
  list_ = platform::RefPtr<framework::CControl>(list);
  return platform::S_OK;
}

framework::CBaseListView* CDataBoundPlugin::List() const {
  return static_cast<framework::CBaseListView*>(list_.Get());
}

}  // namespace home
