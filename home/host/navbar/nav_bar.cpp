#include "home/host/navbar/nav_bar.h"

#include "framework/core/element/layer.h"
#include "framework/core/host/image.h"
#include "home/host/util/display_style.h"
#include "home/host/util/resource_modules.h"
#include "home/host/util/settings_keys.h"
#include "home/plugins/image_ref.h"
#include "platform/graphics/screen.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/virtual_keys.h"

namespace home {
namespace {

constexpr char16_t kDockOperatorBarValue[] = u"DockOperatorBar";
constexpr platform::DWORD kDockOperatorBarOn = 1;

// Navigation pictures of the style module: the portrait id; landscape ids lie kLandscapeOffset above.
constexpr platform::WORD kLandscapeOffset = 1000;
constexpr platform::WORD kFocusPictureId = 3000;
constexpr platform::WORD kActionFramePictureId = 3300;
struct IndicatorPicture {
  const char16_t* parent;
  const char16_t* image;
  platform::WORD id;
};
constexpr IndicatorPicture kIndicatorPictures[] = {
    {u"NPI", u"Left", 3600},
    {u"NPI", u"Right", 3601},
    {u"MPI", u"Left", 3602},
    {u"MPI", u"Right", 3603},
};
constexpr char16_t kFocusImageName[] = u"Image Default";
constexpr char16_t kActionSequenceName[] = u"Action Sequence";

// Gives `image` the style module's picture unless it has a source already.
platform::HRESULT LoadPictureOnce(framework::CControl* control, platform::WORD id) {
  if (!control || !control->IsKindOf(framework::CImage::kTypeId)) {
    return platform::E_UNEXPECTED;
  }
  auto* image = static_cast<framework::CImage*>(control);
  const framework::ImageSource* source = nullptr;
  if (platform::Succeeded(image->GetSource(&source)) && source && source->kind != framework::ImageSourceKind::kNone) {
    return platform::S_OK;
  }
  return image->SetImageFromModule(GetStyleResourceModule({}), id, 0, platform::ResourceType(kPageImageResourceType));
}

bool IsLandscape() {
  return platform::GetSystemMetrics(platform::SM_CXSCREEN) > platform::GetSystemMetrics(platform::SM_CYSCREEN);
}

}  // namespace

CNavBar::~CNavBar() {
  UnbindIndicators();
  if (focus_) {
    focus_->OnPan().Remove(framework::MakeDelegate(this, &CNavBar::OnFocusPan));
    focus_->OnEndGesture().Remove(framework::MakeDelegate(this, &CNavBar::OnFocusGestureEnd));
  }
  if (list_) {
    list_->Navigate().Remove(framework::MakeDelegate(this, &CNavBar::OnNavigate));
    list_->ItemRealized().Remove(framework::MakeDelegate(this, &CNavBar::OnItemRealized));
  }
}

platform::HRESULT CNavBar::Initialize(IHomeFrame* frame, framework::CForm* form) {
  if (!form) {
    return platform::E_INVALIDARG;
  }
  form_ = platform::RefPtr<framework::CForm>(form);
  framework::CControl* list = form->FindDescendant(kHomeNavName);
  if (!list) {
    return platform::E_UNEXPECTED;
  }
  if (!list->IsKindOf(framework::CListView::kTypeId)) {
    return platform::E_FAIL;
  }
  list_ = platform::RefPtr<framework::CListView>(static_cast<framework::CListView*>(list));
  list_->Navigate().Add(framework::MakeDelegate(this, &CNavBar::OnNavigate));
  list_->ItemRealized().Add(framework::MakeDelegate(this, &CNavBar::OnItemRealized));
  if (frame) {
    frame_ = frame;
  }
  focus_ = list_->FindDescendant(kFocusName);
  if (!focus_) {
    return platform::E_UNEXPECTED;
  }
  focus_->OnPan().Add(framework::MakeDelegate(this, &CNavBar::OnFocusPan));
  focus_->OnEndGesture().Add(framework::MakeDelegate(this, &CNavBar::OnFocusGestureEnd));
  docked_ = form->FindDescendant(kDockedPluginsName);
  rest_ = framework::PointF{};
  ReadOperatorBar();
  list_->EnableEdgeFade();
  return LoadNavigationImages();
}

void CNavBar::ReadOperatorBar() {
  platform::DWORD dock = 0;
  if (platform::Succeeded(
          platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kDockOperatorBarValue, &dock)) &&
      dock == kDockOperatorBarOn && list_->GetParent()) {
    operator_bar_ = list_->GetParent()->GetChild(0);
  }
}

