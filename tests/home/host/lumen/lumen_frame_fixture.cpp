#include "tests/home/host/lumen/lumen_frame_fixture.h"

#include <array>
#include <fstream>

#include "home/host/lumen/lumen_takeover.h"
#include "home/host/navbar/shell_takeover.h"
#include "platform/base/bounded_string.h"
#include "platform/base/format.h"
#include "platform/clock/control.h"
#include "platform/graphics/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/shell_state.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/toolbar.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace home::testing {
namespace {

using platform::S_OK;

constexpr char16_t kHostClass[] = u"LumenTestHost";
constexpr char16_t kIconPath[] = u"\\Windows\\lumen_test_icon.png";
constexpr char16_t kFontsKey[] = u"Software\\Zerizozed\\Plaza\\Fonts";
constexpr char16_t kQaNavBarKey[] = u"Software\\Zerizozed\\Plaza\\QA\\NavBar";
constexpr int kIconFiles = 3;
constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
constexpr platform::LPARAM kKeyWasDown = 0x40000000;

platform::LRESULT ShellProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                            platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_COMMAND:
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP:
    case platform::WM_HOTKEY:
    case platform::TB_SETBUTTONINFO:
    case kDesktopSoftKeysBackMessage:
      LumenFrameTest::shell_seen_.push_back({window, message, wparam, lparam});
      return 0;
    default:
      return platform::DefWindowProc(window, message, wparam, lparam);
  }
}

int ReadInt(std::u16string_view key, std::u16string_view name) {
  platform::DWORD value = 0;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, key, name, &value), S_OK) << "reading";
  return static_cast<int>(static_cast<std::int32_t>(value));
}

}  // namespace

std::vector<ShellMessage> LumenFrameTest::shell_seen_;

RecordingPlugin::RecordingPlugin(int number)
    : class_id_{0x4C554D00U + static_cast<std::uint32_t>(number), 0x7A11, 0x4E55, {1, 2, 3, 4, 5, 6, 7, 8}} {
  content_ = platform::RefPtr<framework::CControl>::Adopt(new framework::CControl());
  EXPECT_EQ(content_->CreateElement(), S_OK);
}

platform::HRESULT RecordingPlugin::GetExpandedContent(platform::RefPtr<framework::CControl>* content) {
  *content = content_;
  return S_OK;
}

platform::HRESULT RecordingPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  events.push_back(event);
  if (event == HostEvent::kLockChanged) {
    lock_words.push_back(argument);
  }
  return S_OK;
}

platform::HRESULT RecordingPlugin::HandleCommand(PluginCommand command) {
  commands.push_back(command);
  return S_OK;
}

platform::HRESULT RecordingPlugin::GetIconPath(int index, std::span<char16_t> path) {
  return index < kIconFiles ? platform::StringCchCopy(path, kIconPath) : platform::E_FAIL;
}

platform::HRESULT RecordingPlugin::GetDisplayName(std::span<char16_t> name) {
  return platform::StringCchCopy(name, u"Recorder");
}

bool RecordingPlugin::IsShown() const {
  platform::RefPtr<platform::ILatticeElement> parent;
  return content_->Element()->GetParent(parent.Put()) == S_OK && parent;
}

