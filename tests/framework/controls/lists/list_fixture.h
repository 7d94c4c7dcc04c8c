#pragma once

// A form holding the list "HomeNav" (240 x 300, item height 40, focus height 60) on the host fixture's
// canvas, with the list's Navigate events recorded, the finger of the simulator and UIAL readers.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/controls/lists/list_view.h"
#include "simulator/gesture_recogniser.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {

using NavigateRecord = std::pair<NavigateCode, NavigatePhase>;

struct ListLayout {
  std::string element = "ListView";
  int columns = 1;
  int rows = 9;
  std::string extra_attributes;
  bool focus = true;
  // Inside "Focus".
  std::string focus_children;
  // Inside "ListItem", after its "Label".
  std::string item_children;
};

class ListTest : public HostTest {
 protected:
  void TearDown() override;

  // Loads the layout with `items` items (ids 100, 101, ...) and rebuilds at 0.
  platform::HRESULT LoadList(const ListLayout& layout, int items);
  // Posts a key message to the canvas window and lets it run.
  void Key(platform::UINT message, platform::WPARAM key);
  // A held key: one down, then `repeats` further downs, without the key going up.
  void HoldKey(platform::WPARAM key, int repeats);
  void Settle();
  // The finger, in canvas coordinates.
  void FingerDown(int x, int y);
  void FingerMove(int x, int y);
  void FingerUp(int x, int y);
  void Tap(int x, int y);
  // Moves the canvas window to screen (x, y); the finger keeps to canvas coordinates.
  void MoveWindow(int x, int y);

  // The list's snapshot values, written afresh.
  void Snapshot();
  std::uint32_t ListDword(std::u16string_view name);
  std::uint32_t ChildDword(std::u16string_view child, std::u16string_view name);
  bool ChildExists(std::u16string_view child);

  CListView* list_ = nullptr;
  std::vector<NavigateRecord> navigation_;
  simulator::GestureRecogniser finger_;
  platform::DWORD time_ = 1000;

 private:
  platform::POINT window_{0, kWindowTop};
  static platform::HRESULT RecordNavigate(ListTest* test, CBaseListView* sender, NavigateCode code,
                                          NavigatePhase phase);
  platform::POINT Screen(int x, int y) const { return platform::POINT{x + window_.x, y + window_.y}; }
  void Pump(platform::DWORD milliseconds);
};

}  // namespace framework::testing
