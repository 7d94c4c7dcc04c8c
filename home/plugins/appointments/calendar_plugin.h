#pragma once

// CCalendarPlugin: today's and tomorrow's appointments. Activating it shows the appointment that the
// row shows, unless the activation asks to keep the page; the frame's coming back shows the current page
// again. UI thread only.

#include "home/plugins/appointments/appointments_model.h"
#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kCalendarPluginId{
    0xD7B35490, 0xA4B2, 0x4EF4, {0xBF, 0x8D, 0x33, 0x2C, 0x49, 0x79, 0xF1, 0x4E}};

class CCalendarPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CCalendarPlugin();
  ~CCalendarPlugin() override = default;

  CAppointments* Appointments() const { return static_cast<CAppointments*>(Model()); }
};

}  // namespace home
