/*
 * Creates the shell's desktop, top bar and soft-key windows and handles their messages. Make
 * passes the Shell as the creation parameter, ShellOf keeps it in the window's user data, and the
 * static procedures use it to reach the member handlers. What the bars show is kept in members
 * such as notice_ and soft_key2_text_; code that changes these invalidates the bar, and the next
 * WM_PAINT draws it. Soft key presses end in a registry lookup whose command goes to Launches.
 * Create has to succeed before the methods that move, paint or post to the windows are used.
 */
#include "simulator/shell_windows.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/base/last_error.h"
#include "platform/clock/wall_time.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/text.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "platform/shell/shell.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/window_background.h"
#include "platform/windowing/control.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"
#include "simulator/bar_painting.h"
#include "simulator/shell_messages.h"
#include "simulator/uncovered_area.h"

namespace simulator {
namespace {

using platform::HWND;
using platform::LPARAM;
using platform::LRESULT;
using platform::UINT;
using platform::WPARAM;

// Both timers run on the top bar's window, so their ids must differ. Calling SetTimer again with
// the same window and id replaces the running timer, which is how the code below restarts one.
constexpr platform::UINT_PTR kMinuteTimer = 1;
constexpr platform::UINT_PTR kNoticeTimer = 2;
constexpr std::size_t kCommandChars = 260;

// Returns null for a message that arrives before WM_CREATE has stored the pointer; the procedures
// then fall back to DefWindowProc.
Shell* ShellOf(HWND window, UINT message, LPARAM lparam) {
  if (message == platform::WM_CREATE) {
    const auto* create = reinterpret_cast<const platform::CREATESTRUCT*>(lparam);
    platform::SetWindowLongPtr(window, platform::GWL_USERDATA,
                               reinterpret_cast<platform::LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<Shell*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
}

// An empty value name reads the key's default value. A failed read gives an empty string, so
// callers cannot tell a missing value from an empty one.
std::u16string ReadString(std::u16string_view key, std::u16string_view value) {
  std::array<platform::WCHAR, kCommandChars> buffer{};
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_CURRENT_USER, key, value, buffer))) {
    return {};
  }
  return std::u16string(buffer.data());
}

int Width(const platform::RECT& rect) {
  return static_cast<int>(platform::RectWidth(rect));
}
int Height(const platform::RECT& rect) {
  return static_cast<int>(platform::RectHeight(rect));
}

// SWP_NOZORDER makes the system ignore HWND_TOP, so moving a window leaves the stacking order
// alone.
void Place(HWND window, const platform::RECT& rect) {
  platform::SetWindowPos(window, platform::HWND_TOP, static_cast<int>(rect.left), static_cast<int>(rect.top),
                         Width(rect), Height(rect), platform::SWP_NOZORDER | platform::SWP_NOACTIVATE);
}

platform::RECT ClientOf(HWND window) {
  platform::RECT client;
  platform::GetClientRect(window, &client);
  return client;
}

std::u16string ClockText() {
  platform::SYSTEMTIME local;
  platform::GetLocalTime(&local);
  std::array<char, 16> text{};
  // 24-hour time with leading zeros: 9:05 becomes "09:05". The text is plain ASCII, so each char
  // widens to one UTF-16 unit.
  std::snprintf(text.data(), text.size(), "%02u:%02u", unsigned{local.wHour}, unsigned{local.wMinute});
  return std::u16string(text.data(), text.data() + std::char_traits<char>::length(text.data()));
}

// The Today background, only where no window the desktop owns lies: drawing is not clipped, and the home
// screen's host window lies over the desktop window.
void PaintDesktop(HWND window, platform::HDC context) {
  const std::vector<platform::RECT> bare = UncoveredArea(window);
  if (bare.empty()) {
    return;
  }
  const platform::RECT client = ClientOf(window);
  const platform::HDC memory = platform::CreateCompatibleDC(context);
  // The background is painted whole into this off-screen bitmap and then copied piece by piece,
  // because painting it straight to the screen would cover the windows lying over the desktop.
  const platform::HBITMAP picture = platform::CreateCompatibleBitmap(context, Width(client), Height(client));
  const platform::HBITMAP previous = memory && picture ? platform::SelectObject(memory, picture) : platform::HBITMAP();
  if (previous && platform::SHPaintTodayBackground(memory, client)) {
    for (const platform::RECT& piece : bare) {
      platform::BitBlt(context, static_cast<int>(piece.left), static_cast<int>(piece.top), Width(piece), Height(piece),
                       memory, static_cast<int>(piece.left), static_cast<int>(piece.top), platform::SRCCOPY);
    }
  }
  // A bitmap cannot be deleted while it is selected into a device context, so the previous one
  // goes back first.
  if (previous) {
    platform::SelectObject(memory, previous);
  }
  if (picture) {
    platform::DeleteObject(picture);
  }
  if (memory) {
    platform::DeleteDC(memory);
  }
}

}  // namespace

