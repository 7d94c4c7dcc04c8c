#pragma once

// CAppointments: the Calendar plug-in's model. It shows the appointments still to come today and
// tomorrow, one page each, sorted and with conflicts marked, then a page for a new appointment; with
// none a no-appointments page stands first. The candidates are the object ids that the shell publishes
// in HKCU "System\State\Appointments\List"; the model reads them from the contacts and calendar store. It
// rebuilds when those values, the date, the time zone, the formats or the calendar change, and waits
// while ActiveSync synchronises.
//
// The model keeps its sorted pages itself and publishes them to the base's page list after each change.
// The event manager holds the model (as its sinks) while a watch or the subscription lasts; Uninitialize
// ends them, also on a half-built model and when called twice. UI thread only.

#include <array>
#include <vector>

#include "home/plugins/appointments/appointment_page_data.h"
#include "home/plugins/appointments/calendar_page_data.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "include/home/pim_source.h"

namespace home {

// The candidates the shell publishes: DWORD "Count" and binary "OIDs" (32-bit object ids).
constexpr char16_t kAppointmentListKey[] = u"System\\State\\Appointments\\List";
constexpr char16_t kAppointmentCountValue[] = u"Count";
constexpr char16_t kAppointmentIdsValue[] = u"OIDs";
// At most this many ids of the list are read.
constexpr std::size_t kMaxListedAppointments = 40;

class CAppointments final : public CPluginModel, public IRegistrySink, public IPimSink {
 public:
  static platform::RefPtr<CAppointments> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  platform::HRESULT CreateCondensedPage() override;

  void OnRegistryChange(WatchCookie cookie) override;
  platform::HRESULT OnPimNotify(PimSubscription subscription, platform::UINT message, platform::CEOID item_id,
                                platform::DWORD folder_id) override;

  // The index of the page the row shows, as PublishCondensed chose it (HKCU "HomeScreen", else 0).
  int ActivationIndex() const;

 private:
  using AppointmentPage = platform::RefPtr<CAppointmentPageData>;
  using CalendarPage = platform::RefPtr<CCalendarPageData>;

  CAppointments() : CPluginModel(kCalendarName) {}
  ~CAppointments() override;

  platform::HRESULT RegisterNotifications();
  void UnregisterNotifications();
  // The store's calendar changes, through the own PIM sink.
  platform::HRESULT SubscribeCalendar();
  void UnsubscribeCalendar();
  platform::HRESULT Rebuild();
  platform::HRESULT BuildList();
  platform::HRESULT AddOccurrences(platform::IAppointment* appointment);
  platform::HRESULT EnsureNewAppointmentPage();
  void EnsureNoAppointmentsPage();
  platform::HRESULT InsertSorted(platform::IAppointment* appointment, int* index);
  void MarkConflicts();
  bool CheckConflict(CAppointmentPageData* page, bool mark_others);
  platform::HRESULT PublishCondensed();
  platform::HRESULT UpdatePage(platform::CEOID oid);
  platform::HRESULT AddIfInWindow(platform::IAppointment* appointment, int* index);
  platform::HRESULT OnRecurringChange(platform::IAppointment* appointment);
  platform::HRESULT LookUp(platform::CEOID oid, platform::RefPtr<platform::IAppointment>* appointment);
  int FindPageByOid(platform::CEOID oid) const;
  CAppointmentPageData* AppointmentAt(int index) const;
  // Hands the pages to the base's list with `current` as the current page.
  platform::HRESULT Publish(int current);

  std::array<WatchCookie, 9> cookies_{};
  platform::RefPtr<IRegistryNotifier> notifier_;
  platform::RefPtr<IPimSource> pim_source_;
  platform::RefPtr<platform::IPOutlookApp2> application_;
  bool subscribed_ = false;
  platform::RefPtr<CNewAppointmentPageData> new_page_;
  platform::RefPtr<CNoAppointmentsPageData> none_page_;
  std::vector<CalendarPage> pages_;
  int activation_index_ = 0;
  CalendarNow now_;
  bool deferred_ = false;
};

}  // namespace home
