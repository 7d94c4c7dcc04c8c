/*
 * Builds the canvas window for element tests and takes it down again in an order that respects who
 * still points at whom. A gesture from Gesture is delivered to the window, reaches HandleMessage
 * through the canvas's hook and goes on to the canvas's OnMessage, whose answer is stored for
 * Gesture to return. The handler and the provider count their own references and delete themselves
 * at 0.
 */
#include "tests/framework/core/element/canvas_fixture.h"

#include "platform/clock/control.h"
#include "platform/windowing/control.h"
#include "platform/windowing/message_ids.h"

namespace framework::testing {

std::uint32_t RecordingHandler::Release() {
  // Kept in a local because count_ is gone once the object has deleted itself.
  const std::uint32_t remaining = --count_;
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

platform::HRESULT RecordingHandler::BindMethod(std::u16string_view method) {
  return method == u"Run" ? platform::S_OK : platform::E_FAIL;
}

platform::HRESULT RecordingHandler::Invoke(CControl* sender, CEventArgs* args) {
  ++invocations;
  last_sender = sender;
  last_args_were_gesture = args && args->IsKindOf(CGestureEventArgs::kTypeId);
  return platform::S_OK;
}

// The provider holds the handler by bare pointer and does not release it here, so the handler has
// to outlive the last use of the provider.
std::uint32_t RecordingProvider::Release() {
  const std::uint32_t remaining = --count_;
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

void CanvasFixture::SetUp() {
  platform::DeviceFixture::SetUp();
  platform::SelectManualClock();
  const platform::RECT rect{0, kWindowTop, kWindowWidth, kWindowTop + kWindowHeight};
  // Set before the window is created, so that a message arriving during creation finds a canvas in
  // HandleMessage.
  root_ = platform::MakeRef<CCanvas>();
  ASSERT_EQ(root_->CreateWithDefaults(platform::HINSTANCE(), u"ElementTestCanvas", 0, platform::WS_VISIBLE,
                                      platform::HWND(), rect, 0, this, 0),
            platform::S_OK);
  window_ = root_->GetHostedWindow();
  handler_ = new RecordingHandler();
  auto* provider = new RecordingProvider(handler_);
  ASSERT_EQ(root_->AddHandlerProvider(provider), platform::S_OK);
  // Gives up the reference that the count started with; kept, it would stop the provider from ever
  // reaching 0.
  provider->Release();
}

void CanvasFixture::TearDown() {
  // The canvas goes first because its provider points at the handler. The handler is still null if
  // SetUp stopped early, hence the check below.
  root_.Reset();
  if (handler_) {
    handler_->Release();
  }
  platform::DeviceFixture::TearDown();
}

platform::LRESULT CanvasFixture::HandleMessage(platform::HWND /*window*/, platform::UINT message,
                                               platform::WPARAM wparam, platform::LPARAM lparam, bool* handled) {
  // The window's last messages arrive while the canvas is being destroyed.
  if (!root_) {
    *handled = false;
    return 0;
  }
  // A nonzero answer marks the message as handled; 0 reports it as not handled.
  const platform::LRESULT result = root_->OnMessage(message, wparam, lparam);
  if (message == platform::WM_GESTURE) {
    ++gestures_walked_;
    last_walk_result_ = result;
  }
  *handled = result != 0;
  return result;
}

platform::LRESULT CanvasFixture::Gesture(platform::DWORD id, int screen_x, int screen_y) {
  platform::GESTUREINFO record;
  record.dwID = id;
  // Gesture points are stored as 16-bit values, so coordinates must lie within -32768 to 32767.
  record.ptsLocation = {static_cast<std::int16_t>(screen_x), static_cast<std::int16_t>(screen_y)};
  // Cleared first, so that a gesture which never reaches the canvas answers 0 and not the previous
  // gesture's result.
  last_walk_result_ = 0;
  EXPECT_TRUE(platform::DeliverGesture(window_, record));
  // Advancing by 0 lets the delivered gesture be handled without moving time for running
  // animations.
  EXPECT_TRUE(platform::AdvanceClock(0));
  return last_walk_result_;
}

// The rectangle is applied after attaching, as a position and a size: {7, 0, 57, 20} becomes 50 x
// 20 at (7, 0). EXPECT is used because gtest's ASSERT macros cannot return from a function with a
// result.
platform::RefPtr<CControl> CanvasFixture::AddControl(std::u16string_view name, const platform::RECT& rect,
                                                     CControl* parent) {
  auto control = platform::MakeRef<CControl>();
  EXPECT_EQ(control->CreateElement(), platform::S_OK);
  EXPECT_EQ(control->SetName(name), platform::S_OK);
  EXPECT_EQ((parent ? parent : root_.Get())->AddChild(control.Get(), ParentGeometry::kAsIs), platform::S_OK);
  EXPECT_EQ(control->SetPosition(static_cast<int>(rect.left), static_cast<int>(rect.top)), platform::S_OK);
  EXPECT_EQ(control->SetSize(static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)),
            platform::S_OK);
  return control;
}

}  // namespace framework::testing
