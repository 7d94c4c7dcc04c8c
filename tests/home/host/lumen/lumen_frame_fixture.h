#pragma once

// A phone for the pictorial frame: a 240 x 320 screen with 26-pixel shell bars, the shell's desktop
// window and soft-key bar (whose own procedures record what reaches them), a host window, the settings
// the frame starts from, a real event manager and a list of recording plug-ins.

#include <cstdint>
#include <vector>

#include "framework/core/element/control.h"
#include "home/host/events/event_manager.h"
#include "home/host/lumen/lumen_frame.h"
#include "home/host/lumen/selection_column.h"
#include "home/plugins/plugin_list.h"
#include "include/home/plugin.h"
#include "include/home/ref_counted_object.h"
#include "tests/platform/files/device_fixture.h"

namespace home::testing {

// A plug-in that shows one empty element and writes down what the frame tells it.
class RecordingPlugin final : public RefCountedObject<IPlugin> {
 public:
  explicit RecordingPlugin(int number);

  platform::HRESULT Initialize(IHomeFrame* /*frame*/, ITimerService* /*host*/, framework::CControl* /*container*/,
                               CRegistryKey* /*key*/) override {
    return platform::S_OK;
  }
  platform::HRESULT Uninitialize() override { return platform::S_OK; }
  platform::HRESULT GetExpandedContent(platform::RefPtr<framework::CControl>* content) override;
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  platform::HRESULT HandleCommand(PluginCommand command) override;
  platform::HRESULT Scroll(int /*offset*/) override { return platform::S_OK; }
  platform::HRESULT ResetScroll() override { return platform::S_OK; }
  platform::HRESULT EndScroll(ScrollEnd /*gesture*/) override { return platform::S_OK; }
  platform::HRESULT GetIconPath(int index, std::span<char16_t> path) override;
  platform::HRESULT GetDisplayName(std::span<char16_t> name) override;
  const platform::CLSID& GetClassId() const override { return class_id_; }
  bool HasNewItems() override { return false; }
  platform::HRESULT SaveState(platform::HKEY /*key*/) override { return platform::S_OK; }
  bool IsUpdated() const override { return false; }
  platform::HRESULT MarkUpdated() override { return platform::S_OK; }
  void ClearUpdated() override {}
  bool UsesSecurityKey() const override { return false; }
  bool WantsFrameCommands() const override { return false; }
  platform::HRESULT GetView(ViewKind /*kind*/, platform::RefPtr<framework::CControl>* /*root*/) override {
    return platform::E_INVALIDARG;
  }
  bool HasContent() override { return true; }

  // Whether its content hangs in the frame's tree.
  bool IsShown() const;

  std::vector<HostEvent> events;
  // The word each kLockChanged carried.
  std::vector<HostEventArg> lock_words;
  std::vector<PluginCommand> commands;

 private:
  ~RecordingPlugin() override = default;

  platform::CLSID class_id_;
  platform::RefPtr<framework::CControl> content_;
};

// A message that reached one of the shell's own procedures.
struct ShellMessage {
  platform::HWND window;
  platform::UINT message = 0;
  platform::WPARAM wparam = 0;
  platform::LPARAM lparam = 0;
  friend bool operator==(const ShellMessage&, const ShellMessage&) = default;
};

class LumenFrameTest : public platform::DeviceFixture {
 protected:
  // The shell's top and bottom bars.
  static constexpr int kBar = 26;

  void SetUp() override;
  void TearDown() override;

  // Creates the frame and, once it exists, `count` plug-ins, as the shell instance does.
  platform::HRESULT Start(int count);
  // The frame's start-up alone.
  platform::HRESULT CreateFrame();
  // Lets the clock run and the posted messages arrive.
  static void Advance(platform::DWORD milliseconds);
  // A key as the shell sends it to its desktop window; `repeat` marks an auto-repeat.
  void KeyDown(platform::WPARAM key, bool repeat = false) const;
  void KeyUp(platform::WPARAM key) const;

  // From the test-state snapshot, which this writes first.
  std::vector<ColumnPosition> IconPositions() const;
  ColumnPosition HighlightPosition() const;

  platform::HWND desktop_;
  platform::HWND soft_key_bar_;
  platform::HWND host_;
  platform::RefPtr<CEventManager> events_;
  CPluginList plugins_;
  std::vector<platform::RefPtr<RecordingPlugin>> recorders_;
  platform::RefPtr<IHomeFrame> frame_;

 public:
  static std::vector<ShellMessage> shell_seen_;
};

}  // namespace home::testing
