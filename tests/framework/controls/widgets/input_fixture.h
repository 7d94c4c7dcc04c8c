#pragma once

// The input controls on the host fixture's canvas: a form "Home" holding the layout under test, the
// simulator's finger (from the list fixture), the events watched in one log, and UIAL readers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/element/control.h"
#include "tests/framework/controls/lists/list_fixture.h"

namespace framework::testing {

// The firings of one event, each also written to the shared log as the watch's label.
struct EventWatch {
  std::string label;
  std::vector<std::string>* log = nullptr;
  int count = 0;
  CControl* sender = nullptr;
  bool empty_args = false;
  // From the last CButtonEventArgs; unset otherwise.
  int x = -1;
  int y = -1;
  int offset_x = -1;
  int offset_y = -1;
};

class InputTest : public ListTest {
 protected:
  // Loads <Form ID="Home" Width="240" Height="320"> around `body`.
  platform::HRESULT LoadInputs(std::string_view body);
  void Watch(ControlEvent& event, EventWatch* watch, std::string label);
  // Lets the frame clock run `milliseconds`.
  void Run(platform::DWORD milliseconds);
  // The snapshot's value `name` of the control whose key is `key` below the UIAL root ("Pad_0").
  std::uint32_t UialDword(std::u16string_view key, std::u16string_view name);
  std::u16string UialString(std::u16string_view key, std::u16string_view name);

  std::vector<std::string> log_;

 private:
  static platform::HRESULT Record(EventWatch* watch, CControl* sender, CEventArgs* args);
};

}  // namespace framework::testing
