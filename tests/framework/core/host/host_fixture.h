#pragma once

// A real canvas, 240 x 320 at screen (0, 26), on the manual clock in a fresh device, whose hook hands
// every message to the loaded form, as the home screen's hook does.

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/host/canvas.h"
#include "framework/core/host/form.h"
#include "platform/base/ref_ptr.h"
#include "tests/platform/files/device_fixture.h"

namespace framework::testing {

class FormHook final : public ICanvasMessageHook {
 public:
  platform::LRESULT HandleMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                  platform::LPARAM lparam, bool* handled) override;

  CForm* form = nullptr;
  std::vector<platform::UINT> seen;
};

class HostTest : public platform::DeviceFixture {
 protected:
  static constexpr int kWindowTop = 26;
  static constexpr int kWindowWidth = 240;
  static constexpr int kWindowHeight = 320;

  void SetUp() override;
  void TearDown() override;

  // Writes `xml` as \windows\<name> and loads it into a new form under the canvas.
  platform::HRESULT LoadForm(std::string_view name, std::string_view xml);
  // Lets the window draw and answers the screen pixel at canvas (x, y) as 0xRRGGBB.
  std::uint32_t PixelAt(int x, int y);
  // Posts the gesture at screen (x, y) and dispatches it; answers the record's handle.
  platform::HGESTUREINFO Gesture(platform::DWORD id, int x, int y);

  FormHook hook_;
  platform::RefPtr<CCanvas> canvas_;
  platform::RefPtr<CForm> form_;
};

}  // namespace framework::testing
