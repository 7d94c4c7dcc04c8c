// The pictorial frame's life: creation, start-up, the form and its element tree, the fonts, and the
// release of everything in the reverse order.

#include "home/host/lumen/lumen_frame.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "home/host/lumen/lumen_takeover.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/navbar/shell_takeover.h"
#include "home/host/util/device_lock.h"
#include "home/host/util/host_module.h"
#include "home/host/util/settings_keys.h"
#include "include/home/errors.h"
#include "platform/base/bounded_string.h"
#include "platform/base/last_error.h"
#include "platform/clock/tick_count.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/screen.h"
#include "platform/power/power.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell_state.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_position.h"

namespace home {
namespace {

CLumenFrame* running_frame = nullptr;

constexpr char16_t kFontsKey[] = u"Software\\Zerizozed\\Plaza\\Fonts";
// In the order of FrameFont.
constexpr std::array<std::u16string_view, kLumenFontCount> kFontValues = {u"TitleText", u"Text1", u"Text2",
                                                                          u"Text1_Small"};
constexpr std::size_t kFontValueChars = 260;
constexpr double kPointsPerInch = 72.0;
constexpr platform::DWORD kFormStyle = platform::WS_CHILD | platform::WS_VISIBLE;
constexpr platform::DWORD kFormPassThrough = 16;
constexpr platform::UINT kHostPlaceFlags = platform::SWP_NOZORDER | platform::SWP_NOOWNERZORDER;

// A number at the start of `text`, as the C library reads one; the rest is ignored.
std::string Narrow(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (const char16_t unit : text) {
    narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  }
  return narrow;
}

}  // namespace

CLumenFrame* GetLumenFrame() {
  return running_frame;
}

platform::HRESULT ParseLumenFont(std::u16string_view value, int pixels_per_inch, platform::LOGFONT* font) {
  const std::size_t face_end = value.find(u',');
  if (face_end == std::u16string_view::npos) {
    return platform::E_INVALIDARG;
  }
  const std::size_t points_end = value.find(u',', face_end + 1);
  if (points_end == std::u16string_view::npos) {
    return platform::E_INVALIDARG;
  }
  *font = platform::LOGFONT{};
  RETURN_IF_FAILED(platform::StringCchCopy(font->lfFaceName, value.substr(0, face_end)));
  const std::string points = Narrow(value.substr(face_end + 1, points_end - face_end - 1));
  const std::string weight = Narrow(value.substr(points_end + 1));
  const double height = std::floor((pixels_per_inch * std::strtod(points.c_str(), nullptr) / kPointsPerInch) + 0.5);
  font->lfHeight = std::abs(static_cast<platform::LONG>(height));
  font->lfWeight = static_cast<platform::LONG>(std::strtol(weight.c_str(), nullptr, 10));
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::Create(platform::HWND host_window, ITimerService* event_manager, CPluginList* plugins,
                                      platform::RefPtr<IHomeFrame>* frame) {
  if (!frame) {
    return platform::E_INVALIDARG;
  }
  frame->Reset();
  if (running_frame) {
    return platform::E_FAIL;
  }
  auto* made = new (std::nothrow) CLumenFrame();
  if (!made) {
    return platform::E_OUTOFMEMORY;
  }
  platform::RefPtr<CLumenFrame> created = platform::RefPtr<CLumenFrame>::Adopt(made);
  RETURN_IF_FAILED(created->Initialize(host_window, event_manager, plugins));
  running_frame = created.Get();
  *frame = std::move(created);
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::CheckStartupState() {
  platform::DWORD value = 0;
  if (platform::Failed(platform::SHGetShellStateValue(kLumenStartupStateId, &value)) || value == 0) {
    return platform::E_FAIL;
  }
  return platform::S_OK;
}

CLumenFrame::~CLumenFrame() {
  // Nothing the power thread uses goes before it has ended, even without a Shutdown.
  ReleaseAll();
}

platform::HRESULT CLumenFrame::Initialize(platform::HWND host_window, ITimerService* event_manager,
                                          CPluginList* plugins) {
  host_window_ = host_window;
  platform::HRESULT result = CheckStartupState();
  if (platform::Succeeded(result)) {
    plugins_ = plugins;
    event_manager_ = event_manager;
    result = SubclassLumenShellWindows();
  }
  if (platform::Succeeded(result)) {
    platform::DWORD lock = 0;
    // A phone that never wrote the value is unlocked.
    if (platform::Succeeded(
            platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kDeviceLockKey, kDeviceLockValue, &lock))) {
      lock_value_ = lock;
    }
    platform::DWORD flags = 0;
    if (!platform::GetSystemPowerState({}, &flags)) {
      result = platform::HRESULT_FROM_WIN32(platform::GetLastError());
    }
    power_flags_ = flags;
  }
  if (platform::Succeeded(result)) {
    result = platform::LatticeInitialize(HostModule());
    lattice_initialized_ = platform::Succeeded(result);
  }
  if (platform::Succeeded(result)) {
    result = LoadLumenFonts();
  }
  if (platform::Succeeded(result)) {
    result = CreateLumenForm(host_window);
  }
  if (platform::Succeeded(result)) {
    result = power_thread_.Start(this);
  }
  if (platform::Succeeded(result)) {
    result = CreateStatusBar();
  }
  if (platform::Failed(result)) {
    Stop();
    ReleaseAll();
  }
  return result;
}

platform::HRESULT CLumenFrame::LoadLumenFonts() {
  int pixels_per_inch = 0;
  {
    const framework::ScopedWindowDc screen(platform::HWND{});
    pixels_per_inch = platform::GetDeviceCaps(screen.Get(), platform::LOGPIXELSY);
  }
  for (std::size_t index = 0; index < fonts_.size(); ++index) {
    std::array<char16_t, kFontValueChars> value{};
    RETURN_IF_FAILED(
        platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kFontsKey, kFontValues.at(index), value));
    platform::LOGFONT description;
    RETURN_IF_FAILED(ParseLumenFont(value.data(), pixels_per_inch, &description));
    fonts_.at(index).Reset(platform::CreateFontIndirect(description));
    if (!fonts_.at(index)) {
      return platform::HRESULT_FROM_WIN32(platform::GetLastError());
    }
  }
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::CreateLumenForm(platform::HWND host_window) {
  static_cast<void>(TakeScreenSize());
  layout_ = std::make_unique<CLumenLayout>();
  RETURN_IF_FAILED(layout_->Init(screen_width_, screen_height_));
  RETURN_IF_FAILED(CreateFormWindow(host_window));
  RETURN_IF_FAILED(BuildTree());
  return platform::RegistryNotifyWindow(platform::HKEY_LOCAL_MACHINE, kDeviceLockKey, kDeviceLockValue, GetFormWindow(),
                                        WM_FRAME_LOCK_CHANGED, 0, &lock_watch_);
}

bool CLumenFrame::TakeScreenSize() {
  const int width = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int height = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  const bool changed = width != screen_width_ || height != screen_height_;
  screen_width_ = width;
  screen_height_ = height;
  return changed;
}

platform::HRESULT CLumenFrame::CreateFormWindow(platform::HWND host_window) {
  host_window_ = host_window;
  // The pictorial screen lies between the shell's bars, its status bar right under the top one.
  const platform::RECT area = ShellWorkArea();
  platform::SetWindowPos(host_window, platform::HWND(), area.left, area.top, platform::RectWidth(area),
                         platform::RectHeight(area), kHostPlaceFlags);
  platform::ShowWindow(host_window, platform::SW_SHOW);
  platform::UpdateWindow(host_window);
  platform::RECT client;
  if (!platform::GetClientRect(host_window, &client)) {
    return platform::E_FAIL;
  }
  const platform::HWND window =
      platform::LatticeCreateWindow(kFormWindowName, 0, kFormStyle, host_window, client, 0,
                                    &CLumenFrame::LumenFormWndProc, nullptr, kFormPassThrough);
  if (!window) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  form_window_.store(window.Id());
  stepper_ = std::make_unique<AnimationStepper>();
  stepper_->window = window;
  stepper_->last_step = platform::GetTickCount();
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::BuildTree() {
  platform::RefPtr<platform::ILatticeWindow> object;
  RETURN_IF_FAILED(platform::LatticeGetWindowObject(GetFormWindow(), object.Put()));
  platform::RefPtr<platform::ILatticeElement> root;
  RETURN_IF_FAILED(object.As(&root));
  RETURN_IF_FAILED(root->GetClock(root_clock_.Put()));
  LumenFrameSection section;
  RETURN_IF_FAILED(GetLayoutSection(LayoutSection::kFrame, sizeof section, &section));
  const std::array<const LumenPath*, kLumenFrameLayerCount> paths = {
      &section.text_panel_image, &section.text_panel_no_indicators_image, &section.text_glow_image};
  for (std::size_t layer = 0; layer < frame_images_.size(); ++layer) {
    RETURN_IF_FAILED(platform::LatticeCreateImageContent(frame_images_.at(layer).Put()));
    // A skin file that does not load leaves its layer empty.
    static_cast<void>(frame_images_.at(layer)->LoadFromFile(paths.at(layer)->data(), 0));
  }
  RETURN_IF_FAILED(background_.Attach(root.Get()));
  RETURN_IF_FAILED(stage_.Attach(&background_));
  RETURN_IF_FAILED(container_.Attach(root.Get()));
  const LumenRect& rect = section.container_rect;
  RETURN_IF_FAILED(container_.SetRect({rect.x, rect.y, rect.width, rect.height}));
  RETURN_IF_FAILED(container_.Hide());
  container_control_ = platform::RefPtr<framework::CControl>::Adopt(new framework::CControl());
  return container_control_->AttachElement(container_.GetElement());
}

platform::HRESULT CLumenFrame::CreateStatusBar() {
  status_bar_ = COperatorBar::Create();
  if (!status_bar_) {
    return platform::E_OUTOFMEMORY;
  }
  return status_bar_->Initialize(event_manager_, &background_, this);
}

platform::HRESULT CLumenFrame::CreatePluginPanels() {
  plugin_count_ = plugins_ ? plugins_->Count() : 0;
  panel_ = std::make_unique<CSelectionPanel>();
  return panel_->Initialize(&background_, plugin_count_, this);
}

platform::HRESULT CLumenFrame::ReloadLayout() {
  ReleaseForm();
  RETURN_IF_FAILED(CreateLumenForm(host_window_));
  RETURN_IF_FAILED(CreatePluginPanels());
  RETURN_IF_FAILED(CreateStatusBar());
  RETURN_IF_FAILED(ArrangeElements());
  if (plugins_) {
    plugins_->BroadcastEvent(HostEvent::kLayoutChanged, reinterpret_cast<HostEventArg>(container_control_.Get()));
  }
  return ShowCurrentPlugin(true);
}

void CLumenFrame::ReleaseForm() {
  layout_.reset();
  if (lock_watch_) {
    platform::RegistryCloseNotification(lock_watch_);
    lock_watch_ = platform::HREGNOTIFY();
  }
  const platform::HWND window = GetFormWindow();
  if (stepper_) {
    platform::KillTimer(window, stepper_->timer);
    stepper_.reset();
  }
  if (window) {
    form_window_.store(0);
    platform::DestroyWindow(window);
  }
  for (auto& image : frame_images_) {
    image.Reset();
  }
  if (panel_) {
    // The switch the panel ran can no longer report: the move ends here.
    panel_->Release();
    panel_.reset();
    const platform::CriticalSectionLock lock(move_lock_);
    moving_ = false;
    queued_steps_ = 0;
    key_pending_ = false;
    pending_key_ = 0;
  }
  if (status_bar_) {
    // Its watches hold it: they end first, also after a failed start.
    status_bar_->Shutdown();
    status_bar_.Reset();
  }
  root_clock_.Reset();
  container_control_.Reset();
  stage_.ReleaseParts();
  container_.ReleaseParts();
  background_.ReleaseParts();
}

void CLumenFrame::ReleaseAll() {
  if (lock_watch_) {
    platform::RegistryCloseNotification(lock_watch_);
    lock_watch_ = platform::HREGNOTIFY();
  }
  {
    const platform::CriticalSectionLock lock(refresh_lock_);
    refresh_queue_.clear();
  }
  power_thread_.Stop();
  ReleaseForm();
  // After the form: its texts borrow the fonts.
  for (ScopedFont& font : fonts_) {
    font.Reset();
  }
  if (lattice_initialized_) {
    platform::LatticeUninitialize();
    lattice_initialized_ = false;
  }
  if (running_frame == this) {
    running_frame = nullptr;
  }
}

platform::HRESULT CLumenFrame::Stop() {
  RestoreLumenShellWindows();
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::Shutdown() {
  // Releasing the form shuts the status bar down first.
  ReleaseAll();
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::PostFormMessage(platform::UINT message, platform::WPARAM wparam,
                                               platform::LPARAM lparam) const {
  if (!platform::PostMessage(GetFormWindow(), message, wparam, lparam)) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::GetLayoutSection(LayoutSection section, std::size_t size, void* buffer) {
  return layout_ ? layout_->GetSection(section, size, buffer) : platform::E_UNEXPECTED;
}

platform::HRESULT CLumenFrame::GetFrameLayer(FrameLayer layer,
                                             platform::RefPtr<platform::ILatticeImageContent>* image) {
  const auto index = static_cast<std::size_t>(layer);
  if (!image || index >= frame_images_.size()) {
    return platform::E_INVALIDARG;
  }
  *image = frame_images_.at(index);
  return platform::S_OK;
}

platform::HFONT CLumenFrame::GetFont(FrameFont font) {
  const auto index = static_cast<std::size_t>(font);
  return index < fonts_.size() ? fonts_.at(index).Get() : platform::HFONT();
}

platform::HRESULT CLumenFrame::SetSoftKey2Text(const char16_t* text) {
  return SetLumenSoftKey2Text(text);
}

bool CLumenFrame::IsDisplayOn() const {
  return IsDisplayLit(power_flags_);
}

bool CLumenFrame::IsLocked() const {
  return IsDeviceLocked(lock_value_);
}

platform::HRESULT CLumenFrame::RegisterPluginGuid(const platform::CLSID* class_id) {
  if (!class_id) {
    return platform::E_INVALIDARG;
  }
  end_key_plugins_.push_back(*class_id);
  return platform::S_OK;
}

platform::HRESULT CLumenFrame::GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) {
  return plugins_ ? plugins_->GetPlugin(index, plugin) : E_PLUGIN_NOT_FOUND;
}

platform::HRESULT CLumenFrame::FindPlugin(const platform::CLSID& class_id, platform::RefPtr<IPlugin>* plugin,
                                          int* index) {
  return plugins_ ? plugins_->FindByClassId(class_id, plugin, index) : E_PLUGIN_NOT_FOUND;
}

}  // namespace home
