#pragma once

// A canvas window 240 x 320 at screen (0, 26) on the manual clock, over a fresh device file system. The
// canvas's message hook hands every message to the canvas's own control walk, as a form does, and the
// canvas knows one handler provider, "Test", whose handler records its calls.

#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/core/element/control.h"
#include "framework/core/host/canvas.h"
#include "framework/core/host/canvas_message_hook.h"
#include "framework/core/host/handler_provider.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/window_types.h"
#include "tests/platform/files/device_fixture.h"

namespace framework::testing {

// Counts its invocations and references; binds only the method "Run".
class RecordingHandler final : public IEventHandler {
 public:
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;
  platform::HRESULT BindMethod(std::u16string_view method) override;
  platform::HRESULT Invoke(CControl* sender, CEventArgs* args) override;

  std::uint32_t count() const { return count_; }
  int invocations = 0;
  CControl* last_sender = nullptr;
  bool last_args_were_gesture = false;

 private:
  std::uint32_t count_ = 1;
};

// "Test": hands out the one recording handler.
class RecordingProvider final : public IHandlerProvider {
 public:
  explicit RecordingProvider(RecordingHandler* handler) : handler_(handler) {}
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;
  std::u16string_view GetName() override { return u"Test"; }
  platform::RefPtr<IEventHandler> CreateHandler() override { return platform::RefPtr<IEventHandler>(handler_); }

 private:
  RecordingHandler* handler_;
  std::uint32_t count_ = 1;
};

class CanvasFixture : public platform::DeviceFixture, private ICanvasMessageHook {
 protected:
  static constexpr int kWindowTop = 26;
  static constexpr int kWindowWidth = 240;
  static constexpr int kWindowHeight = 320;

  void SetUp() override;
  void TearDown() override;

  // A plain control with an element, attached to `parent` (the canvas when null) at the rectangle.
  platform::RefPtr<CControl> AddControl(std::u16string_view name, const platform::RECT& rect,
                                        CControl* parent = nullptr);

  // Delivers gesture `id` at a screen point to the window and lets it be handled; answers what the
  // canvas's control walk answered.
  platform::LRESULT Gesture(platform::DWORD id, int screen_x, int screen_y);

  platform::HWND window_;
  // Released in TearDown, after the canvas.
  RecordingHandler* handler_ = nullptr;
  platform::RefPtr<CCanvas> root_;
  platform::LRESULT last_walk_result_ = 0;
  int gestures_walked_ = 0;

 private:
  platform::LRESULT HandleMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                  platform::LPARAM lparam, bool* handled) override;
};

}  // namespace framework::testing
