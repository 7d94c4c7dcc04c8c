#include "home/plugins/appointments/appointments_model.h"

#include "home/host/util/launch_command.h"
#include "home/host/util/system_state.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

enum class CalendarWatch { kRebuildAndUpdate, kRebuild, kHomeScreen, kSynchronizing };

struct WatchRow {
  platform::HKEY root;
  const char16_t* key;
  const char16_t* value;
  CalendarWatch action;
};

constexpr char16_t kDateTimeKey[] = u"System\\State\\DateTime";
constexpr char16_t kFormatsKey[] = u"nls\\overrides";
constexpr char16_t kAppointmentsKey[] = u"System\\State\\Appointments";
constexpr char16_t kHomeScreenValue[] = u"HomeScreen";
// The store's own program that brings its reminders up to date on a new day.
constexpr char16_t kCalendarUpdater[] = u"calupd.exe";
// Changes come in bursts; only the quiet after them counts, however long they last.
constexpr std::uint32_t kWatchQuietMs = 500;
constexpr std::uint32_t kWatchNoMaximumMs = 0xFFFFFFFF;

const WatchRow kWatches[] = {
    {platform::HKEY_LOCAL_MACHINE, kDateTimeKey, u"LocalDate", CalendarWatch::kRebuildAndUpdate},
    {platform::HKEY_LOCAL_MACHINE, kDateTimeKey, u"Timezone bias", CalendarWatch::kRebuild},
    {platform::HKEY_LOCAL_MACHINE, kFormatsKey, u"STFmt", CalendarWatch::kRebuild},
    {platform::HKEY_LOCAL_MACHINE, kFormatsKey, u"SSDte", CalendarWatch::kRebuild},
    {platform::HKEY_CURRENT_USER, kAppointmentsKey, u"Current", CalendarWatch::kRebuild},
    {platform::HKEY_CURRENT_USER, kAppointmentsKey, u"Next", CalendarWatch::kRebuild},
    {platform::HKEY_CURRENT_USER, kAppointmentsKey, kHomeScreenValue, CalendarWatch::kHomeScreen},
    {platform::HKEY_LOCAL_MACHINE, u"System\\State\\ActiveSync", u"Synchronizing", CalendarWatch::kSynchronizing},
    {platform::HKEY_CURRENT_USER, kAppointmentListKey, kAppointmentIdsValue, CalendarWatch::kRebuild},
};

// Both kinds of calendar change: those made on the device and those a synchronisation brings.
constexpr platform::DWORD kCalendarNotifications = platform::kPimNotifyDeviceChanges | platform::kPimNotifySyncChanges;

}  // namespace

platform::RefPtr<CAppointments> CAppointments::Create() {
  return platform::RefPtr<CAppointments>::Adopt(new CAppointments());
}

CAppointments::~CAppointments() {
  static_cast<void>(Uninitialize());
}

platform::HRESULT CAppointments::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
  } else if (object && iid == IPimSink::kIid) {
    *object = static_cast<IPimSink*>(this);
  } else {
    return CPluginModel::QueryInterface(iid, object);
  }
  AddRef();
  return platform::S_OK;
}

platform::HRESULT CAppointments::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  RETURN_IF_FAILED(RegisterNotifications());
  RETURN_IF_FAILED(host->QueryInterface(IPimSource::kIid, pim_source_.PutVoid()));
  RETURN_IF_FAILED(pim_source_->GetApplication(application_.Put()));
  // Also while ActiveSync synchronises: the notifications then only defer a rebuild.
  RETURN_IF_FAILED(SubscribeCalendar());
  static_cast<void>(BuildList());
  return PublishCondensed();
}

platform::HRESULT CAppointments::Uninitialize() {
  pages_.clear();
  ReplacePages(nullptr);
  UnregisterNotifications();
  UnsubscribeCalendar();
  pim_source_.Reset();
  application_.Reset();
  new_page_.Reset();
  none_page_.Reset();
  return CPluginModel::Uninitialize();
}

platform::HRESULT CAppointments::CreateCondensedPage() {
  auto page = platform::MakeRef<CCalendarCondensedPageData>();
  RETURN_IF_FAILED(page->Initialize());
  SetCondensedPage(page.Get());
  return platform::S_OK;
}

