#pragma once

// The shell's windows that the home screen finds and takes over, and the bars the shell draws:
//
//   "DesktopExplorerWindow"  the desktop window, over the work area; paints the Today background
//   "HHTaskbar"              the top bar: the time and, briefly, what was launched, over the background
//                            picture the home screen hands it
//   "menu_worker"            owner of the soft keys (Slate and Quartz), under the desktop window, with
//                            its toolbar child that shows soft key 1 and soft key 2
//   "MS_SOFTKEY_CE_1.0"      the soft-key bar of the Lumen style, titled "CEOS10"
//
// Soft key 1 launches the Today screen's command from the registry; soft key 2 is a command to one
// window only (the soft keys' owner, under Lumen the desktop window). UI thread only; the Shell must
// outlive its windows, which it destroys itself.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/shell/control.h"
#include "simulator/launches.h"
#include "simulator/screen_geometry.h"
#include "simulator/style.h"
#include "simulator/system_state.h"

namespace simulator {

constexpr char16_t kDesktopClass[] = u"DesktopExplorerWindow";
constexpr char16_t kTaskbarClass[] = u"HHTaskbar";
constexpr char16_t kMenuWorkerClass[] = u"menu_worker";
constexpr char16_t kToolbarClass[] = u"ToolbarWindow32";
constexpr char16_t kLumenSoftKeyClass[] = u"MS_SOFTKEY_CE_1.0";
constexpr char16_t kLumenSoftKeyTitle[] = u"CEOS10";

// The Today screen's soft keys: default value the label, "Open" the command.
constexpr char16_t kTodaySoftKey1Key[] = u"Software\\Zerizozed\\Today\\Keys\\112";
constexpr char16_t kTodaySoftKey2Key[] = u"Software\\Zerizozed\\Today\\Keys\\113";
constexpr char16_t kSoftKeyCommandValue[] = u"Open";

// How long the top bar shows a launch.
constexpr platform::DWORD kNoticeDuration = 2000;
constexpr std::size_t kSoftKeyTextChars = 50;

class Shell {
 public:
  Shell(Style style, const ScreenMode& mode, Launches& launches, SystemState& state);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Registers the classes (once a process) and creates the windows on the calling thread.
  platform::HRESULT Create();

  // A turned screen: moves the bars, places the desktop window at the new work area, which sends it
  // WM_SIZE.
  void ChangeScreen(const ScreenMode& mode);

  // Called when a setting change tells the shell to start the Today item again.
  void SetRestartHandler(std::function<void()> handler) { restart_ = std::move(handler); }

  platform::HWND Desktop() const { return desktop_; }
  // Where talk and home go as WM_HOTKEY: "menu_worker", under Lumen "MS_SOFTKEY_CE_1.0".
  platform::HWND HotKeyTarget() const { return soft_key_owner_; }
  const ScreenMode& Mode() const { return mode_; }

  void PressSoftKey1();
  void PressSoftKey2();
  // The labels as the bar shows them.
  std::u16string SoftKey1Label() const;
  const std::u16string& SoftKey2Label() const { return soft_key2_text_; }
  void ShowNotice(std::u16string text);
  // What the home screen told the desktop window of its state (kDesktopHomeStateMessage), oldest first.
  struct HomeState {
    platform::WPARAM wparam;
    platform::LPARAM lparam;
  };
  const std::vector<HomeState>& HomeStates() const { return home_states_; }
  // The key codes of the WM_KEYDOWN messages that reached the desktop window's own procedure, oldest first.
  const std::vector<platform::WPARAM>& KeysDown() const { return keys_down_; }
  // Forgets the home states and keys kept so far; a long run that expects none keeps its size so.
  void ForgetRecords();
  // The wall clock was set: rewrites the time values and waits for the next minute from there.
  void ClockChanged();
  // The top bar lies above every other window, as on the phone. The screen is one surface that each window
  // draws into where it lies, so the bar is drawn again over what a window drew there: call it before the
  // screen is shown or read whenever drawing touched TopBarRect.
  void PaintTopBarInFront();

 private:
  static platform::LRESULT DesktopProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                       platform::LPARAM lparam);
  static platform::LRESULT TaskbarProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                       platform::LPARAM lparam);
  static platform::LRESULT SoftKeyOwnerProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                            platform::LPARAM lparam);
  static platform::LRESULT ToolbarProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                       platform::LPARAM lparam);

  platform::LRESULT OnDesktop(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                              platform::LPARAM lparam);
  platform::LRESULT OnTaskbar(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                              platform::LPARAM lparam);
  platform::LRESULT OnSoftKeyOwner(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                   platform::LPARAM lparam);
  platform::LRESULT OnToolbar(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                              platform::LPARAM lparam);
  platform::LRESULT OnButtonInfo(platform::UINT message, platform::WPARAM command, platform::LPARAM record);
  // The top bar's picture, handed through SHSetWindowBackground.
  void OnWindowBackground(const platform::WindowBackground& background);
  void PaintTaskbar(platform::HWND window);
  void DrawTaskbar(platform::HDC context, const platform::RECT& client);
  void PaintSoftKeys(platform::HWND window);
  void PlaceWindows();
  platform::HWND Make(std::u16string_view class_name, std::u16string_view title, platform::DWORD style,
                      const platform::RECT& rect, platform::HWND parent);

  Style style_;
  ScreenMode mode_;
  Launches& launches_;
  SystemState& state_;
  std::function<void()> restart_;
  std::vector<HomeState> home_states_;
  std::vector<platform::WPARAM> keys_down_;
  platform::HWND desktop_;
  platform::HWND taskbar_;
  platform::HWND soft_key_owner_;
  platform::HWND soft_key_bar_;  // the window that draws the soft keys
  std::u16string soft_key2_text_;
  std::u16string notice_;
  platform::HBITMAP bar_background_;
  // The shell's copy of the top bar's picture and the window that handed it.
  platform::HBITMAP taskbar_background_;
  platform::HWND taskbar_background_owner_;
};

}  // namespace simulator
