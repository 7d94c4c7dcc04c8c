#pragma once

// CClockPlugin: the clock. Its model keeps the time, dates, operator and Wi-Fi texts; the plug-in reads
// the clock's soft key from its key, republishes the time when it is left, follows the power state, and
// opens the clock application on select. UI thread only.

#include "home/plugins/clock/clock_model.h"
#include "home/plugins/plugin_base.h"

namespace home {

class CClockPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // E_PLUGIN_DISABLED in the Lumen style when the key's "DisabledViaMyFaves" is non-zero; then the base,
  // then the clock's soft-key configuration, whose failure is returned.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  // Leaving the clock refreshes its time first; the frame's coming back shows the clock again; a power
  // change reaches the model before the views.
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  // Select opens the clock application; everything else as the base.
  platform::HRESULT HandleCommand(PluginCommand command) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CClockPlugin();
  ~CClockPlugin() override = default;

  CClock* Clock() const { return static_cast<CClock*>(Model()); }
};

}  // namespace home
