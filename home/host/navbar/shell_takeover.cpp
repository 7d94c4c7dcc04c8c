#include "home/host/navbar/shell_takeover.h"

#include <array>
#include <vector>

#include "framework/core/host/perf_sessions.h"
#include "framework/core/resources/gdi_handles.h"
#include "framework/core/resources/last_error_result.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/util/settings_keys.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/screen.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/window_background.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/registered_messages.h"
#include "platform/windowing/toolbar.h"
#include "platform/windowing/virtual_keys.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

constexpr char16_t kTaskbarClass[] = u"HHTaskbar";
constexpr char16_t kSoftKey1Key[] = u"Software\\Zerizozed\\Today\\Keys\\112";
constexpr char16_t kSavedSoftKey1Key[] = u"Software\\Zerizozed\\Plaza\\OriginalKeys\\112";
constexpr char16_t kOpenValue[] = u"Open";
constexpr char16_t kSk1TextValue[] = u"SK1TEXT";
constexpr char16_t kSk1UrlValue[] = u"SK1URL";
constexpr char16_t kEnterAnimationMessage[] = u"PRISMPLUS_ENTER_ANIMATION_MESSAGE";
constexpr std::size_t kSoftKey2Chars = 50;
constexpr platform::UINT kSetBarBackground = 0x059A;
constexpr platform::WPARAM kBarBackgroundFlag = 160;
constexpr platform::WPARAM kSettingRestartA = 0xF2;
constexpr platform::WPARAM kSettingRestartB = 0x4B;
constexpr platform::WPARAM kSettingTheme = 0x3002;

struct Takeover {
  platform::HWND desktop;
  platform::WNDPROC desktop_previous = nullptr;
  platform::HWND menu_worker;
  platform::WNDPROC menu_worker_previous = nullptr;
  platform::HWND soft_key_bar;
  std::array<char16_t, kSoftKey2Chars> soft_key2{};
  platform::UINT enter_animation = 0;
};

Takeover& State() {
  static Takeover state;
  return state;
}

// A string value whole, as stored; nothing when it does not read.
std::optional<std::u16string> ReadString(platform::HKEY key, std::u16string_view name) {
  platform::DWORD type = 0;
  platform::DWORD bytes = 0;
  if (platform::RegQueryValueEx(key, name, &type, nullptr, &bytes) != platform::ERROR_SUCCESS ||
      type != platform::REG_SZ) {
    return std::nullopt;
  }
  std::vector<platform::BYTE> data(bytes);
  if (platform::RegQueryValueEx(key, name, &type, data.data(), &bytes) != platform::ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::u16string text(bytes / sizeof(char16_t), u'\0');
  std::copy_n(data.begin(), text.size() * sizeof(char16_t), reinterpret_cast<platform::BYTE*>(text.data()));
  if (const std::size_t end = text.find(u'\0'); end != std::u16string::npos) {
    text.resize(end);
  }
  return text;
}

platform::HRESULT WriteString(platform::HKEY key, std::u16string_view name, std::u16string_view text) {
  return platform::RegistrySetString(key, {}, name, text);
}

platform::HWND FindMenuWorkerWindow(platform::HWND desktop) {
  platform::HWND window = platform::GetWindow(platform::GetDesktopWindow(), platform::GW_CHILD);
  std::array<char16_t, kClassNameChars> name{};
  for (; window; window = platform::GetWindow(window, platform::GW_HWNDNEXT)) {
    if (platform::GetParent(window) == desktop && platform::GetClassName(window, name) > 0 &&
        std::u16string_view(name.data()) == kMenuWorkerClass) {
      return window;
    }
  }
  return platform::HWND();
}

platform::HRESULT SaveTodaySoftKey1() {
  framework::ScopedRegistryKey today;
  std::optional<std::u16string> text;
  std::optional<std::u16string> command;
  if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, kSoftKey1Key, platform::KEY_ALL_ACCESS, today.Put()) ==
      platform::ERROR_SUCCESS) {
    text = ReadString(today.Get(), {});
    command = ReadString(today.Get(), kOpenValue);
  } else if (const platform::LONG created = platform::RegCreateKeyEx(platform::HKEY_CURRENT_USER, kSoftKey1Key, 0,
                                                                     platform::KEY_ALL_ACCESS, today.Put(), nullptr);
             created != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(created));
  }
  framework::ScopedRegistryKey saved;
  if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kSavedSoftKey1Key, platform::KEY_READ, saved.Put()) !=
      platform::ERROR_SUCCESS) {
    // A saved key left by an earlier run keeps the shell's first entry.
    RETURN_IF_FAILED(
        platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSavedSoftKey1Key, {}, text.value_or(u"")));
    RETURN_IF_FAILED(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSavedSoftKey1Key, kOpenValue,
                                                 command.value_or(u"")));
  }
  framework::ScopedRegistryKey settings;
  if (const platform::LONG opened =
          platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kSettingsKey, platform::KEY_READ, settings.Put());
      opened != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(opened));
  }
  const std::optional<std::u16string> own_text = ReadString(settings.Get(), kSk1TextValue);
  const std::optional<std::u16string> own_url = ReadString(settings.Get(), kSk1UrlValue);
  if (!own_text || !own_url) {
    return platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND);
  }
  RETURN_IF_FAILED(WriteString(today.Get(), {}, *own_text));
  return WriteString(today.Get(), kOpenValue, *own_url);
}

