// Paging a Quartz plug-in by finger: the simulator's finger on a real form, the plug-in and its views,
// and in place of the frame the handler that hands the focus highlight's pans to the current plug-in.

#include <string>

#include <gtest/gtest.h>

#include "framework/core/base/delegate.h"
#include "framework/core/base/event_args.h"
#include "home/host/events/event_manager.h"
#include "home/host/util/display_style.h"
#include "home/plugins/plugin_list.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/control.h"
#include "platform/windowing/gesture.h"
#include "simulator/gesture_arguments.h"
#include "simulator/gesture_recogniser.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/home/plugins/test_frame.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

constexpr char16_t kPlaza[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kPluginKey[] = u"Software\\Zerizozed\\Plaza\\OperatorServices";

constexpr char kForm[] =
    "<Form>"
    "<Layer ID=\"OperatorServicesExpanded\" Width=\"240\" Height=\"100\">"
    "<Layer ID=\"Page\" Width=\"240\" Height=\"100\">"
    "<Text ID=\"Text 1\" FontSize=\"9\" Width=\"200\" Height=\"20\"/></Layer></Layer>"
    "<Layer ID=\"OperatorServicesCondensed\" Y=\"100\" Width=\"240\" Height=\"40\">"
    "<Layer ID=\"Page\" Width=\"240\" Height=\"40\"/></Layer>"
    "</Form>";

// Where the finger works, in canvas coordinates, and how fast it goes.
constexpr int kFingerY = 50;
constexpr int kFingerRight = 200;
constexpr int kStepPixels = 10;
constexpr platform::DWORD kStepTime = 16;
// Resting this long before lifting the finger is no flick.
constexpr platform::DWORD kRest = 150;
constexpr platform::DWORD kSettle = 1000;

void SetString(std::u16string_view key, std::u16string_view name, std::u16string_view value) {
  ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, key, name, value), S_OK);
}

