/*
 * Builds a form with one list from an XML string, drives it with simulated keys and finger steps,
 * and reads its state back from the registry. LoadList has to succeed first, since it sets list_
 * and starts the recording into navigation_. Input then goes to the canvas window and ends in
 * Pump, which moves time_ and the platform clock together. Snapshot has to run before the registry
 * readers, or they do not see the current state.
 */
#include "tests/framework/controls/lists/list_fixture.h"

#include <gtest/gtest.h>

#include "framework/core/element/uial_snapshot.h"
#include "platform/clock/control.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_position.h"

namespace framework::testing {
namespace {

// A finger step, and long enough for every animation of a list to end.
constexpr platform::DWORD kStep = 16;
constexpr platform::DWORD kSettle = 1500;
// Auto-repeat: the first repeat comes after the delay, the others at the interval.
constexpr platform::DWORD kRepeatDelay = 500;
constexpr platform::DWORD kRepeatInterval = 100;

// An empty name gives the list's own key, ending in HomeNav_0; "Focus.8" gives the key
// HomeNav_0\Focus.8 below the root.
std::u16string ListKey(std::u16string_view below) {
  std::u16string key(kUialRootKey);
  key += u"\\HomeNav_0";
  if (!below.empty()) {
    key += u"\\";
    key += below;
  }
  return key;
}

}  // namespace

void ListTest::TearDown() {
  // list_ is borrowed from the form, so it is dropped before the base class tears down.
  list_ = nullptr;
  HostTest::TearDown();
}

platform::HRESULT ListTest::RecordNavigate(ListTest* test, CBaseListView* /*sender*/, NavigateCode code,
                                           NavigatePhase phase) {
  test->navigation_.emplace_back(code, phase);
  return EVENT_RESULT_DEFAULT;
}

platform::HRESULT ListTest::LoadList(const ListLayout& layout, int items) {
  // Two columns give ItemWidth 240 / 2 = 120. The max keeps a column count of 0 from dividing by
  // zero here.
  const std::string xml =
      "<Form ID=\"Home\" Width=\"240\" Height=\"320\"><" + layout.element +
      " ID=\"HomeNav\" Width=\"240\" Height=\"300\" Columns=\"" + std::to_string(layout.columns) + "\" Rows=\"" +
      std::to_string(layout.rows) + "\" ItemWidth=\"" + std::to_string(240 / std::max(layout.columns, 1)) +
      "\" ItemHeight=\"40\" " + layout.extra_attributes + ">" +
      (layout.focus
           ? "<Layer ID=\"Focus\" Width=\"240\" Height=\"60\" Opacity=\"1\">" + layout.focus_children + "</Layer>"
           : std::string()) +
      "<Layer ID=\"ListItem\" Width=\"240\" Height=\"40\" Opacity=\"1\">"
      "<Text ID=\"Label\" Text=\"template\" FontFamily=\"Tahoma\" FontSize=\"9\" Width=\"200\" Height=\"20\"/>" +
      layout.item_children +
      "</Layer>"
      "<Layer ID=\"No Items\" Width=\"240\" Height=\"40\"/>"
      "</" +
      layout.element + "></Form>";
  RETURN_IF_FAILED(LoadForm("list.cpr", xml));
  list_ = static_cast<CListView*>(form_->FindChild(u"HomeNav", u"CListView"));
  if (!list_) {
    return platform::E_FAIL;
  }
  list_->SetOpacity(1.0F);
  for (int index = 0; index < items; ++index) {
    RETURN_IF_FAILED(list_->AddItem(100 + index));
  }
  RETURN_IF_FAILED(list_->Rebuild(0));
  // The rebuild's movement ends and records of an earlier load are dropped before the delegate is
  // added, so a test starts with navigation_ empty.
  Settle();
  navigation_.clear();
  list_->Navigate().Add(MakeDelegate(this, &ListTest::RecordNavigate));
  return platform::S_OK;
}

void ListTest::Pump(platform::DWORD milliseconds) {
  // Finger events are stamped with time_, so it must advance by the same amount as the clock.
  // Pump(0) runs only what is already due.
  time_ += milliseconds;
  platform::AdvanceClock(milliseconds);
  platform::DispatchReadyMessages();
}

void ListTest::Settle() {
  Pump(kSettle);
}

void ListTest::Key(platform::UINT message, platform::WPARAM key) {
  platform::SendMessage(canvas_->GetHostedWindow(), message, key, 0);
  Pump(0);
}

// Nine repeats send ten downs over 500 + 8 x 100 = 1300 ms. The key counts as held until the
// caller sends WM_KEYUP.
void ListTest::HoldKey(platform::WPARAM key, int repeats) {
  Key(platform::WM_KEYDOWN, key);
  for (int repeat = 0; repeat < repeats; ++repeat) {
    Pump(repeat == 0 ? kRepeatDelay : kRepeatInterval);
    Key(platform::WM_KEYDOWN, key);
  }
}

void ListTest::FingerDown(int x, int y) {
  finger_.Down(canvas_->GetHostedWindow(), Screen(x, y), time_);
  Pump(kStep);
}

void ListTest::FingerMove(int x, int y) {
  finger_.Move(Screen(x, y), time_);
  Pump(kStep);
}

void ListTest::FingerUp(int x, int y) {
  // No time passes after the lift, so a caller has to settle before it checks where a flick ended.
  finger_.Up(Screen(x, y), time_);
  Pump(0);
}

void ListTest::Tap(int x, int y) {
  FingerDown(x, y);
  FingerUp(x, y);
}

void ListTest::MoveWindow(int x, int y) {
  EXPECT_TRUE(platform::SetWindowPos(canvas_->GetHostedWindow(), platform::HWND_TOP, x, y, 0, 0,
                                     platform::SWP_NOSIZE | platform::SWP_NOZORDER));
  // Screen adds this offset: after MoveWindow(30, 50), canvas point (10, 20) is touched at screen
  // (40, 70).
  window_ = platform::POINT{x, y};
  Pump(0);
}

void ListTest::Snapshot() {
  platform::SendMessage(canvas_->GetHostedWindow(), WM_UIAL_SNAPSHOT, 0, 0);
}

std::uint32_t ListTest::ListDword(std::u16string_view name) {
  return ChildDword(u"", name);
}

std::uint32_t ListTest::ChildDword(std::u16string_view child, std::u16string_view name) {
  // A read that leaves the value untouched returns a number that no test expects.
  platform::DWORD value = 0xDEAD;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, ListKey(child), name, &value), platform::S_OK)
      << std::string(child.begin(), child.end()) << " " << std::string(name.begin(), name.end());
  return value;
}

bool ListTest::ChildExists(std::u16string_view child) {
  platform::HKEY key;
  const bool exists =
      platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, ListKey(child), platform::KEY_READ, &key) == 0;
  if (exists) {
    platform::RegCloseKey(key);
  }
  return exists;
}

}  // namespace framework::testing