void RestoreTodaySoftKey1() {
  framework::ScopedRegistryKey saved;
  if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kSavedSoftKey1Key, platform::KEY_READ, saved.Put()) !=
      platform::ERROR_SUCCESS) {
    return;
  }
  const std::u16string text = ReadString(saved.Get(), {}).value_or(u"");
  const std::u16string command = ReadString(saved.Get(), kOpenValue).value_or(u"");
  saved.Reset();
  platform::RegistrySetString(platform::HKEY_CURRENT_USER, kSoftKey1Key, {}, text);
  platform::RegistrySetString(platform::HKEY_CURRENT_USER, kSoftKey1Key, kOpenValue, command);
  platform::RegDeleteKey(platform::HKEY_LOCAL_MACHINE, kSavedSoftKey1Key);
}

platform::LRESULT CallDesktop(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                              platform::LPARAM lparam) {
  const platform::WNDPROC previous = State().desktop_previous;
  return previous ? platform::CallWindowProc(previous, window, message, wparam, lparam)
                  : platform::DefWindowProc(window, message, wparam, lparam);
}

bool PassesToShell(platform::WPARAM key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

platform::LRESULT DesktopSubclassProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                      platform::LPARAM lparam);
platform::LRESULT MenuWorkerSubclassProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                         platform::LPARAM lparam);

}  // namespace

void SendSoftKeyLabel(platform::WNDPROC procedure, platform::HWND window, platform::WPARAM command, char16_t* text,
                      int capacity, platform::UINT message) {
  platform::TBBUTTONINFO info;
  info.dwMask = platform::TBIF_TEXT;
  info.pszText = text;
  info.cchText = capacity;
  const auto lparam = reinterpret_cast<platform::LPARAM>(&info);
  if (procedure) {
    platform::CallWindowProc(procedure, window, message, command, lparam);
  } else {
    platform::SendMessage(window, message, command, lparam);
  }
}

platform::RECT ShellWorkArea() {
  const auto metric = [](platform::DWORD which) {
    platform::DWORD value = 0;
    platform::SHGetShellMetric(which, sizeof value, 0, &value);
    return static_cast<platform::LONG>(value);
  };
  return platform::RECT{
      0, metric(platform::SHELL_METRIC_TOP_BAR_HEIGHT), platform::GetSystemMetrics(platform::SM_CXSCREEN),
      platform::GetSystemMetrics(platform::SM_CYSCREEN) - metric(platform::SHELL_METRIC_BOTTOM_BAR_HEIGHT)};
}

platform::HWND SoftKeyBarWindow() {
  return State().soft_key_bar;
}

platform::HRESULT SubclassShellWindows() {
  Takeover& state = State();
  if (!state.desktop) {
    state.desktop = platform::FindWindow(kDesktopClass, {});
  }
  if (!state.desktop) {
    return platform::E_POINTER;
  }
  if (!state.desktop_previous) {
    state.desktop_previous = platform::SetWindowProc(state.desktop, &DesktopSubclassProc);
  }
  if (!state.menu_worker) {
    state.menu_worker = FindMenuWorkerWindow(state.desktop);
  }
  if (!state.menu_worker) {
    return platform::E_POINTER;
  }
  state.soft_key_bar = platform::GetWindow(state.menu_worker, platform::GW_CHILD);
  if (!state.menu_worker_previous) {
    state.menu_worker_previous = platform::SetWindowProc(state.menu_worker, &MenuWorkerSubclassProc);
  }
  SendSoftKeyLabel(state.menu_worker_previous, state.menu_worker, kSoftKey2Command, state.soft_key2.data(),
                   static_cast<int>(kSoftKey2Chars), platform::TB_GETBUTTONINFO);
  return SaveTodaySoftKey1();
}

