// The frame's form window, its layout per screen size, rotation, the work area and taps.

#include <array>

#include "framework/core/element/resource_paths.h"
#include "framework/core/host/perf_sessions.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/navbar/shell_takeover.h"
#include "home/host/util/device_lock.h"
#include "home/host/util/display_style.h"
#include "home/host/util/settings_keys.h"
#include "platform/base/format.h"
#include "platform/graphics/screen.h"
#include "platform/locale/locale.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/virtual_keys.h"
#include "platform/windowing/window_position.h"

namespace home {
namespace {

constexpr std::size_t kCprFileChars = 260;
constexpr char16_t kLayoutFolder[] = u"\\windows\\";
// The Japanese portraits of the Slate style have layouts of their own.
constexpr platform::DWORD kPrimaryLanguageMask = 0x3FF;
constexpr platform::DWORD kJapanese = 0x11;
constexpr platform::UINT kResizeFlags = platform::SWP_NOZORDER | platform::SWP_NOOWNERZORDER;
constexpr platform::DWORD kFormStyle = platform::WS_CHILD | platform::WS_VISIBLE;
constexpr platform::DWORD kCanvasPassThrough = 48;

constexpr std::size_t kSuffixChars = 32;

std::u16string SizeSuffix(int width, int height) {
  const bool japanese_portrait = width < height &&
                                 (platform::GetUserDefaultLCID() & kPrimaryLanguageMask) == kJapanese &&
                                 GetDisplayStyle() == DisplayStyle::kSlate;
  std::array<char16_t, kSuffixChars> suffix{};
  platform::StringCchPrintf(suffix, japanese_portrait ? u"_%dx%d_0411.cpr" : u"_%dx%d.cpr", width, height);
  return suffix.data();
}

}  // namespace

platform::HRESULT CNavBarFrame::GetCprFilePath() {
  std::array<char16_t, kCprFileChars> name{};
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kCprFileValue, name))) {
    return platform::E_UNEXPECTED;
  }
  const int width = screen_width_ ? screen_width_ : platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int height = screen_height_ ? screen_height_ : platform::GetSystemMetrics(platform::SM_CYSCREEN);
  layout_path_ = kLayoutFolder + std::u16string(name.data()) + SizeSuffix(width, height);
  return platform::S_OK;
}

platform::HRESULT CNavBarFrame::CreateFormWindow(platform::HWND host_window) {
  screen_width_ = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  screen_height_ = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  canvas_ = platform::RefPtr<framework::CCanvas>::Adopt(new framework::CCanvas());
  canvas_->OnFirstPaint().Add(framework::MakeDelegate(this, &CNavBarFrame::OnFormFirstPaint));
  host_window_ = host_window;
  platform::ShowWindow(host_window, platform::SW_SHOW);
  platform::UpdateWindow(host_window);
  platform::RECT rect;
  if (!platform::GetWindowRect(host_window, &rect)) {
    return platform::E_FAIL;
  }
  // The form covers the host's client area from its corner.
  const platform::RECT client{0, 0, platform::RectWidth(rect), platform::RectHeight(rect)};
  RETURN_IF_FAILED(canvas_->CreateWithDefaults(platform::HINSTANCE(), kFormWindowName, 0, kFormStyle, host_window,
                                               client, 0, this, kCanvasPassThrough));
  form_window_.store(canvas_->GetHostedWindow().Id());
  RETURN_IF_FAILED(canvas_->PassThroughC());
  return platform::RegistryNotifyWindow(platform::HKEY_LOCAL_MACHINE, kDeviceLockKey, kDeviceLockValue, GetFormWindow(),
                                        WM_FRAME_LOCK_CHANGED, 0, &lock_watch_);
}

