#pragma once

// IPlugin: what the host knows of a plug-in. The loader creates it through the type table, asks
// UsesSecurityKey, calls Initialize and WantsFrameCommands; then, on the UI thread only, any number of
// events, commands, drags and queries; finally Uninitialize and the last Release.

#include <cstdint>
#include <span>

#include "include/home/plugin_codes.h"
#include "platform/base/guid.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/unknown.h"
#include "platform/registry/registry.h"

namespace framework {
class CControl;
}  // namespace framework

namespace home {

class CRegistryKey;
class IHomeFrame;
class ITimerService;

// The clock plug-in's class id: the pictorial style's status bar hides its texts while the clock shows.
inline constexpr platform::CLSID kClockPluginId{
    0x892B90CB, 0x9806, 0x427E, {0x8B, 0xED, 0xF4, 0x5C, 0x6A, 0x9E, 0x57, 0x6B}};

class IPlugin : public platform::IUnknown {
 public:
  // Asked for only of the plug-in type that an outside class serves; built-in plug-ins do not answer it.
  static constexpr platform::IID kIid{0x8E6186DF, 0x12A2, 0x414B, {0x87, 0x22, 0xB1, 0x58, 0xE1, 0x34, 0x29, 0x12}};

  // `host` is the event manager (its other services by QueryInterface); views attach to `container`;
  // `key` is the plug-in's own key. E_PLUGIN_DISABLED and E_NO_VIEW decline the load.
  virtual platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                       CRegistryKey* key) = 0;
  // Releases model and views; safe on a partly initialised plug-in and when called twice.
  virtual platform::HRESULT Uninitialize() = 0;
  // The object the pictorial frame attaches to its own container; S_OK and nothing for styles whose views
  // attach themselves.
  virtual platform::HRESULT GetExpandedContent(platform::RefPtr<framework::CControl>* content) = 0;
  virtual platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) = 0;
  virtual platform::HRESULT HandleCommand(PluginCommand command) = 0;
  // Follows a page drag by the finger's horizontal offset.
  virtual platform::HRESULT Scroll(int offset) = 0;
  // A drag starts: stop running transitions and prepare the neighbouring page.
  virtual platform::HRESULT ResetScroll() = 0;
  virtual platform::HRESULT EndScroll(ScrollEnd gesture) = 0;
  // The full path of icon `index` (0 normal, 1 second state); E_FAIL when there is none.
  virtual platform::HRESULT GetIconPath(int index, std::span<char16_t> path) = 0;
  // The localised name the frame shows.
  virtual platform::HRESULT GetDisplayName(std::span<char16_t> name) = 0;
  // The plug-in type's id; it lives as long as the plug-in, so it may travel in posted messages.
  virtual const platform::CLSID& GetClassId() const = 0;
  // Something new to show; may clear the new marks.
  virtual bool HasNewItems() = 0;
  // The visible state, for test tools.
  virtual platform::HRESULT SaveState(platform::HKEY key) = 0;
  // Changed since last shown.
  virtual bool IsUpdated() const = 0;
  virtual platform::HRESULT MarkUpdated() = 0;
  virtual void ClearUpdated() = 0;
  // The loader re-opens the plug-in's key under the secured settings before Initialize.
  virtual bool UsesSecurityKey() const = 0;
  // The loader registers the class id with the frame, which then sends PluginCommand::kEndKey.
  virtual bool WantsFrameCommands() const = 0;
  // The root of the view of that kind; E_INVALIDARG for a kind without a view.
  virtual platform::HRESULT GetView(ViewKind kind, platform::RefPtr<framework::CControl>* root) = 0;
  // Nothing to show: the frame may skip the plug-in.
  virtual bool HasContent() = 0;

 protected:
  ~IPlugin() = default;
};

}  // namespace home