void RestoreShellWindows() {
  Takeover& state = State();
  SetTaskbarBackground(false);
  SetMenuBarBackground(false);
  if (state.menu_worker_previous) {
    platform::SetWindowProc(state.menu_worker, state.menu_worker_previous);
    state.menu_worker_previous = nullptr;
    std::array<char16_t, kSoftKey2Chars> label{};
    if (platform::Succeeded(platform::RegistryGetString(platform::HKEY_CURRENT_USER, kTodaySoftKey2Key, {}, label))) {
      state.soft_key2 = label;
    }
    SendSoftKeyLabel(nullptr, state.menu_worker, kSoftKey2Command, state.soft_key2.data(), 0,
                     platform::TB_SETBUTTONINFO);
  }
  RestoreTodaySoftKey1();
  if (state.desktop_previous) {
    platform::SetWindowProc(state.desktop, state.desktop_previous);
    state.desktop_previous = nullptr;
  }
  // The shell may make its windows anew before the next takeover, which finds them again.
  state.desktop = platform::HWND();
  state.menu_worker = platform::HWND();
  state.soft_key_bar = platform::HWND();
}

platform::HRESULT SetShellSoftKey2Text(const char16_t* text) {
  if (!text) {
    return platform::E_INVALIDARG;
  }
  Takeover& state = State();
  if (state.menu_worker_previous) {
    std::u16string copy(text);
    SendSoftKeyLabel(state.menu_worker_previous, state.menu_worker, kSoftKey2Command, copy.data(), 0,
                     platform::TB_SETBUTTONINFO);
  }
  return platform::S_OK;
}

namespace {

// A bitmap of the window's size painted with the Today background, for the shell to draw behind a bar.
platform::HRESULT LoadBackgroundImage(platform::HWND window, framework::ScopedBitmap* bitmap) {
  platform::RECT rect;
  if (!platform::GetWindowRect(window, &rect)) {
    return platform::E_UNEXPECTED;
  }
  const framework::ScopedWindowDc screen(platform::HWND{});
  framework::ScopedMemoryDc memory(platform::CreateCompatibleDC(screen.Get()));
  bitmap->Reset(platform::CreateCompatibleBitmap(screen.Get(), platform::RectWidth(rect), platform::RectHeight(rect)));
  if (!memory || !*bitmap) {
    return platform::E_OUTOFMEMORY;
  }
  const framework::ScopedSelection selected(memory.Get(), bitmap->Get());
  const platform::RECT area{0, 0, platform::RectWidth(rect), platform::RectHeight(rect)};
  return platform::SHPaintTodayBackground(memory.Get(), area) ? platform::S_OK : platform::E_UNEXPECTED;
}

platform::HWND FrameFormWindow() {
  const CNavBarFrame* frame = GetNavBarFrame();
  return frame ? frame->GetFormWindow() : platform::HWND();
}

}  // namespace

platform::HRESULT SetTaskbarBackground(bool on) {
  const platform::HWND taskbar = platform::FindWindow(kTaskbarClass, {});
  if (!taskbar) {
    return platform::E_UNEXPECTED;
  }
  if (!on) {
    platform::SHSetWindowBackground(FrameFormWindow(), 0, platform::HBITMAP());
    return platform::S_OK;
  }
  framework::ScopedBitmap bitmap;
  RETURN_IF_FAILED(LoadBackgroundImage(taskbar, &bitmap));
  if (!platform::SHSetWindowBackground(FrameFormWindow(), platform::SHWB_TASKBAR_IMAGE, bitmap.Get())) {
    return framework::LastErrorResult();
  }
  return platform::S_OK;
}

platform::HRESULT SetMenuBarBackground(bool on) {
  const platform::HWND worker = State().menu_worker;
  if (!on) {
    platform::SendMessage(worker, kSetBarBackground, 0, 0);
    return platform::S_OK;
  }
  framework::ScopedBitmap bitmap;
  RETURN_IF_FAILED(LoadBackgroundImage(worker, &bitmap));
  platform::SendMessage(worker, kSetBarBackground, kBarBackgroundFlag,
                        static_cast<platform::LPARAM>(bitmap.Get().Id()));
  return platform::S_OK;
}

platform::HRESULT CNavBarFrame::SetSoftKey2Text(const char16_t* text) {
  return SetShellSoftKey2Text(text);
}

platform::HRESULT CNavBarFrame::OnThemeChanged() {
  if (active_) {
    RETURN_IF_FAILED(SetTaskbarBackground(true));
  }
  return SetMenuBarBackground(true);
}

platform::HRESULT CNavBarFrame::Stop() {
  RestoreShellWindows();
  return platform::S_OK;
}