platform::HRESULT CNavBar::LoadNavigationImages() {
  const platform::WORD offset = IsLandscape() ? kLandscapeOffset : 0;
  for (const IndicatorPicture& picture : kIndicatorPictures) {
    framework::CControl* parent = form_->FindDescendant(picture.parent);
    if (parent) {
      RETURN_IF_FAILED(
          LoadPictureOnce(parent->FindDescendant(picture.image), static_cast<platform::WORD>(picture.id + offset)));
    }
  }
  RETURN_IF_FAILED(
      LoadPictureOnce(focus_->FindDescendant(kFocusImageName), static_cast<platform::WORD>(kFocusPictureId + offset)));
  framework::CControl* frames = focus_->FindDescendant(kActionSequenceName);
  if (!frames) {
    return platform::E_UNEXPECTED;
  }
  platform::WORD k = 0;
  for (std::uint32_t index = 0; index < frames->GetChildCount(); ++index) {
    framework::CControl* child = frames->GetChild(index);
    if (child && child->IsKindOf(framework::CImage::kTypeId)) {
      RETURN_IF_FAILED(LoadPictureOnce(child, static_cast<platform::WORD>(kActionFramePictureId + offset + k)));
      ++k;
    }
  }
  return platform::S_OK;
}

void CNavBar::CopyStateFrom(const CNavBar* other) {
  if (!other) {
    activation_.keep_page = 1;
    return;
  }
  activation_.keep_page = 0;
  int focus = other->saved_focus_;
  if (other->list_) {
    other->GetActiveIndex(&focus);
  }
  saved_focus_ = focus;
  focus_carried_ = true;
}

int CNavBar::ItemIdAt(int row) const {
  const framework::CListViewItem* item = list_ ? list_->GetItem(row) : nullptr;
  return item ? item->GetId() : -1;
}

int CNavBar::RowOfPlugin(int plugin) const {
  const int count = static_cast<int>(list_->GetItemCount());
  for (int row = 0; row < count; ++row) {
    if (ItemIdAt(row) == plugin) {
      return row;
    }
  }
  return 0;
}

platform::HRESULT CNavBar::ScrollToPlugin(int plugin, float duration) {
  if (list_->GetItemCount() == 0) {
    return platform::S_OK;
  }
  return list_->ScrollToIndex(RowOfPlugin(plugin), duration, false, framework::AnimationCurve::kEaseInOut);
}

platform::HRESULT CNavBar::GetActiveIndex(int* index) const {
  if (!index) {
    return platform::E_INVALIDARG;
  }
  const framework::CListViewItem* item = list_ ? list_->GetItem(list_->GetFocusIndex()) : nullptr;
  if (!item) {
    return platform::E_OUTOFMEMORY;
  }
  *index = item->GetId();
  return platform::S_OK;
}

platform::HRESULT CNavBar::GetCurrentPlugin(platform::RefPtr<IPlugin>* plugin) const {
  int index = 0;
  RETURN_IF_FAILED(GetActiveIndex(&index));
  return frame_->GetPlugin(index, plugin);
}

platform::HRESULT CNavBar::SendEvent(int plugin, HostEvent event, HostEventArg argument) const {
  platform::RefPtr<IPlugin> target;
  RETURN_IF_FAILED(frame_->GetPlugin(plugin, &target));
  return target->OnHostEvent(event, argument);
}