class PageDragTest : public framework::testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    SetString(kPlaza, u"DisplayStyle", u"Quartz");
    SetString(kPlaza, u"Plugins", u"OperatorServices");
    ClearDisplayStyleCache();
    SetString(kPluginKey, u"GUID", u"{C5A51777-B837-447d-8947-FAF3FF9D570B}");
    SetString(kPluginKey, u"LocName", u"Operator");
    SetString(kPluginKey, u"ICONPATHS", u"11;12");
    SetString(kPluginKey, u"Pages", u"First;Second;Third");
    for (const char16_t* page : {u"First", u"Second", u"Third"}) {
      const std::u16string key = std::u16string(kPluginKey) + u"\\" + page;
      SetString(key, u"GUID", u"{2F710F22-9F19-43fa-8F35-9927D246B078}");
      for (const char16_t* field :
           {u"TITLETEXT", u"TEXT1", u"TEXT2", u"SK2TEXT", u"PICTURES", u"ACTIONURL", u"SK2URL"}) {
        SetString(key, field, page);
      }
    }
    ASSERT_GE(LoadForm("drag.cpr", kForm), 0);
    frame_->form = form_.Get();
    ASSERT_EQ(events_->Create(platform::HWND()), S_OK);

    CPluginList list;
    platform::RefPtr<CRegistryKey> settings = CRegistryKey::Create();
    ASSERT_EQ(settings->Open(HKEY_LOCAL_MACHINE, kPlaza), S_OK);
    ASSERT_EQ(list.LoadPlugins(settings.Get(), frame_.Get(), events_.Get(), nullptr), S_OK);
    ASSERT_EQ(list.GetAt(0, &plugin_), S_OK);
    list.Destroy();
    ASSERT_EQ(plugin_->OnHostEvent(HostEvent::kActivated, 0), S_OK);

    focus_ = form_->FindDescendant(u"OperatorServicesExpanded");
    ASSERT_NE(focus_, nullptr);
    focus_->OnPan().Add(framework::MakeDelegate(this, &PageDragTest::OnPan));
  }

  void TearDown() override {
    if (focus_) {
      focus_->OnPan().Remove(framework::MakeDelegate(this, &PageDragTest::OnPan));
    }
    static_cast<void>(plugin_->Uninitialize());
    plugin_.Reset();
    events_->Shutdown();
    events_.Reset();
    ClearDisplayStyleCache();
    HostTest::TearDown();
  }

  // What the frame does with a pan on its focus highlight: a drag of the current plug-in's pages, which
  // ends with the flick the finger made, if any.
  platform::HRESULT OnPan(framework::CControl* /*sender*/, framework::CEventArgs* args) {
    const platform::GESTUREINFO* gesture = static_cast<framework::CGestureEventArgs*>(args)->GetGestureInfo();
    if ((gesture->dwFlags & platform::GF_END) != 0) {
      const bool flick = (gesture->dwFlags & platform::GF_INERTIA) != 0;
      const simulator::FingerDirection direction = simulator::UnpackFlick(gesture->ullArguments).direction;
      return plugin_->EndScroll(flick ? static_cast<ScrollEnd>(direction) : ScrollEnd::kRelease);
    }
    if ((gesture->dwFlags & platform::GF_BEGIN) != 0) {
      RETURN_IF_FAILED(plugin_->ResetScroll());
    }
    return plugin_->Scroll(simulator::UnpackPanDelta(gesture->ullArguments).dx);
  }

  static void Pump(platform::DWORD milliseconds) {
    platform::AdvanceClock(milliseconds);
    platform::DispatchReadyMessages();
  }

  // A horizontal drag from the right of the page by `distance` (negative: leftwards), in even steps;
  // `rest` makes it a plain release rather than a flick.
  void Drag(int distance, bool rest) {
    const platform::HWND window = canvas_->GetHostedWindow();
    int x = distance < 0 ? kFingerRight : kFingerRight - distance;
    const int end = x + distance;
    finger_.Down(window, Screen(x), platform::GetTickCount());
    Pump(kStepTime);
    while (x != end) {
      x = distance < 0 ? std::max(end, x - kStepPixels) : std::min(end, x + kStepPixels);
      finger_.Move(Screen(x), platform::GetTickCount());
      Pump(kStepTime);
    }
    if (rest) {
      Pump(kRest);
    }
    finger_.Up(Screen(x), platform::GetTickCount());
    Pump(kSettle);
  }

  static platform::POINT Screen(int x) { return platform::POINT{x, kWindowTop + kFingerY}; }

  platform::DWORD PageCurrent() {
    platform::HKEY key;
    EXPECT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"Saved", 0, platform::KEY_ALL_ACCESS, &key, nullptr),
              platform::ERROR_SUCCESS);
    EXPECT_EQ(plugin_->SaveState(key), S_OK);
    platform::RegCloseKey(key);
    platform::DWORD current = 0;
    EXPECT_EQ(platform::RegistryGetDWORD(HKEY_LOCAL_MACHINE, u"Saved", u"PageCurrent", &current), S_OK);
    return current;
  }

  platform::RefPtr<testing::TestFrame> frame_ = platform::MakeRef<testing::TestFrame>();
  platform::RefPtr<CEventManager> events_ = CEventManager::New();
  platform::RefPtr<IPlugin> plugin_;
  framework::CControl* focus_ = nullptr;
  simulator::GestureRecogniser finger_;
};

TEST_F(PageDragTest, APageFollowsTheFingerPastHalfItsWidthOrAFlick) {
  // Back from the first page to the last, and the key let go.
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kPreviousPage), S_OK);
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kLeftReleased), S_OK);
  Pump(kSettle);
  ASSERT_EQ(PageCurrent(), 2u);

  Drag(-100, true);
  EXPECT_EQ(PageCurrent(), 2u);
  Drag(-130, true);
  EXPECT_EQ(PageCurrent(), 0u);
  // A short quick drag to the right turns back a page, wrapping from the first to the last.
  Drag(60, false);
  EXPECT_EQ(PageCurrent(), 2u);
}

}  // namespace
}  // namespace home
