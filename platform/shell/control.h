#pragma once

// The shell service's control face, for the simulator and the tests; the product never includes it.
//
// This platform starts no program: it records each launch and tells the shell, which shows it. The shell
// (the simulator, or a test) tells the platform how large its windows are, and is told which backgrounds
// the home screen hands its bars. Any thread unless stated.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/windowing/window_types.h"

namespace platform {

struct LaunchRecord {
  std::u16string target;
  std::u16string arguments;
  int show = 0;
  friend bool operator==(const LaunchRecord&, const LaunchRecord&) = default;
};

// Called on the launching thread for each launch, outside the service's lock; an empty function removes
// it. Without an observer a launch still succeeds and goes nowhere.
void SetLaunchObserver(std::function<void(const LaunchRecord&)> observer);

// The launch feedback shown on its own (launch_feedback.h), if any: its target and arguments.
std::optional<LaunchRecord> GetLaunchFeedback();

// Sets one of the metrics of shell_metrics.h; false for another metric.
bool SetShellMetric(DWORD metric, DWORD value);
// Forgets every metric, as before the shell told any.
void ClearShellMetrics();

// One call of SHSetWindowBackground: the window it names, its flags, and the bitmap, which the caller
// deletes once the call returns (the shell copies what it keeps).
struct WindowBackground {
  HWND window;
  DWORD flags = 0;
  HBITMAP bitmap;
};

// Called on the calling thread for each accepted SHSetWindowBackground, outside the service's lock; an
// empty function removes it. Without an observer the call succeeds and the picture goes nowhere.
void SetWindowBackgroundObserver(std::function<void(const WindowBackground&)> observer);

// A prompt of SHShowPrompt as the shell draws it: copies of the caller's texts, in the caller's order.
struct PromptRecord {
  struct Button {
    std::u16string text;
    WORD id = 0;
  };
  std::u16string title;
  std::u16string text;
  DWORD flags = 0;
  std::vector<Button> buttons;
};

// The shell's side of a prompt: draws it, waits for the user and answers the id of the chosen button, or
// nothing when the prompt is dismissed. An id that is not one of the buttons counts as a dismissal.
using PromptPresenter = std::function<std::optional<WORD>(const PromptRecord&)>;
// Called on the prompting thread, outside the service's lock; an empty function removes it. Without a
// presenter every prompt is dismissed.
void SetPromptPresenter(PromptPresenter presenter);

// Whether the keypad stands turned against the screen (GetKeyOrientation); upright at start.
void SetKeypadTurned(bool turned);

}  // namespace platform