// Makes no windows yet; Create does. The launches and the state are held by reference and must
// outlive the Shell.
Shell::Shell(Style style, const ScreenMode& mode, Launches& launches, SystemState& state)
    : style_(style), mode_(mode), launches_(launches), state_(state) {}

Shell::~Shell() {
  // The soft keys' owner lies under the desktop window and goes with it.
  platform::DestroyWindow(taskbar_);
  // Under Lumen the owner was made without a parent, so destroying the desktop window would leave
  // it behind.
  if (style_ == Style::kLumen) {
    platform::DestroyWindow(soft_key_owner_);
  }
  platform::DestroyWindow(desktop_);
  platform::SetDesktopWindow(HWND());
  platform::ClearShellMetrics();
  // The observer captures this and must not outlive the Shell.
  platform::SetWindowBackgroundObserver({});
  if (bar_background_) {
    platform::DeleteObject(bar_background_);
  }
  if (taskbar_background_) {
    platform::DeleteObject(taskbar_background_);
  }
}

platform::HRESULT Shell::Create() {
  // Runs once in the process and keeps its result: after a failed registration, later calls return
  // E_FAIL too.
  static const bool registered = [] {
    constexpr std::array<std::pair<std::u16string_view, platform::WNDPROC>, 5> kClasses = {{
        {kDesktopClass, &Shell::DesktopProc},
        {kTaskbarClass, &Shell::TaskbarProc},
        {kMenuWorkerClass, &Shell::SoftKeyOwnerProc},
        {kToolbarClass, &Shell::ToolbarProc},
        {kLumenSoftKeyClass, &Shell::SoftKeyOwnerProc},
    }};
    bool all = true;
    for (const auto& [name, procedure] : kClasses) {
      platform::WNDCLASS window_class;
      window_class.lpfnWndProc = procedure;
      window_class.lpszClassName = name;
      // RegisterClass stands left of the && so that it still runs for the remaining classes after
      // one has failed.
      all = platform::RegisterClass(window_class) != 0 && all;
    }
    return all;
  }();
  if (!registered) {
    return platform::E_FAIL;
  }
  // Read once, before the bar can paint; from then on TB_SETBUTTONINFO changes the label. Soft key
  // 1's label is instead read from the registry at each paint.
  soft_key2_text_ = ReadString(kTodaySoftKey2Key, u"");
  desktop_ = Make(kDesktopClass, u"", platform::WS_VISIBLE, WorkArea(mode_), HWND());
  platform::SetDesktopWindow(desktop_);
  platform::SetShellMetric(platform::SHELL_METRIC_TOP_BAR_HEIGHT, static_cast<platform::DWORD>(BarHeight(mode_.dpi)));
  platform::SetShellMetric(platform::SHELL_METRIC_BOTTOM_BAR_HEIGHT,
                           static_cast<platform::DWORD>(BarHeight(mode_.dpi)));
  taskbar_ = Make(kTaskbarClass, u"", platform::WS_VISIBLE, TopBarRect(mode_), HWND());
  const platform::RECT bar = SoftKeyBarRect(mode_);
  // Lumen has one top-level window that is both owner and bar. The other styles need the desktop
  // window first, as the owner's parent, and the toolbar child is placed relative to the owner,
  // hence at 0, 0.
  if (style_ == Style::kLumen) {
    soft_key_owner_ = Make(kLumenSoftKeyClass, kLumenSoftKeyTitle, platform::WS_VISIBLE, bar, HWND());
    soft_key_bar_ = soft_key_owner_;
  } else {
    soft_key_owner_ = Make(kMenuWorkerClass, u"", platform::WS_VISIBLE, bar, desktop_);
    soft_key_bar_ = Make(kToolbarClass, u"", platform::WS_CHILD | platform::WS_VISIBLE,
                         platform::RECT{0, 0, RectWidth(bar), RectHeight(bar)}, soft_key_owner_);
  }
  if (!desktop_ || !taskbar_ || !soft_key_owner_ || !soft_key_bar_) {
    return platform::HRESULT_FROM_WIN32(platform::GetLastError());
  }
  platform::SetWindowBackgroundObserver(
      [this](const platform::WindowBackground& background) { OnWindowBackground(background); });
  state_.Publish();
  // Aimed at the next minute rather than at a fixed period; OnTaskbar sets it again on each tick,
  // so delays do not add up.
  platform::SetTimer(taskbar_, kMinuteTimer, SystemState::MillisecondsToNextMinute(), nullptr);
  return platform::S_OK;
}

