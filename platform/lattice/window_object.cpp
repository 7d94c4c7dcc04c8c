/*
 * Connects the element tree to a platform window: it owns the root, paces frames with a timer and
 * draws damage straight to the screen. ScheduleFrame arms a timer with no delay; RunFrame samples
 * animations, runs callbacks and completions, draws, and lets ScheduleNext choose between a
 * periodic timer and none. Attach must come first, since without a window handle no frame is
 * scheduled or run, and Detach undoes it.
 */
#include "platform/lattice/window_object.h"

#include <chrono>

#include "platform/graphics/device_context.h"
#include "platform/graphics/device_context_object.h"
#include "platform/graphics/screen_surface.h"
#include "platform/lattice/completion_queue.h"
#include "platform/lattice/registry.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_data.h"

namespace platform::lattice {
namespace {

constexpr std::uint64_t kMillisecondsPerSecond = 1000;
constexpr std::uint64_t kStatsScale = 100;
constexpr std::uint64_t kMicrosecondsPerMillisecond = 1000;

}  // namespace

DWORD ElementClock::GetTime() {
  return ClockNow();
}

Window::Window(WNDPROC procedure, void* parameter)
    : procedure_(procedure), parameter_(parameter), clock_(MakeRef<ElementClock>()), stats_start_(ClockNow()) {
  Registry::Get().AddWindow(this);
}

Window::~Window() {
  Registry::Get().RemoveWindow(this);
  // Others may still hold references to the root, so it has to leave the window before the window
  // is gone.
  if (root_) {
    root_->LeaveWindow();
  }
}

HRESULT Window::QueryInterface(const IID& iid, void** object) {
  if (iid == ILatticeElement::kIid && object) {
    *object = nullptr;
    // The element interface is answered by the root, not by this object, so before Attach there is
    // nothing to return.
    if (!root_) {
      return E_NOINTERFACE;
    }
    return root_->QueryInterface(iid, object);
  }
  return ComObject::QueryInterface(iid, object);
}

void Window::Attach(HWND window, LONG width, LONG height) {
  window_ = window;
  root_ = RefPtr<Element>::Adopt(new Element());
  root_->MakeRoot(this);
  // Needs both window_ and root_ in place: it sizes the root, obtains the device context and
  // schedules the first frame.
  Resize(width, height);
}

void Window::Detach() {
  // The timer and the device context belong to the handle, so they are given up before it is
  // cleared.
  if (window_) {
    KillTimer(window_, kFrameTimerId);
  }
  if (screen_context_) {
    ReleaseDC(window_, screen_context_);
    screen_context_ = HDC();
  }
  screen_.reset();
  timer_ = FrameTimer::kOff;
  window_ = HWND();
  if (root_) {
    root_->LeaveWindow();
  }
}

void Window::Resize(LONG width, LONG height) {
  width = std::max(width, LONG{0});
  height = std::max(height, LONG{0});
  if (root_) {
    root_->SetRect(RECT{0, 0, width, height});
  }
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    if (root_) {
      root_->ForgetDrawn();
    }
  }
  damage_.Add(RECT{0, 0, width_, height_});
  RefreshScreenContext();
  ScheduleFrame();
}

void Window::RefreshScreenContext() {
  if (screen_context_) {
    ReleaseDC(window_, screen_context_);
  }
  screen_context_ = window_ ? GetDC(window_) : HDC();
  // Remembered so that Draw can notice when the screen's pixels have been replaced.
  screen_ = CurrentScreenPixels();
  damage_.Add(RECT{0, 0, width_, height_});
}

HRESULT Window::ScheduleRedraw() {
  needs_frame_ = true;
  ScheduleFrame();
  return S_OK;
}

void Window::ScheduleFrame() {
  // Set before the early return, so that a request is noted even while a timer is already running.
  needs_frame_ = true;
  if (!window_ || timer_ != FrameTimer::kOff) {
    return;
  }
  if (SetTimer(window_, kFrameTimerId, 0, nullptr) != 0) {
    timer_ = FrameTimer::kSoon;
  }
}

