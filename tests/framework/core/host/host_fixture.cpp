/*
 * Sets up the canvas window and manual clock for the host tests, loads layouts into forms, and
 * reads pixels or sends gestures back through the window. Messages reach a form only through the
 * hook's plain pointer, so that pointer has to follow the form owned by the fixture.
 */
#include "tests/framework/core/host/host_fixture.h"

#include <string>

#include "platform/clock/control.h"
#include "platform/graphics/control.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"

namespace framework::testing {

platform::LRESULT FormHook::HandleMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                          platform::LPARAM lparam, bool* handled) {
  // Recorded before the form check, so messages that arrive with no form set are listed too.
  seen.push_back(message);
  if (!form) {
    return 0;
  }
  // Zero from the form means not handled and leaves the message to the canvas.
  const platform::LRESULT result = form->OnWindowMessage(window, message, wparam, lparam);
  *handled = result != 0;
  return result;
}

void HostTest::SetUp() {
  DeviceFixture::SetUp();
  // Chosen before the canvas exists, so the window never runs on real time.
  platform::SelectManualClock();
  ASSERT_TRUE(platform::SetScreenSize(kWindowWidth, kWindowTop + kWindowHeight));
  canvas_ = platform::MakeRef<CCanvas>();
  const platform::RECT rect{0, kWindowTop, kWindowWidth, kWindowTop + kWindowHeight};
  ASSERT_EQ(canvas_->CreateWithDefaults(platform::HINSTANCE(), u"HostTestCanvas", 0, platform::WS_VISIBLE,
                                        platform::HWND(), rect, 0, &hook_, 0),
            platform::S_OK);
}

void HostTest::TearDown() {
  // The hook does not own the form. Clearing it first keeps messages sent during destruction from
  // reaching a freed object.
  hook_.form = nullptr;
  form_.Reset();
  canvas_.Reset();
  platform::AdvanceClock(0);
  DeviceFixture::TearDown();
}

platform::HRESULT HostTest::LoadForm(std::string_view name, std::string_view xml) {
  Put(system_, std::string("windows/") + std::string(name), xml);
  form_ = platform::MakeRef<CForm>();
  // Set before Load, so messages sent while loading already reach the new form.
  hook_.form = form_.Get();
  const std::u16string path = u"\\windows\\" + std::u16string(name.begin(), name.end());
  return form_->Load(canvas_.Get(), path, ReaderFlags::kNone);
}

std::uint32_t HostTest::PixelAt(int x, int y) {
  platform::AdvanceClock(100);
  const platform::ScreenSnapshot screen = platform::ReadScreen();
  // Canvas (10, 10) is screen row 36, which on a 240 pixel wide screen is index 36 * 240 + 10 =
  // 8650.
  const std::size_t index =
      static_cast<std::size_t>(y + kWindowTop) * static_cast<std::size_t>(screen.width) + static_cast<std::size_t>(x);
  return screen.pixels.at(index) & 0xFFFFFFU;
}

platform::HGESTUREINFO HostTest::Gesture(platform::DWORD id, int x, int y) {
  platform::GESTUREINFO record;
  record.dwID = id;
  record.ptsLocation = platform::POINTS{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  EXPECT_TRUE(platform::DeliverGesture(canvas_->GetHostedWindow(), record));
  // Peeked without removal, because the handle must be read from the message before dispatching
  // consumes it.
  platform::MSG message;
  EXPECT_TRUE(platform::PeekMessage(&message, platform::PM_NOREMOVE));
  const platform::HGESTUREINFO handle = platform::GestureInfoHandleFrom(message.lParam);
  platform::DispatchReadyMessages();
  return handle;
}

}  // namespace framework::testing