void LumenFrameTest::SetUp() {
  DeviceFixture::SetUp();
  platform::CloseRegistryStore();
  platform::SelectManualClock();
  shell_seen_.clear();
  ASSERT_TRUE(platform::SetScreenSize(kScreenWidth, kScreenHeight));
  platform::SetShellMetric(platform::SHELL_METRIC_TOP_BAR_HEIGHT, kBar);
  platform::SetShellMetric(platform::SHELL_METRIC_BOTTOM_BAR_HEIGHT, kBar);
  for (const auto& [name, procedure] :
       {std::pair{kDesktopClass, &ShellProc}, std::pair{kLumenSoftKeyBarClass, &ShellProc},
        std::pair{kHostClass, &platform::DefWindowProc}}) {
    platform::WNDCLASS window_class;
    window_class.lpfnWndProc = procedure;
    window_class.lpszClassName = name;
    static_cast<void>(platform::RegisterClass(window_class));
  }
  desktop_ = platform::CreateWindowEx(0, kDesktopClass, {}, platform::WS_VISIBLE, 0, kBar, kScreenWidth,
                                      kScreenHeight - 2 * kBar, {}, {}, nullptr);
  platform::SetDesktopWindow(desktop_);
  soft_key_bar_ = platform::CreateWindowEx(0, kLumenSoftKeyBarClass, kLumenSoftKeyBarTitle, platform::WS_VISIBLE, 0,
                                           kScreenHeight - kBar, kScreenWidth, kBar, {}, {}, nullptr);
  host_ = platform::CreateWindowEx(0, kHostClass, {}, platform::WS_VISIBLE, 0, kBar, kScreenWidth,
                                   kScreenHeight - 2 * kBar, {}, {}, nullptr);
  ASSERT_TRUE(desktop_ && soft_key_bar_ && host_);
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, platform::kShellStateKey,
                                       platform::ShellStateValueName(kLumenStartupStateId), 1),
            S_OK);
  for (const char16_t* font : {u"TitleText", u"Text1", u"Text2", u"Text1_Small"}) {
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kFontsKey, font, u"DejaVu Sans,9,400"), S_OK);
  }
  const std::vector<platform::BYTE> png = platform::EncodePicture("png", 55, 55, true);
  std::filesystem::create_directories(system_ / "Windows");
  std::ofstream(system_ / "Windows" / "lumen_test_icon.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  events_ = CEventManager::New();
  ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
  ASSERT_EQ(plugins_.Create(4), S_OK);
}

void LumenFrameTest::TearDown() {
  if (frame_) {
    frame_->Stop();
    static_cast<void>(plugins_.UnloadAll());
    frame_->Shutdown();
    frame_.Reset();
  }
  static_cast<void>(plugins_.Destroy());
  recorders_.clear();
  events_->Shutdown();
  events_.Reset();
  for (const platform::HWND window : {host_, soft_key_bar_, desktop_}) {
    platform::DestroyWindow(window);
  }
  platform::SetDesktopWindow({});
  Advance(0);
  platform::ClearShellMetrics();
  platform::SetKeypadTurned(false);
  platform::CloseRegistryStore();
  DeviceFixture::TearDown();
}

platform::HRESULT LumenFrameTest::CreateFrame() {
  return CLumenFrame::Create(host_, events_.Get(), &plugins_, &frame_);
}

platform::HRESULT LumenFrameTest::Start(int count) {
  RETURN_IF_FAILED(CreateFrame());
  for (int index = 0; index < count; ++index) {
    recorders_.push_back(platform::RefPtr<RecordingPlugin>::Adopt(new RecordingPlugin(index)));
    RETURN_IF_FAILED(plugins_.InsertAt(index, recorders_.back().Get()));
  }
  RETURN_IF_FAILED(frame_->CreatePluginPanels());
  RETURN_IF_FAILED(frame_->ArrangeElements());
  return frame_->ShowCurrentPlugin(false);
}

void LumenFrameTest::Advance(platform::DWORD milliseconds) {
  platform::AdvanceClock(milliseconds);
  while (platform::DispatchReadyMessages()) {
  }
}

void LumenFrameTest::KeyDown(platform::WPARAM key, bool repeat) const {
  platform::SendMessage(desktop_, platform::WM_KEYDOWN, key, repeat ? kKeyWasDown : 0);
}

void LumenFrameTest::KeyUp(platform::WPARAM key) const {
  platform::SendMessage(desktop_, platform::WM_KEYUP, key, 0);
}

std::vector<ColumnPosition> LumenFrameTest::IconPositions() const {
  EXPECT_EQ(frame_->PublishQaState(), S_OK);
  std::vector<ColumnPosition> positions;
  const int count = ReadInt(kQaNavBarKey, u"IconCount");
  for (int index = 0; index < count; ++index) {
    std::array<char16_t, 64> key{};
    EXPECT_EQ(platform::StringCchPrintf(key, u"%s\\Icon%d", kQaNavBarKey, index), S_OK);
    positions.push_back({ReadInt(key.data(), u"XPos"), ReadInt(key.data(), u"YPos")});
  }
  return positions;
}

ColumnPosition LumenFrameTest::HighlightPosition() const {
  EXPECT_EQ(frame_->PublishQaState(), S_OK);
  const std::u16string key = std::u16string(kQaNavBarKey) + u"\\SelectionPanel";
  return {ReadInt(key, u"XPos"), ReadInt(key, u"YPos")};
}

}  // namespace home::testing