void Window::ScheduleNext(bool more) {
  if (!window_) {
    return;
  }
  if (more) {
    // Setting the same timer id replaces the undelayed timer. One that is already periodic is left
    // alone, because setting it again would restart its interval.
    if (timer_ != FrameTimer::kPeriodic && SetTimer(window_, kFrameTimerId, kFramePeriod, nullptr) != 0) {
      timer_ = FrameTimer::kPeriodic;
    }
  } else if (timer_ != FrameTimer::kOff) {
    KillTimer(window_, kFrameTimerId);
    timer_ = FrameTimer::kOff;
  }
}

void Window::RunFrame() {
  if (!window_ || in_frame_) {
    return;
  }
  // Callbacks, completions or the window procedure may release the last other reference, so the
  // window holds itself until the end.
  const RefPtr<Window> keep(this);
  in_frame_ = true;
  // One reading serves both sampling and callbacks, so they agree on the time of the frame.
  const DWORD now = ClockNow();
  frame_clock_.frame_time = now;
  Registry& registry = Registry::Get();
  registry.SampleAnimations(now);
  bool changed = false;
  bool animating = false;
  registry.RunFrameCallbacks(this, now, &changed, &animating);
  // Run before drawing, so that what completions change in the tree appears in this same frame.
  CompletionQueue::Get().Run();
  Draw();
  in_frame_ = false;
  // Checked again because the code called above may have detached the window.
  if (window_) {
    CallWindowProc(procedure_, window_, WM_PAINT, 0, 0);
  }
  // Draw has cleared needs_frame_, so here it stands for requests made since then.
  ScheduleNext(animating || needs_frame_ || registry.HasAnimations() || !CompletionQueue::Get().Empty());
}

void Window::DrawNow() {
  if (!window_) {
    return;
  }
  const RefPtr<Window> keep(this);
  // Brings values up to date but runs no callbacks or completions and leaves the timer alone;
  // those wait for RunFrame.
  Registry::Get().SampleAnimations(ClockNow());
  Draw();
}

void Window::Draw() {
  // Cleared before the work starts, so that a request arriving during it survives for the next
  // frame.
  needs_frame_ = false;
  if (!root_ || width_ <= 0 || height_ <= 0) {
    damage_.Clear();
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  // Has to precede the context lookup below, which would otherwise find the context of the old
  // screen.
  if (CurrentScreenPixels() != screen_) {
    RefreshScreenContext();  // the whole window goes to the new screen
  }
  renderer_.Collect(*root_, damage_);
  damage_.ClipTo(RECT{0, 0, width_, height_});
  // Drawing lands straight in the window's part of the screen: every damaged pixel is drawn anew from
  // the tree, so a copy of the window of its own would only add a second pass over the same pixels.
  const std::shared_ptr<DeviceContextObject> context = FindDeviceContext(screen_context_);
  pixman_image_t* const target = context ? context->Target() : nullptr;
  if (target && !damage_.Empty()) {
    renderer_.Draw(target, damage_);
    for (const RECT& area : damage_.Rects()) {
      context->NoteDrawn(area);
    }
  }
  damage_.Clear();
  const auto spent = std::chrono::steady_clock::now() - start;
  // Passes that found no damage count too, which lowers the average from GetFrameTime.
  ++frames_;
  draw_microseconds_ +=
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(spent).count());
}

DWORD Window::GetRate() {
  // Unsigned subtraction stays right when the 32-bit millisecond count wraps past zero.
  const DWORD elapsed = ClockNow() - stats_start_;
  if (elapsed == 0) {
    return 0;
  }
  // Frames per second in hundredths: 120 frames in 2000 ms give 120 * 1000 * 100 / 2000 = 6000,
  // meaning 60.00.
  return static_cast<DWORD>(frames_ * kMillisecondsPerSecond * kStatsScale / elapsed);
}

DWORD Window::GetFrameTime() {
  if (frames_ == 0) {
    return 0;
  }
  // Average milliseconds in hundredths: 10 frames taking 25000 microseconds give 25000 * 100 /
  // 1000 / 10 = 250, meaning 2.50 ms.
  return static_cast<DWORD>(draw_microseconds_ * kStatsScale / kMicrosecondsPerMillisecond / frames_);
}

void Window::Reset() {
  stats_start_ = ClockNow();
  frames_ = 0;
  draw_microseconds_ = 0;
}

}  // namespace platform::lattice