void Shell::OnWindowBackground(const platform::WindowBackground& background) {
  // A window takes back only its own picture.
  if (background.flags == 0 && background.window != taskbar_background_owner_) {
    return;
  }
  if (taskbar_background_) {
    platform::DeleteObject(taskbar_background_);
  }
  // With flags other than SHWB_TASKBAR_IMAGE the bar ends up with neither picture nor owner, and
  // DrawTaskbar fills it with the plain colour.
  const bool handed = background.flags == platform::SHWB_TASKBAR_IMAGE;
  taskbar_background_ = handed ? CopyBitmap(background.bitmap) : platform::HBITMAP();
  taskbar_background_owner_ = handed ? background.window : HWND();
  platform::InvalidateRect(taskbar_, nullptr, false);
}

HWND Shell::Make(std::u16string_view class_name, std::u16string_view title, platform::DWORD style,
                 const platform::RECT& rect, HWND parent) {
  return platform::CreateWindowEx(0, class_name, title, style, static_cast<int>(rect.left), static_cast<int>(rect.top),
                                  Width(rect), Height(rect), parent, platform::HINSTANCE(), this);
}

void Shell::ChangeScreen(const ScreenMode& mode) {
  // Set before the windows move, because the rectangles and the label sizes are worked out from
  // it.
  mode_ = mode;
  PlaceWindows();
}

void Shell::PlaceWindows() {
  Place(taskbar_, TopBarRect(mode_));
  const platform::RECT bar = SoftKeyBarRect(mode_);
  Place(soft_key_owner_, bar);
  // Under Lumen both handles name the same window, and placing it again with child coordinates
  // would move it to the screen's corner.
  if (soft_key_bar_ != soft_key_owner_) {
    Place(soft_key_bar_, platform::RECT{0, 0, RectWidth(bar), RectHeight(bar)});
  }
  // Last: moving the desktop window sends it WM_SIZE, and the home screen then reads the new layout.
  Place(desktop_, WorkArea(mode_));
}

void Shell::ForgetRecords() {
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<HomeState>().swap(home_states_);
  std::vector<platform::WPARAM>().swap(keys_down_);
}

// Reads the command at each press, so a registry change takes effect at once. With no command the
// press does nothing.
void Shell::PressSoftKey1() {
  const std::u16string command = ReadString(kTodaySoftKey1Key, kSoftKeyCommandValue);
  if (!command.empty()) {
    launches_.RecordCommand(command);
  }
}

// Posts the command instead of launching here, so it takes effect once the message loop delivers
// it to OnDesktop or OnSoftKeyOwner, and a window procedure put in front of the shell's sees it
// first.
void Shell::PressSoftKey2() {
  if (style_ == Style::kLumen) {
    platform::PostMessage(desktop_, platform::WM_COMMAND, kLumenSoftKey2Command, 0);
  } else {
    platform::PostMessage(soft_key_owner_, platform::WM_COMMAND, kSoftKey2Command, 0);
  }
}

std::u16string Shell::SoftKey1Label() const {
  return ReadString(kTodaySoftKey1Key, u"");
}

void Shell::ShowNotice(std::u16string text) {
  notice_ = std::move(text);
  // A new notice restarts the full time: one shown at 0 ms and another at 1500 ms leave the second
  // on the bar until about 3500 ms.
  platform::SetTimer(taskbar_, kNoticeTimer, kNoticeDuration, nullptr);
  platform::InvalidateRect(taskbar_, nullptr, false);
}

void Shell::ClockChanged() {
  state_.RewriteTime();
  // The pending timer was measured from the old time, so it is replaced.
  platform::SetTimer(taskbar_, kMinuteTimer, SystemState::MillisecondsToNextMinute(), nullptr);
  platform::InvalidateRect(taskbar_, nullptr, false);
}

LRESULT Shell::DesktopProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Shell* shell = ShellOf(window, message, lparam);
  return shell ? shell->OnDesktop(window, message, wparam, lparam)
               : platform::DefWindowProc(window, message, wparam, lparam);
}

