#pragma once

// The object behind a window of this library: its root element, clock, screen context, frames and render
// statistics. Frames come from a window timer that runs only while something is to be drawn or
// animated, and from paints. UI thread only.

#include <cstdint>
#include <memory>

#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/lattice/damage_list.h"
#include "platform/lattice/element.h"
#include "platform/lattice/lattice.h"
#include "platform/lattice/renderer.h"

namespace platform {
class ScreenPixels;
}

namespace platform::lattice {

class ElementClock final : public ComObject<ILatticeClock> {
 public:
  HRESULT Advance() override { return S_OK; }
  DWORD GetTime() override;
};

// The timer id of frames, out of the way of the ids that window procedures use.
constexpr UINT_PTR kFrameTimerId = 0x4C415454;
// The period of frames while something animates, in milliseconds.
constexpr DWORD kFramePeriod = 16;

class Window final : public ComObject<ILatticeWindow, ILatticeRenderStats> {
 public:
  Window(WNDPROC procedure, void* parameter);
  ~Window() override;

  // Also answers ILatticeElement with the root element.
  HRESULT QueryInterface(const IID& iid, void** object) override;
  const LatticeFrameClock* GetFrameClock() override { return &frame_clock_; }
  HRESULT ScheduleRedraw() override;
  DWORD GetSurfaceFormat() override { return 0; }
  DWORD GetRate() override;
  DWORD GetFrameTime() override;
  void Reset() override;

  // WM_CREATE: the window exists with its client size.
  void Attach(HWND window, LONG width, LONG height);
  // WM_DESTROY: the tree leaves the window; the object may live on while referenced.
  void Detach();
  HWND Handle() const { return window_; }
  WNDPROC Procedure() const { return procedure_; }
  void* Parameter() const { return parameter_; }
  Element* Root() const { return root_.Get(); }
  ILatticeClock* Clock() const { return clock_.Get(); }

  void ScheduleFrame();
  void AddDamage(const RECT& rect) { damage_.Add(rect); }
  void Resize(LONG width, LONG height);
  // The window moved or the screen changed: draw into the screen anew.
  void RefreshScreenContext();
  // A frame: animations, frame callbacks, completions, drawing, then WM_PAINT to the procedure.
  void RunFrame();
  // Draws pending changes now, without callbacks.
  void DrawNow();

 private:
  void Draw();
  void ScheduleNext(bool more);

  enum class FrameTimer { kOff, kSoon, kPeriodic };

  WNDPROC procedure_;
  void* parameter_;
  HWND window_;
  RefPtr<Element> root_;
  RefPtr<ElementClock> clock_;
  LatticeFrameClock frame_clock_;
  LONG width_ = 0;
  LONG height_ = 0;
  DamageList damage_;
  Renderer renderer_;
  HDC screen_context_;
  std::shared_ptr<ScreenPixels> screen_;
  FrameTimer timer_ = FrameTimer::kOff;
  bool needs_frame_ = false;
  bool in_frame_ = false;
  // Statistics since the last reset.
  DWORD stats_start_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t draw_microseconds_ = 0;
};

}  // namespace platform::lattice
