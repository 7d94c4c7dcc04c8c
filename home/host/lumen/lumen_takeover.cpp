#include "home/host/lumen/lumen_takeover.h"

#include <array>
#include <optional>
#include <string>

#include "home/host/lumen/lumen_frame.h"
#include "home/host/navbar/shell_takeover.h"
#include "platform/base/types.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/toolbar.h"
#include "platform/windowing/virtual_keys.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

constexpr std::size_t kSoftKeyLabelChars = 50;

struct LumenTakeover {
  platform::HWND desktop;
  platform::WNDPROC desktop_previous = nullptr;
  platform::HWND soft_key_bar;
  platform::WNDPROC soft_key_bar_previous = nullptr;
};

LumenTakeover& State() {
  static LumenTakeover state;
  return state;
}

platform::LRESULT CallPrevious(platform::WNDPROC previous, platform::HWND window, platform::UINT message,
                               platform::WPARAM wparam, platform::LPARAM lparam) {
  return previous ? platform::CallWindowProc(previous, window, message, wparam, lparam)
                  : platform::DefWindowProc(window, message, wparam, lparam);
}

// Answers the message when the frame consumes it; nothing sends it on to the shell.
std::optional<platform::LRESULT> PreTranslateDesktopMessage(CLumenFrame* frame, platform::UINT message,
                                                            platform::WPARAM wparam, platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_SIZE:
      if (frame->TakeScreenSize()) {
        // The desktop reaches down to the new work area's bottom; the new form places the host window in
        // the work area first.
        const platform::RECT area = ShellWorkArea();
        platform::SetWindowPos(State().desktop, platform::HWND(), 0, 0, area.right, area.bottom,
                               platform::SWP_NOZORDER | platform::SWP_NOOWNERZORDER);
        static_cast<void>(frame->ReloadLayout());
        return 0;
      }
      break;
    case platform::WM_ACTIVATE:
      static_cast<void>(
          frame->OnActivate(static_cast<ActivateState>(platform::LoWord(static_cast<platform::DWORD>(wparam)))));
      break;
    case platform::WM_SETTINGCHANGE:
      platform::SendMessage(frame->GetFormWindow(), message, wparam, lparam);
      break;
    case platform::WM_KEYDOWN:
      static_cast<void>(frame->OnDesktopKeyDown(static_cast<platform::UINT>(wparam), lparam));
      break;
    case platform::WM_KEYUP:
      static_cast<void>(frame->OnDesktopKeyUp(static_cast<platform::UINT>(wparam)));
      break;
    case platform::WM_COMMAND:
      if (platform::LoWord(static_cast<platform::DWORD>(wparam)) == SK2_COMMAND_ID_LUMEN) {
        // Consumed either way: the shell's own soft key 2 never runs while the frame holds the bar.
        return platform::Succeeded(frame->ForwardActionToPlugin(PluginCommand::kSoftKey2)) ? 1 : 0;
      }
      break;
    case kShellHomeKeyMessage:
      static_cast<void>(frame->OnHomeOrEndKey(platform::VK_LWIN));
      break;
    default:
      break;
  }
  return std::nullopt;
}

platform::LRESULT DesktopSubclassProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                      platform::LPARAM lparam) {
  if (CLumenFrame* frame = GetLumenFrame()) {
    // The frame may stop (and let go of the shell) inside; keep it for the call.
    const platform::RefPtr<CLumenFrame> held(frame);
    if (const std::optional<platform::LRESULT> answer = PreTranslateDesktopMessage(frame, message, wparam, lparam)) {
      return *answer;
    }
  }
  return CallPrevious(State().desktop_previous, window, message, wparam, lparam);
}

platform::LRESULT SoftKeyBarSubclassProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                         platform::LPARAM lparam) {
  const platform::WNDPROC previous = State().soft_key_bar_previous;
  CLumenFrame* frame = GetLumenFrame();
  if (frame) {
    const platform::RefPtr<CLumenFrame> held(frame);
    if (message == platform::WM_HOTKEY) {
      const auto key = static_cast<platform::WPARAM>(platform::HiWord(static_cast<platform::DWORD>(lparam)));
      const bool up = (lparam & kHotKeyUpBit) != 0;
      if (key == platform::VK_F3 && !up && platform::Succeeded(frame->ForwardActionToPlugin(PluginCommand::kTalk))) {
        return 1;
      }
      if (key == platform::VK_LWIN && up) {
        static_cast<void>(frame->OnHomeOrEndKey(platform::VK_LWIN));
      }
    }
    // Only the frame labels soft key 2, and it goes to the bar's own procedure directly.
    if (message == platform::TB_SETBUTTONINFO && wparam == SK2_COMMAND_ID_LUMEN) {
      return 1;
    }
  }
  return CallPrevious(previous, window, message, wparam, lparam);
}

}  // namespace

platform::HRESULT SubclassLumenShellWindows() {
  LumenTakeover& state = State();
  if (!state.soft_key_bar) {
    state.soft_key_bar = platform::FindWindow(kLumenSoftKeyBarClass, kLumenSoftKeyBarTitle);
  }
  if (!state.soft_key_bar) {
    return platform::E_POINTER;
  }
  if (!state.soft_key_bar_previous) {
    state.soft_key_bar_previous = platform::SetWindowProc(state.soft_key_bar, &SoftKeyBarSubclassProc);
  }
  if (!state.desktop) {
    state.desktop = platform::FindWindow(kDesktopClass, {});
  }
  if (!state.desktop) {
    return platform::E_POINTER;
  }
  if (!state.desktop_previous) {
    state.desktop_previous = platform::SetWindowProc(state.desktop, &DesktopSubclassProc);
  }
  return platform::S_OK;
}

void RestoreLumenShellWindows() {
  LumenTakeover& state = State();
  if (state.soft_key_bar_previous) {
    platform::SetWindowProc(state.soft_key_bar, state.soft_key_bar_previous);
    state.soft_key_bar_previous = nullptr;
  }
  if (state.desktop_previous) {
    // Soft key 2 shows the Today screen's label again.
    std::array<char16_t, kSoftKeyLabelChars> label{};
    if (platform::Succeeded(platform::RegistryGetString(platform::HKEY_CURRENT_USER, kTodaySoftKey2Key, {}, label))) {
      SendSoftKeyLabel(nullptr, state.soft_key_bar, SK2_COMMAND_ID_LUMEN, label.data(), 0, platform::TB_SETBUTTONINFO);
    }
    platform::SetWindowProc(state.desktop, state.desktop_previous);
    state.desktop_previous = nullptr;
    platform::SendMessage(state.desktop, kDesktopSoftKeysBackMessage, kRightSoftKeyCode, 0);
  }
  // The shell may make its windows anew before the next takeover, which finds them again.
  state.desktop = platform::HWND();
  state.soft_key_bar = platform::HWND();
}

platform::HRESULT SetLumenSoftKey2Text(const char16_t* text) {
  if (!text) {
    return platform::E_INVALIDARG;
  }
  LumenTakeover& state = State();
  if (state.soft_key_bar_previous) {
    std::u16string copy(text);
    SendSoftKeyLabel(state.soft_key_bar_previous, state.soft_key_bar, SK2_COMMAND_ID_LUMEN, copy.data(), 0,
                     platform::TB_SETBUTTONINFO);
  }
  return platform::S_OK;
}

}  // namespace home