platform::HRESULT CAppointments::RegisterNotifications() {
  if (!Host()) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(Host()->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  for (std::size_t index = 0; index < std::size(kWatches); ++index) {
    const WatchRow& watch = kWatches[index];
    RETURN_IF_FAILED(notifier_->RegisterBatched(this, watch.root, watch.key, watch.value, &cookies_[index],
                                                kWatchQuietMs, kWatchNoMaximumMs));
  }
  return platform::S_OK;
}

void CAppointments::UnregisterNotifications() {
  for (WatchCookie& cookie : cookies_) {
    if (cookie != 0 && notifier_) {
      static_cast<void>(notifier_->Unregister(this, cookie));
    }
    cookie = 0;
  }
  notifier_.Reset();
}

platform::HRESULT CAppointments::SubscribeCalendar() {
  RETURN_IF_FAILED(pim_source_->Subscribe(this, platform::kPimFolderCalendar, kCalendarNotifications, nullptr));
  subscribed_ = true;
  return platform::S_OK;
}

void CAppointments::UnsubscribeCalendar() {
  if (subscribed_ && pim_source_) {
    static_cast<void>(pim_source_->Unsubscribe(this));
  }
  subscribed_ = false;
}

void CAppointments::OnRegistryChange(WatchCookie cookie) {
  std::size_t index = 0;
  while (index < std::size(kWatches) && (cookie == 0 || cookies_[index] != cookie)) {
    ++index;
  }
  if (index == std::size(kWatches)) {
    return;
  }
  const CalendarWatch action = kWatches[index].action;
  if (action == CalendarWatch::kHomeScreen) {
    static_cast<void>(PublishCondensed());
    return;
  }
  if (action == CalendarWatch::kSynchronizing) {
    if (deferred_ && !IsActiveSyncSynchronizing()) {
      deferred_ = false;
      static_cast<void>(Rebuild());
    }
    return;
  }
  if (IsActiveSyncSynchronizing()) {
    deferred_ = true;
    return;
  }
  static_cast<void>(Rebuild());
  if (action == CalendarWatch::kRebuildAndUpdate) {
    static_cast<void>(LaunchCommand(kCalendarUpdater, u""));
  }
}

platform::HRESULT CAppointments::OnPimNotify(PimSubscription /*subscription*/, platform::UINT message,
                                             platform::CEOID item_id, platform::DWORD /*folder_id*/) {
  if (message != platform::kPimItemChanged && message != platform::kPimItemChangedBySync) {
    return platform::S_OK;
  }
  if (IsActiveSyncSynchronizing()) {
    deferred_ = true;
    return platform::S_OK;
  }
  platform::RefPtr<platform::IAppointment> appointment;
  RETURN_IF_FAILED(LookUp(item_id, &appointment));
  platform::VARIANT_BOOL recurring = 0;
  RETURN_IF_FAILED(appointment->get_IsRecurring(&recurring));
  if (recurring != 0) {
    return OnRecurringChange(appointment.Get());
  }
  return UpdatePage(item_id);
}

platform::HRESULT CAppointments::OnRecurringChange(platform::IAppointment* appointment) {
  platform::RefPtr<platform::IRecurrencePattern> pattern;
  RETURN_IF_FAILED(appointment->GetRecurrencePattern(pattern.Put()));
  platform::DATE first = 0;
  platform::DATE last = 0;
  RETURN_IF_FAILED(pattern->get_PatternStartDate(&first));
  RETURN_IF_FAILED(pattern->get_PatternEndDate(&last));
  RETURN_IF_FAILED(GetCalendarNow(&now_));
  if (!now_.InWindow(first, last)) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::IAppointment> today;
  platform::RefPtr<platform::IAppointment> tomorrow;
  bool shown = platform::Succeeded(pattern->GetOccurrence(now_.Tomorrow(), tomorrow.Put()));
  if (!shown && platform::Succeeded(pattern->GetOccurrence(now_.today, today.Put()))) {
    platform::DATE start = 0;
    platform::DATE end = 0;
    shown = platform::Succeeded(today->get_Start(&start)) && platform::Succeeded(today->get_End(&end)) &&
            now_.InWindow(start, end);
  }
  return shown ? Rebuild() : platform::S_OK;
}

platform::HRESULT CAppointments::LookUp(platform::CEOID oid, platform::RefPtr<platform::IAppointment>* appointment) {
  if (!application_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<platform::IItem> item;
  RETURN_IF_FAILED(application_->GetItemFromOid(oid, item.Put()));
  return item.As(appointment);
}

platform::HRESULT CAppointments::Rebuild() {
  const int index = GetCurrentIndex();
  const CCalendarPageData* current =
      index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)].Get() : nullptr;
  const platform::CEOID remembered = current ? current->GetOid() : 0;
  RETURN_IF_FAILED(BuildList());
  // The fixed pages' texts carry the date.
  if (new_page_) {
    static_cast<void>(new_page_->Fill(nullptr));
  }
  if (none_page_) {
    static_cast<void>(none_page_->Fill(nullptr));
  }
  const int found = FindPageByOid(remembered);
  RETURN_IF_FAILED(Publish(found < 0 ? 0 : found));
  static_cast<void>(PublishCondensed());
  return PostRefreshViews(RefreshKind::kBoth);
}

int CAppointments::ActivationIndex() const {
  return activation_index_;
}

platform::HRESULT CAppointments::PublishCondensed() {
  CPage* condensed = CondensedPage();
  if (!new_page_ || pages_.size() < 2 || !condensed) {
    return platform::E_FAIL;
  }
  platform::DWORD shown_oid = 0;
  int shown = 0;
  if (platform::Succeeded(
          platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, kAppointmentsKey, kHomeScreenValue, &shown_oid)) &&
      shown_oid != 0) {
    const int found = FindPageByOid(shown_oid);
    shown = found >= 0 && found < static_cast<int>(pages_.size()) - 1 ? found : 0;
  }
  activation_index_ = shown;
  CCalendarPageData* page = pages_[static_cast<std::size_t>(shown)].Get();
  const std::u16string first(page->GetText1());
  std::u16string second(page->GetString(kAppointmentLine));
  if (second.empty()) {
    second = page->GetText2();
  }
  RETURN_IF_FAILED(SetPageString(condensed, first, PropertyId::kText1, kCalendarTextChars));
  RETURN_IF_FAILED(SetPageString(condensed, second, PropertyId::kText2, kCalendarTextChars));
  return PostRefreshViews(RefreshKind::kCondensed);
}

}  // namespace home
