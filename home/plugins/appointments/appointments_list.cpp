#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/core/element/registry_utilities.h"
#include "home/plugins/appointments/appointments_model.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// The listed ids: min(Count, whole ids in "OIDs", 40); none when a read fails.
std::vector<platform::CEOID> ReadListedIds() {
  platform::DWORD count = 0;
  if (platform::Failed(platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, kAppointmentListKey,
                                                  kAppointmentCountValue, &count))) {
    return {};
  }
  framework::ScopedRegistryKey key;
  if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, kAppointmentListKey, platform::KEY_READ, key.Put()) !=
      platform::ERROR_SUCCESS) {
    return {};
  }
  platform::DWORD bytes = 0;
  if (platform::RegQueryValueEx(key.Get(), kAppointmentIdsValue, nullptr, nullptr, &bytes) != platform::ERROR_SUCCESS) {
    return {};
  }
  std::vector<platform::BYTE> data(bytes);
  if (platform::RegQueryValueEx(key.Get(), kAppointmentIdsValue, nullptr, data.data(), &bytes) !=
      platform::ERROR_SUCCESS) {
    return {};
  }
  const std::size_t listed =
      std::min({static_cast<std::size_t>(count), bytes / sizeof(platform::CEOID), kMaxListedAppointments});
  std::vector<platform::CEOID> ids(listed);
  if (listed == 0) {
    return ids;
  }
  std::memcpy(ids.data(), data.data(), listed * sizeof(platform::CEOID));
  return ids;
}

platform::HRESULT TimesOf(platform::IAppointment* appointment, platform::DATE* start, platform::DATE* end) {
  RETURN_IF_FAILED(appointment->get_Start(start));
  return appointment->get_End(end);
}

}  // namespace

CAppointmentPageData* CAppointments::AppointmentAt(int index) const {
  if (index < 0 || index >= static_cast<int>(pages_.size())) {
    return nullptr;
  }
  CCalendarPageData* page = pages_[static_cast<std::size_t>(index)].Get();
  if (page == new_page_.Get() || page == none_page_.Get()) {
    return nullptr;
  }
  return static_cast<CAppointmentPageData*>(page);
}