platform::HRESULT CNavBarFrame::ShowLayoutForm() {
  framework::CInlineString name;
  RETURN_IF_FAILED(framework::GetFileNameWithoutExtension(layout_path_, &name));
  framework::CControl* loaded = canvas_->FindDescendant(name.View());
  if (loaded && loaded->IsKindOf(framework::CForm::kTypeId)) {
    if (form_ && form_ != loaded) {
      form_->SetVisibility(0);
    }
    form_ = static_cast<framework::CForm*>(loaded);
    return form_->SetVisibility(1.0F);
  }
  auto form = platform::RefPtr<framework::CForm>::Adopt(new framework::CForm());
  framework::BeginHomeScreenMarker(framework::HomeScreenMarker::kResourceLoading);
  const platform::HRESULT loaded_result = form->Load(canvas_.Get(), layout_path_, framework::ReaderFlags::kNone);
  framework::EndHomeScreenMarker(framework::HomeScreenMarker::kResourceLoading);
  // A form that does not load leaves the one shown before in place.
  RETURN_IF_FAILED(loaded_result);
  if (form_) {
    form_->SetVisibility(0);
  }
  form_ = form.Get();
  return OnThemeChanged();
}

platform::HRESULT CNavBarFrame::ReloadLayout() {
  RETURN_IF_FAILED(GetCprFilePath());
  RETURN_IF_FAILED(ShowLayoutForm());
  RETURN_IF_FAILED(holder_.SwitchForm(form_));
  if (plugins_) {
    plugins_->BroadcastEvent(HostEvent::kLayoutChanged, 0);
  }
  return ArrangeElements();
}

void CNavBarFrame::OnRotate() {
  framework::BeginHomeScreenMarker(framework::HomeScreenMarker::kRotate);
  screen_width_ = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  screen_height_ = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  ReloadLayout();
  framework::RenderCanvasNow(canvas_.Get());
  framework::EndHomeScreenMarker(framework::HomeScreenMarker::kRotate);
}

platform::RECT CNavBarFrame::GetWorkArea() const {
  return ShellWorkArea();
}

platform::SIZE CNavBarFrame::GetWindowSize() const {
  const platform::RECT area = GetWorkArea();
  return platform::SIZE{area.right, area.bottom};
}

void CNavBarFrame::ResizeToWorkArea() {
  const platform::SIZE size = GetWindowSize();
  for (const platform::HWND window : {host_window_, GetFormWindow()}) {
    platform::SetWindowPos(window, platform::HWND(), 0, 0, static_cast<int>(size.cx), static_cast<int>(size.cy),
                           kResizeFlags);
  }
}

platform::HRESULT CNavBarFrame::OnTap(platform::WPARAM /*key_state*/, int /*x*/, int y) {
  framework::CControl* control = form_ ? form_->FindDescendant(kHomeNavName) : nullptr;
  if (!control) {
    return platform::E_UNEXPECTED;
  }
  if (!control->IsKindOf(framework::CListView::kTypeId)) {
    return platform::E_FAIL;
  }
  auto* list = static_cast<framework::CListView*>(control);
  const int top = list->GetY();
  if (static_cast<unsigned>(y - top) >= static_cast<unsigned>(list->GetHeight())) {
    return platform::S_OK;
  }
  const int focus = list->GetFocusIndex();
  const int count = static_cast<int>(list->GetItemCount());
  int hit = count == 0 && focus == 0 ? focus : -1;
  for (int index = 0; index < count && hit < 0; ++index) {
    const framework::CControl* item = list->GetItem(index)->GetControl();
    if (!item) {
      continue;
    }
    const int item_top = top + item->GetY();
    const int height = index == focus ? list->GetFocusHeight() : item->GetHeight();
    if (y >= item_top && y < item_top + height) {
      hit = index;
    }
  }
  if (hit < 0) {
    return platform::S_OK;
  }
  if (hit != focus) {
    return list->ScrollToIndex(hit, kHomeScrollSeconds, false, framework::AnimationCurve::kEaseInOut);
  }
  platform::SendMessage(GetFormWindow(), platform::WM_KEYDOWN, platform::VK_RETURN, 0);
  return platform::S_OK;
}

}  // namespace home