LRESULT Shell::TaskbarProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Shell* shell = ShellOf(window, message, lparam);
  return shell ? shell->OnTaskbar(window, message, wparam, lparam)
               : platform::DefWindowProc(window, message, wparam, lparam);
}

// Serves both the "menu_worker" and the Lumen class; OnSoftKeyOwner tells them apart by style_ and
// by whether the window is also the bar.
LRESULT Shell::SoftKeyOwnerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Shell* shell = ShellOf(window, message, lparam);
  return shell ? shell->OnSoftKeyOwner(window, message, wparam, lparam)
               : platform::DefWindowProc(window, message, wparam, lparam);
}

LRESULT Shell::ToolbarProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Shell* shell = ShellOf(window, message, lparam);
  return shell ? shell->OnToolbar(window, message, wparam, lparam)
               : platform::DefWindowProc(window, message, wparam, lparam);
}

LRESULT Shell::OnDesktop(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case platform::WM_PAINT: {
      platform::PAINTSTRUCT paint;
      const platform::HDC context = platform::BeginPaint(window, &paint);
      if (context) {
        PaintDesktop(window, context);
      }
      platform::EndPaint(window, &paint);
      return 0;
    }
    case kDesktopHomeStateMessage:
      home_states_.push_back({wparam, lparam});
      return 0;
    case platform::WM_KEYDOWN:
      // A held key adds an entry for each repeat message.
      keys_down_.push_back(wparam);
      return platform::DefWindowProc(window, message, wparam, lparam);
    case platform::WM_SETTINGCHANGE:
      if ((wparam == kSettingRestartItemA || wparam == kSettingRestartItemB) && restart_) {
        restart_();
      }
      return 0;
    case platform::WM_COMMAND:
      // The command is in the low word; the high word can carry a notification code, so wparam is
      // not compared whole.
      if (platform::LoWord(static_cast<platform::DWORD>(wparam)) == kLumenSoftKey2Command) {
        const std::u16string command = ReadString(kTodaySoftKey2Key, kSoftKeyCommandValue);
        if (!command.empty()) {
          launches_.RecordCommand(command);
        }
      }
      return 0;
    default:
      return platform::DefWindowProc(window, message, wparam, lparam);
  }
}

LRESULT Shell::OnTaskbar(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case platform::WM_PAINT:
      PaintTaskbar(window);
      return 0;
    case platform::WM_TIMER:
      if (wparam == kMinuteTimer) {
        state_.RewriteTime();
        platform::SetTimer(window, kMinuteTimer, SystemState::MillisecondsToNextMinute(), nullptr);
      } else if (wparam == kNoticeTimer) {
        // Window timers repeat until killed, and the notice needs a single tick.
        platform::KillTimer(window, kNoticeTimer);
        notice_.clear();
      }
      platform::InvalidateRect(window, nullptr, false);
      return 0;
    default:
      return platform::DefWindowProc(window, message, wparam, lparam);
  }
}

LRESULT Shell::OnSoftKeyOwner(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The button messages name their button by command id in wparam: 18200 under Lumen, else 4870.
  // Other ids, soft key 1's 4869 among them, get 0.
  const platform::WORD soft_key2 = style_ == Style::kLumen ? kLumenSoftKey2Command : kSoftKey2Command;
  switch (message) {
    case TB_GETBUTTONINFO:
    case TB_SETBUTTONINFO:
      return wparam == soft_key2 ? OnButtonInfo(message, wparam, lparam) : 0;
    case kSetBarBackgroundMessage:
      if (bar_background_) {
        platform::DeleteObject(bar_background_);
      }
      // The bar draws from its own copy, since the sender keeps the bitmap it passed. A wparam
      // other than the flag brings back the plain bar.
      bar_background_ = wparam == kBarBackgroundFlag ? CopyBitmap(platform::HBITMAP(static_cast<std::uint32_t>(lparam)))
                                                     : platform::HBITMAP();
      platform::InvalidateRect(soft_key_bar_, nullptr, false);
      return 1;
    case platform::WM_COMMAND:
      // Lumen's command is not looked for here, because PressSoftKey2 posts it to the desktop
      // window.
      if (platform::LoWord(static_cast<platform::DWORD>(wparam)) == kSoftKey2Command) {
        const std::u16string command = ReadString(kTodaySoftKey2Key, kSoftKeyCommandValue);
        if (!command.empty()) {
          launches_.RecordCommand(command);
        }
      }
      return 0;
    default:
      // The Lumen bar owns its soft keys and draws them itself.
      return window == soft_key_bar_ ? OnToolbar(window, message, wparam, lparam)
                                     : platform::DefWindowProc(window, message, wparam, lparam);
  }
}

