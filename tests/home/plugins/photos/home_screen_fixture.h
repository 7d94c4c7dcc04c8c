#pragma once

// The real home screen in the Slate style on a fresh device, for the plug-ins that watch the file system
// and the registry from threads of their own: it starts the Today item with one plug-in, presses keys,
// and reads the test-state snapshot of the focused plug-in.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "simulator/phone.h"
#include "tests/platform/files/device_fixture.h"

namespace home::testing {

class HomeScreenTest : public platform::DeviceFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets `text` as the default settings' value `name` under `sub_key` of the default settings key.
  static void SetDefault(std::u16string_view sub_key, std::u16string_view name, std::u16string_view text);
  // Starts the home screen with the one plug-in that `plugin_xml` (a StaticPlugin element) names; with
  // `settle`, lets its first work run.
  void StartHome(std::u16string_view plugin_name, std::u16string_view plugin_xml, bool settle = true);
  void StopHome();
  void Key(const char* name);
  // Advances the clock, letting the worker threads and the posted requests run.
  void Wait(platform::DWORD milliseconds);

  void Snapshot();
  static platform::DWORD QaDword(std::u16string_view name);
  static std::u16string QaString(std::u16string_view sub_key, std::u16string_view name);
  // A text of the device's general resource module.
  std::u16string Text(platform::UINT id);
  // The last program started, as "<target> <arguments>".
  std::u16string LastLaunch() const;

  std::unique_ptr<simulator::Phone> phone_;
  platform::HWND item_;
  platform::HMODULE resources_;
};

}  // namespace home::testing
