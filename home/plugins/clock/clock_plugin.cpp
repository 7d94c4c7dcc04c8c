/*
 * Joins the clock's model to the plug-in life cycle by adding the clock's own steps around the
 * base's handling. CreateModel supplies the CClock that Clock() casts Model() back to, so the cast
 * holds only while CreateModel makes nothing else. A failing step ends the call with its error.
 */
#include "home/plugins/clock/clock_plugin.h"

#include "home/host/util/display_style.h"
#include "home/host/util/launch_command.h"
#include "include/home/errors.h"

namespace home {
namespace {

constexpr char16_t kClockPluginName[] = u"Clock";
// Set when the user moved the clock into the favourites of the pictorial style.
constexpr char16_t kDisabledViaFavouritesValue[] = u"DisabledViaMyFaves";

}  // namespace

platform::RefPtr<IPlugin> CClockPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CClockPlugin());
}

CClockPlugin::CClockPlugin() : CPlugin(&kClockPluginId, kClockPluginName) {}

platform::HRESULT CClockPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  platform::RefPtr<CClock> clock = CClock::Create();
  if (!clock) {
    return platform::E_OUTOFMEMORY;
  }
  *model = std::move(clock);
  return platform::S_OK;
}

platform::HRESULT CClockPlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                           CRegistryKey* key) {
  if (!key) {
    return platform::E_INVALIDARG;
  }
  platform::DWORD disabled = 0;
  // A value that is absent or reads as zero does not disable the clock, and in other styles it is
  // not read at all.
  if (GetDisplayStyle() == DisplayStyle::kLumen && ReadKeyDword(key, kDisabledViaFavouritesValue, &disabled) &&
      disabled != 0) {
    return E_PLUGIN_DISABLED;
  }
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  // Has to follow the base's Initialize, because Clock() is dereferenced here.
  return Clock()->LoadConfig(key);
}

platform::HRESULT CClockPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  // Without a model (a failed Initialize) only the base answers.
  if (!Clock()) {
    return CPlugin::OnHostEvent(event, argument);
  }
  switch (event) {
    case HostEvent::kDeactivated:
      // A failed refresh returns at once, and the base then does not see the deactivation.
      RETURN_IF_FAILED(Clock()->RefreshTime());
      return CPlugin::OnHostEvent(event, argument);
    case HostEvent::kFrameActivation: {
      // The base handles the activation first; the frame state and the view are asked for
      // afterwards.
      RETURN_IF_FAILED(CPlugin::OnHostEvent(event, argument));
      if (!IsFrameActive() || !ExpandedView()) {
        return platform::S_OK;
      }
      return ExpandedView()->ShowPage(Model(), ExpandedSettings().show_transition, ViewKind::kExpanded);
    }
    case HostEvent::kPowerChanged:
      // A null record skips the model, but the base still gets the event.
      if (const auto* power = reinterpret_cast<const PowerRecord*>(argument)) {
        Clock()->OnPowerState(power->flags);
      }
      return CPlugin::OnHostEvent(event, argument);
    default:
      return CPlugin::OnHostEvent(event, argument);
  }
}

platform::HRESULT CClockPlugin::HandleCommand(PluginCommand command) {
  if (command == PluginCommand::kAction) {
    return RunClockNotificationHandler();
  }
  return CPlugin::HandleCommand(command);
}

}  // namespace home