LRESULT Shell::OnButtonInfo(UINT message, WPARAM command, LPARAM record) {
  (void)command;
  auto* info = reinterpret_cast<TBBUTTONINFO*>(record);
  if (!info || info->cbSize != sizeof(TBBUTTONINFO) || (info->dwMask & TBIF_TEXT) == 0) {
    return 0;
  }
  if (message == TB_SETBUTTONINFO) {
    const std::u16string_view text = info->pszText ? std::u16string_view(info->pszText) : std::u16string_view();
    // The limit counts the terminator: of a 60-character text the first 49 are kept. A null text
    // empties the label.
    soft_key2_text_ = std::u16string(text.substr(0, std::min(text.size(), kSoftKeyTextChars - 1)));
    platform::InvalidateRect(soft_key_bar_, nullptr, false);
    return 1;
  }
  if (!info->pszText || info->cchText <= 0) {
    return 0;
  }
  // cchText counts the terminator. With cchText 5 and the label "Contacts", room is 4 and the
  // caller gets "Cont" and a null; with 1 it gets an empty string. A shortened label still returns
  // 1.
  const std::size_t room = static_cast<std::size_t>(info->cchText) - 1;
  const std::size_t count = std::min(room, soft_key2_text_.size());
  std::copy_n(soft_key2_text_.data(), count, info->pszText);
  info->pszText[count] = 0;
  return 1;
}

LRESULT Shell::OnToolbar(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case platform::WM_PAINT:
      PaintSoftKeys(window);
      return 0;
    case platform::WM_LBUTTONUP: {
      // The coordinate is signed, so a point left of the window stays negative and counts as the
      // left half. In a bar 240 wide, x 119 presses soft key 1 and x 120 soft key 2, the same
      // halves in which PaintSoftKeys draws the labels.
      const auto x = static_cast<std::int16_t>(platform::LoWord(static_cast<platform::DWORD>(lparam)));
      if (x < Width(ClientOf(window)) / 2) {
        PressSoftKey1();
      } else {
        PressSoftKey2();
      }
      return 0;
    }
    default:
      return platform::DefWindowProc(window, message, wparam, lparam);
  }
}

void Shell::PaintTaskbar(HWND window) {
  platform::PAINTSTRUCT paint;
  const platform::HDC context = platform::BeginPaint(window, &paint);
  if (context) {
    DrawTaskbar(context, ClientOf(window));
  }
  platform::EndPaint(window, &paint);
}

void Shell::PaintTopBarInFront() {
  // Uses GetDC because this draws outside WM_PAINT: the bar appears at once, and a paint already
  // pending for it stays pending.
  const platform::HDC context = platform::GetDC(taskbar_);
  if (context) {
    DrawTaskbar(context, ClientOf(taskbar_));
    platform::ReleaseDC(taskbar_, context);
  }
}

void Shell::DrawTaskbar(platform::HDC context, const platform::RECT& client) {
  // The picture shows while the window that handed it lives.
  const bool has_background = taskbar_background_ && platform::IsWindow(taskbar_background_owner_);
  // The plain colour also stands in when drawing the picture fails.
  if (!has_background || !DrawBitmap(context, client, taskbar_background_)) {
    FillArea(context, client, kBarColor);
  }
  DrawLabel(context, client, notice_, platform::DT_LEFT, kNoticeColor, mode_.dpi);
  // Shares the whole bar with the notice and is drawn after it, so the time lies on top if the two
  // meet.
  DrawLabel(context, client, ClockText(), platform::DT_RIGHT, kBarTextColor, mode_.dpi);
}

void Shell::PaintSoftKeys(HWND window) {
  platform::PAINTSTRUCT paint;
  const platform::HDC context = platform::BeginPaint(window, &paint);
  if (context) {
    const platform::RECT client = ClientOf(window);
    if (!bar_background_ || !DrawBitmap(context, client, bar_background_)) {
      FillArea(context, client, kBarColor);
    }
    platform::RECT left = client;
    // An odd width gives the extra pixel to the right half: 241 splits into 0 to 120 and 120 to
    // 241.
    left.right = client.right / 2;
    platform::RECT right = client;
    right.left = left.right;
    DrawLabel(context, left, SoftKey1Label(), platform::DT_LEFT, kBarTextColor, mode_.dpi);
    DrawLabel(context, right, soft_key2_text_, platform::DT_RIGHT, kBarTextColor, mode_.dpi);
  }
  platform::EndPaint(window, &paint);
}

}  // namespace simulator