namespace {

platform::LRESULT PreTranslateDesktopMessage(CNavBarFrame* frame, platform::HWND window, platform::UINT message,
                                             platform::WPARAM wparam, platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_DESTROY:
      SetTaskbarBackground(false);
      break;
    case platform::WM_SETTINGCHANGE:
      if (wparam == kSettingRestartA || wparam == kSettingRestartB) {
        frame->Stop();
        platform::PostMessage(window, message, wparam, wparam == kSettingRestartA ? lparam : 0);
        return 0;
      }
      platform::SendMessage(frame->GetFormWindow(), message, wparam, lparam);
      if (wparam == kSettingTheme) {
        frame->OnThemeChanged();
      }
      break;
    case platform::WM_SIZE:
      if (frame->NavBar()) {
        frame->NavBar()->OnScreenSizeChanging();
      }
      frame->ResizeToWorkArea();
      frame->OnRotate();
      break;
    case platform::WM_ACTIVATE: {
      const auto state = static_cast<ActivateState>(platform::LoWord(static_cast<platform::DWORD>(wparam)));
      if (state != ActivateState::kInactive) {
        framework::BeginHomeScreenMarker(framework::HomeScreenMarker::kActivate);
      }
      frame->OnActivate(state);
      if (state != ActivateState::kInactive) {
        framework::EndHomeScreenMarker(framework::HomeScreenMarker::kActivate);
      }
      break;
    }
    case platform::WM_SYSCOLORCHANGE:
      platform::SendMessage(frame->GetFormWindow(), message, wparam, lparam);
      break;
    case platform::WM_KEYUP:
    case platform::WM_KEYDOWN:
      if (message == platform::WM_KEYUP && wparam == platform::VK_F4 &&
          platform::Failed(frame->ForwardActionToPlugin(PluginCommand::kEndKey)) && frame->NavBar()) {
        frame->NavBar()->OnHomeOrEndKey(platform::VK_F4);
      }
      platform::SendMessage(frame->GetFormWindow(), message, wparam, lparam);
      if (!PassesToShell(wparam)) {
        return 0;
      }
      break;
    case platform::WM_COMMAND:
      if (platform::LoWord(static_cast<platform::DWORD>(wparam)) == kSoftKey2Command) {
        return platform::Succeeded(frame->ForwardActionToPlugin(PluginCommand::kSoftKey2)) ? 1 : 0;
      }
      break;
    case kShellHomeKeyMessage:
      if (frame->NavBar()) {
        frame->NavBar()->OnHomeOrEndKey(platform::VK_LWIN);
      }
      break;
    default: {
      Takeover& state = State();
      if (state.enter_animation == 0) {
        state.enter_animation = platform::RegisterWindowMessage(kEnterAnimationMessage);
      }
      if (message == state.enter_animation) {
        frame->SetEnterAnimationPending();
        return 0;
      }
      break;
    }
  }
  return CallDesktop(window, message, wparam, lparam);
}

platform::LRESULT DesktopSubclassProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                      platform::LPARAM lparam) {
  CNavBarFrame* frame = GetNavBarFrame();
  if (!frame) {
    return CallDesktop(window, message, wparam, lparam);
  }
  // The frame may stop (and let go of the shell) inside; keep it for the call.
  const platform::RefPtr<CNavBarFrame> held(frame);
  return PreTranslateDesktopMessage(frame, window, message, wparam, lparam);
}

platform::LRESULT MenuWorkerSubclassProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                         platform::LPARAM lparam) {
  Takeover& state = State();
  const platform::WNDPROC previous = state.menu_worker_previous;
  CNavBarFrame* frame = GetNavBarFrame();
  if (frame) {
    const platform::RefPtr<CNavBarFrame> held(frame);
    if (message == platform::TB_SETBUTTONINFO && wparam == kSoftKey2Command) {
      return 1;
    }
    if (message == platform::WM_HOTKEY) {
      const auto key = static_cast<platform::WPARAM>(platform::HiWord(static_cast<platform::DWORD>(lparam)));
      const bool up = (lparam & kHotKeyUpBit) != 0;
      if (key == platform::VK_F3 && !up && platform::Succeeded(frame->ForwardActionToPlugin(PluginCommand::kTalk))) {
        return 1;
      }
      if (key == platform::VK_LWIN && up && frame->NavBar()) {
        frame->NavBar()->OnHomeOrEndKey(platform::VK_LWIN);
      }
    }
    if (message == platform::WM_COMMAND && platform::LoWord(static_cast<platform::DWORD>(wparam)) == kSoftKey2Command) {
      frame->ForwardActionToPlugin(PluginCommand::kSoftKey2);
      return 1;
    }
  }
  return previous ? platform::CallWindowProc(previous, window, message, wparam, lparam)
                  : platform::DefWindowProc(window, message, wparam, lparam);
}

}  // namespace
}  // namespace home