platform::HRESULT CNavBar::ForwardCommand(PluginCommand command) {
  platform::RefPtr<IPlugin> plugin;
  const platform::HRESULT found = GetCurrentPlugin(&plugin);
  if (platform::Succeeded(found)) {
    return plugin->HandleCommand(command);
  }
  if (command == PluginCommand::kSoftKey2 && docked_ && platform::Succeeded(frame_->GetPlugin(0, &plugin))) {
    return plugin->HandleCommand(command);
  }
  return found;
}

platform::HRESULT CNavBar::ForwardToCurrentPlugin(const FrameActivationRecord& record) {
  platform::RefPtr<IPlugin> plugin;
  const platform::HRESULT found = GetCurrentPlugin(&plugin);
  if (platform::Failed(found) && (docked_count_ == 0 || platform::Failed(frame_->GetPlugin(0, &plugin)))) {
    return found;
  }
  return plugin->OnHostEvent(HostEvent::kFrameActivation, reinterpret_cast<HostEventArg>(&record));
}

platform::HRESULT CNavBar::NotifyCurrentPluginUpdate(int index) {
  int active = -1;
  if (platform::Failed(GetActiveIndex(&active)) || active != index) {
    return platform::S_FALSE;
  }
  return SendEvent(index, HostEvent::kPulseIndicator, 0);
}

platform::HRESULT CNavBar::OnLockChanged(bool locked) {
  platform::RefPtr<IPlugin> home;
  RETURN_IF_FAILED(frame_->GetPlugin(home_index_, &home));
  int active = -1;
  if (locked && (platform::Failed(GetActiveIndex(&active)) || active != home_index_)) {
    RETURN_IF_FAILED(ScrollToPlugin(home_index_, kHomeScrollSeconds));
  }
  return home->OnHostEvent(HostEvent::kLockChanged, locked ? 1 : 0);
}

platform::HRESULT CNavBar::OnHomeOrEndKey(platform::WPARAM key) {
  const HostEvent event = key == platform::VK_LWIN ? HostEvent::kHomeKey : HostEvent::kEndKey;
  RETURN_IF_FAILED(SendEvent(home_index_, event, 0));
  int active = -1;
  if (platform::Failed(GetActiveIndex(&active)) || active != home_index_) {
    return ScrollToPlugin(home_index_, kHomeScrollSeconds);
  }
  return platform::S_OK;
}

platform::HRESULT CNavBar::PlayIntro() {
  if (GetDisplayStyle() != DisplayStyle::kQuartz) {
    return platform::S_OK;
  }
  int active = -1;
  if (platform::Failed(GetActiveIndex(&active)) || active != home_index_) {
    RETURN_IF_FAILED(ScrollToPlugin(home_index_, 0));
  }
  return list_->PlayIntroAnimation(kIntroDelaySeconds);
}

platform::HRESULT CNavBar::ShowNavigation(bool show) {
  for (framework::CControl* control : {static_cast<framework::CControl*>(list_.Get()), docked_}) {
    if (!control) {
      continue;
    }
    RETURN_IF_FAILED(show ? control->AnimateVisibilityTo(1.0F, kNavigationFadeSeconds, 0,
                                                         framework::AnimationCurve::kSharpOut, nullptr)
                          : control->SetVisibility(0));
  }
  return platform::S_OK;
}

platform::HRESULT CNavBar::SaveSelectionPanel(platform::HKEY key, std::u16string_view key_path) {
  RETURN_IF_FAILED(list_->SetRegistryKeyPath(key_path));
  return list_->SaveToRegistry(key, {}, true);
}

platform::HRESULT CNavBar::SaveIcons(platform::HKEY key, std::u16string_view prefix) {
  return list_->SaveItemsToRegistry(key, prefix);
}

}  // namespace home
