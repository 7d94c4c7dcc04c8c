#include "home/plugins/appointments/calendar_plugin.h"

namespace home {
namespace {

constexpr char16_t kCalendarPluginName[] = u"Calendar";

}  // namespace

platform::RefPtr<IPlugin> CCalendarPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CCalendarPlugin());
}

CCalendarPlugin::CCalendarPlugin() : CPlugin(&kCalendarPluginId, kCalendarPluginName) {}

platform::HRESULT CCalendarPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CAppointments::Create();
  return platform::S_OK;
}

platform::HRESULT CCalendarPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  CAppointments* appointments = Appointments();
  if (!appointments || !ExpandedView()) {
    return CPlugin::OnHostEvent(event, argument);
  }
  const auto* activation = reinterpret_cast<const ActivationRecord*>(argument);
  if (event == HostEvent::kActivated && appointments->GetCount(CountKind::kPages) > 0 &&
      (!activation || activation->keep_page == 0)) {
    // The base's activation is left out on purpose: the expanded view's flags stay as they are.
    RETURN_IF_FAILED(appointments->SetCurrentPage(appointments->ActivationIndex(), PositionMode::kAbsolute));
    return ExpandedView()->ShowPage(appointments, ExpandedSettings().show_transition, ViewKind::kExpanded);
  }
  RETURN_IF_FAILED(CPlugin::OnHostEvent(event, argument));
  if (event == HostEvent::kFrameActivation && IsFrameActive()) {
    return ExpandedView()->ShowPage(appointments, ViewTransition::kModelRefresh, ViewKind::kExpanded);
  }
  return platform::S_OK;
}

}  // namespace home