int CAppointments::FindPageByOid(platform::CEOID oid) const {
  const auto found =
      std::find_if(pages_.begin(), pages_.end(), [oid](const CalendarPage& page) { return page->GetOid() == oid; });
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

platform::HRESULT CAppointments::BuildList() {
  RETURN_IF_FAILED(GetCalendarNow(&now_));
  const std::vector<platform::CEOID> ids = ReadListedIds();
  pages_.clear();
  RETURN_IF_FAILED(EnsureNewAppointmentPage());
  platform::HRESULT result = platform::S_OK;
  for (const platform::CEOID oid : ids) {
    platform::RefPtr<platform::IAppointment> appointment;
    if (platform::Failed(LookUp(oid, &appointment))) {
      continue;
    }
    platform::VARIANT_BOOL recurring = 0;
    result = appointment->get_IsRecurring(&recurring);
    if (platform::Succeeded(result) && recurring == 0) {
      platform::DATE start = 0;
      platform::DATE end = 0;
      int index = -1;
      if (platform::Succeeded(TimesOf(appointment.Get(), &start, &end)) && now_.InWindow(start, end)) {
        static_cast<void>(InsertSorted(appointment.Get(), &index));
      }
    } else if (platform::Succeeded(result) && FindPageByOid(oid) < 0) {
      result = AddOccurrences(appointment.Get());
    }
    if (platform::Failed(result)) {
      break;
    }
  }
  // After a failed read the list still ends as the user expects it.
  EnsureNoAppointmentsPage();
  MarkConflicts();
  RETURN_IF_FAILED(Publish(0));
  return result;
}

platform::HRESULT CAppointments::AddOccurrences(platform::IAppointment* appointment) {
  platform::RefPtr<platform::IRecurrencePattern> pattern;
  RETURN_IF_FAILED(appointment->GetRecurrencePattern(pattern.Put()));
  // Now and the same time a day later, while that is before the window's end.
  for (int offset = 0; now_.now + offset < now_.WindowEnd(); ++offset) {
    const platform::DATE day = now_.now + offset;
    platform::RefPtr<platform::IAppointment> occurrence;
    platform::DATE start = 0;
    platform::DATE end = 0;
    int index = -1;
    if (platform::Succeeded(pattern->GetOccurrence(day, occurrence.Put())) &&
        platform::Succeeded(TimesOf(occurrence.Get(), &start, &end)) && now_.InWindow(start, end)) {
      static_cast<void>(InsertSorted(occurrence.Get(), &index));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CAppointments::EnsureNewAppointmentPage() {
  if (!new_page_) {
    auto page = platform::MakeRef<CNewAppointmentPageData>();
    RETURN_IF_FAILED(page->Initialize());
    RETURN_IF_FAILED(page->Fill(nullptr));
    new_page_ = std::move(page);
  }
  if (pages_.empty()) {
    pages_.emplace_back(new_page_.Get());
  }
  return platform::S_OK;
}

void CAppointments::EnsureNoAppointmentsPage() {
  if (pages_.size() == 1) {
    if (!none_page_) {
      auto page = platform::MakeRef<CNoAppointmentsPageData>();
      if (platform::Failed(page->Initialize()) || platform::Failed(page->Fill(nullptr))) {
        return;
      }
      none_page_ = std::move(page);
    }
    pages_.insert(pages_.begin(), CalendarPage(none_page_.Get()));
  } else if (pages_.size() > 2 && none_page_ && pages_.front() == CalendarPage(none_page_.Get())) {
    pages_.erase(pages_.begin());
  }
}

platform::HRESULT CAppointments::InsertSorted(platform::IAppointment* appointment, int* index) {
  *index = -1;
  auto page = platform::MakeRef<CAppointmentPageData>();
  RETURN_IF_FAILED(page->Initialize());
  RETURN_IF_FAILED(page->Fill(appointment));
  std::size_t at = 0;
  for (; at < pages_.size(); ++at) {
    if (pages_[at].Get() == none_page_.Get()) {
      continue;
    }
    CAppointmentPageData* other = AppointmentAt(static_cast<int>(at));
    if (!other || ComparePages(*page, *other, now_) < 0) {
      break;
    }
  }
  pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(at), CalendarPage(page.Get()));
  *index = static_cast<int>(at);
  return platform::S_OK;
}

void CAppointments::MarkConflicts() {
  for (int index = 0; index + 1 < static_cast<int>(pages_.size()); ++index) {
    if (CAppointmentPageData* page = AppointmentAt(index)) {
      page->SetConflict(false);
      page->SetConflict(CheckConflict(page, false));
    }
  }
}

bool CAppointments::CheckConflict(CAppointmentPageData* page, bool mark_others) {
  if (page->IsFree() || pages_.size() == 1) {
    return false;
  }
  bool earlier = true;
  bool conflict = false;
  for (int index = 0; index < static_cast<int>(pages_.size()); ++index) {
    CAppointmentPageData* other = AppointmentAt(index);
    if (other == page) {
      earlier = false;
      continue;
    }
    if (!other || other->IsFree()) {
      continue;
    }
    const bool overlaps = earlier ? other->End() > page->Start() : other->Start() < page->End();
    if (!overlaps) {
      continue;
    }
    conflict = true;
    if (!mark_others) {
      break;
    }
    other->SetConflict(true);
  }
  page->SetConflict(conflict);
  return conflict;
}

platform::HRESULT CAppointments::UpdatePage(platform::CEOID oid) {
  platform::RefPtr<platform::IAppointment> appointment;
  RETURN_IF_FAILED(LookUp(oid, &appointment));
  RETURN_IF_FAILED(GetCalendarNow(&now_));
  const int removed = FindPageByOid(oid);
  int index = -1;
  if (removed < 0) {
    RETURN_IF_FAILED(AddIfInWindow(appointment.Get(), &index));
    const int current = GetCurrentIndex();
    RETURN_IF_FAILED(Publish(index >= 0 && index <= current ? current + 1 : current));
  } else {
    const int current = GetCurrentIndex();
    pages_.erase(pages_.begin() + removed);
    EnsureNoAppointmentsPage();
    RETURN_IF_FAILED(AddIfInWindow(appointment.Get(), &index));
    MarkConflicts();
    int next = current;
    if (removed == current && index >= 0) {
      next = index;
    } else if (removed < current) {
      --next;
    }
    RETURN_IF_FAILED(Publish(std::clamp(next, 0, static_cast<int>(pages_.size()) - 1)));
  }
  static_cast<void>(PublishCondensed());
  return PostRefreshViews(RefreshKind::kBoth);
}

platform::HRESULT CAppointments::AddIfInWindow(platform::IAppointment* appointment, int* index) {
  *index = -1;
  platform::DATE start = 0;
  platform::DATE end = 0;
  RETURN_IF_FAILED(TimesOf(appointment, &start, &end));
  if (!now_.InWindow(start, end)) {
    return platform::S_OK;
  }
  int inserted = -1;
  RETURN_IF_FAILED(InsertSorted(appointment, &inserted));
  const CalendarPage page = pages_[static_cast<std::size_t>(inserted)];
  EnsureNoAppointmentsPage();
  CheckConflict(static_cast<CAppointmentPageData*>(page.Get()), true);
  // The no-appointments page may have gone.
  *index = FindPageByOid(page->GetOid());
  return platform::S_OK;
}

platform::HRESULT CAppointments::Publish(int current) {
  auto list = platform::MakeRef<PageList>();
  RETURN_IF_FAILED(list->Items().Create(0));
  for (const CalendarPage& page : pages_) {
    RETURN_IF_FAILED(list->Items().InsertAt(list->Items().Count(), page.Get()));
  }
  ReplacePages(list.Get());
  if (pages_.empty()) {
    return platform::S_OK;
  }
  return SetCurrentPage(std::clamp(current, 0, static_cast<int>(pages_.size()) - 1), PositionMode::kAbsolute);
}

}  // namespace home
