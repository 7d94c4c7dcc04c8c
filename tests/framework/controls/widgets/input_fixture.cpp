/*
 * Loads a form around the controls under test, records their events, moves the clock and reads
 * back the UIAL snapshot from the registry. Watch ties an event to an EventWatch, and Record then
 * fills that watch and appends its label to the log shared by all watches of the fixture.
 */
#include "tests/framework/controls/widgets/input_fixture.h"

#include <array>

#include <gtest/gtest.h>

#include "framework/controls/widgets/button_event_args.h"
#include "framework/core/base/event_result.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/clock/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/control.h"

namespace framework::testing {
namespace {

std::u16string UialKey(std::u16string_view key) {
  return std::u16string(kUialRootKey) + u"\\" + std::u16string(key);
}

}  // namespace

platform::HRESULT InputTest::LoadInputs(std::string_view body) {
  const std::string xml = "<Form ID=\"Home\" Width=\"240\" Height=\"320\">" + std::string(body) + "</Form>";
  return LoadForm("input.cpr", xml);
}

// The delegate keeps the address of the watch, so the watch must live as long as the event can
// fire. Label and log are set before subscribing because Record uses both.
void InputTest::Watch(ControlEvent& event, EventWatch* watch, std::string label) {
  watch->label = std::move(label);
  watch->log = &log_;
  event.Add(MakeDelegate(watch, &InputTest::Record));
}

platform::HRESULT InputTest::Record(EventWatch* watch, CControl* sender, CEventArgs* args) {
  ++watch->count;
  watch->sender = sender;
  // Compares addresses: only the shared empty object counts, not some other argument without
  // content.
  watch->empty_args = args == GetEmptyEventArgs();
  if (args && args->IsKindOf(CButtonEventArgs::kTypeId)) {
    const auto& point = static_cast<const CButtonEventArgs&>(*args);
    watch->x = point.GetX();
    watch->y = point.GetY();
    watch->offset_x = point.GetOffsetX();
    watch->offset_y = point.GetOffsetY();
  }
  watch->log->push_back(watch->label);
  return EVENT_RESULT_DEFAULT;
}

// The clock moves before the messages are dispatched, so that work falling due within the step is
// delivered in the same call.
void InputTest::Run(platform::DWORD milliseconds) {
  time_ += milliseconds;
  platform::AdvanceClock(milliseconds);
  platform::DispatchReadyMessages();
}

std::uint32_t InputTest::UialDword(std::u16string_view key, std::u16string_view name) {
  // The preset is not zero, so a failed read is not mistaken for a stored 0.
  platform::DWORD value = 0xDEAD;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, UialKey(key), name, &value), platform::S_OK)
      << std::string(name.begin(), name.end());
  return value;
}

std::u16string InputTest::UialString(std::u16string_view key, std::u16string_view name) {
  std::array<char16_t, kUialTextChars> text{};
  EXPECT_EQ(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, UialKey(key), name, text), platform::S_OK)
      << std::string(name.begin(), name.end());
  // Building from the pointer stops at the first null and drops the unused rest of the buffer.
  return std::u16string(text.data());
}

}  // namespace framework::testing
