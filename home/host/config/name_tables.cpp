#include "home/host/config/name_tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "home/host/config/import_steps.h"
#include "home/host/util/image_references.h"
#include "home/host/util/tokenizer.h"
#include "include/home/errors.h"

namespace home {
namespace {

constexpr std::array<std::u16string_view, 25> kPageNames{
    u"Page1",       u"Page2",       u"Page3",       u"Page4",        u"Page5",       u"Page6",       u"Page7",
    u"Page8",       u"Page9",       u"Wireless",    u"Profile",      u"Battery",     u"Ringtone",    u"Background",
    u"Tasks",       u"CustomPage1", u"CustomPage2", u"CustomPage3",  u"CustomPage4", u"CustomPage5", u"CustomPage6",
    u"CustomPage7", u"CustomPage8", u"CustomPage9", u"CustomPage10",
};

constexpr std::array<std::u16string_view, 51> kImageIds{
    u"pzClock_alarm",
    u"pzNotifications_cv_missedcall",
    u"pzNotifications_cv_voicemail",
    u"pzNotifications_cv_textmessage",
    u"pzNotifications_cv_email",
    u"pzNotifications_cv_mediamessage",
    u"pzNotifications_missedcall",
    u"pzNotifications_multi_missedcalls",
    u"pzNotifications_voicemail",
    u"pzNotifications_multi_voicemails",
    u"pzNotifications_textmessage",
    u"pzNotifications_multi_textmessages",
    u"pzNotifications_activesyncmessage",
    u"pzNotifications_multi_activesyncmessages",
    u"pzNotifications_email",
    u"pzNotifications_multi_emails",
    u"pzNotifications_mediamessage",
    u"pzNotifications_multi_mediamessages",
    u"pzNotifications_nonotifications",
    u"pzNotifications_sm_cell",
    u"pzNotifications_sm_work",
    u"pzNotifications_sm_home",
    u"pzMessageCenter_textmessages",
    u"pzMessageCenter_email",
    u"pzMessageCenter_mediamessages",
    u"pzMessageCenter_mediamessages2",
    u"pzMessageCenter_addnewaccount",
    u"pzCalendar_noappointments",
    u"pzCalendar_addnewappointment",
    u"pzCalendar_allday_free",
    u"pzCalendar_allday_tentative",
    u"pzCalendar_allday_busy",
    u"pzCalendar_allday_oof",
    u"pzCalendar_appt_free",
    u"pzCalendar_appt_tentative",
    u"pzCalendar_appt_busy",
    u"pzCalendar_appt_oof",
    u"pzCalendar_allday_free_conflict",
    u"pzCalendar_allday_tentative_conflict",
    u"pzCalendar_appt_free_conflict",
    u"pzCalendar_appt_tentative_conflict",
    u"pzCalendar_appt_busy_conflict",
    u"pzCalendar_appt_oof_conflict",
    u"pzCalendar_allday_busy_conflict",
    u"pzCalendar_allday_oof_conflict",
    u"pzMusic_noalbumart",
    u"pzMusic_playallsongs",
    u"pzMusic_playstate_playing",
    u"pzMusic_playstate_paused",
    u"pzMyPhotos_default",
    u"pzMyPhotos_DRM",
};

// Calls `visit` with each ';'-separated token of `list`, cut with `token_length`, until it fails.
template <typename Visit>
platform::HRESULT ForEachToken(std::u16string_view list, std::size_t token_length, Visit visit) {
  const std::u16string text(list);
  Tokenizer state = MakeTokenizer(text.c_str(), token_length, kListSeparator);
  std::vector<char16_t> token(token_length + 1);
  for (;;) {
    const platform::HRESULT next = NextToken(&state, token);
    if (next == E_TOKENS_END) {
      return platform::S_OK;
    }
    RETURN_IF_FAILED(next);
    RETURN_IF_FAILED(visit(std::u16string_view(token.data())));
  }
}

}  // namespace

std::span<const std::u16string_view> PageNames() {
  return kPageNames;
}

std::span<const std::u16string_view> ImageIds() {
  return kImageIds;
}

platform::HRESULT FindNameInTable(std::u16string_view name, std::span<const std::u16string_view> table, bool* found) {
  if (name.empty() || name.size() >= kMaxTableNameChars) {
    return platform::E_FAIL;
  }
  *found = std::find(table.begin(), table.end(), name) != table.end();
  return platform::S_OK;
}

platform::HRESULT ValidateListedNames(std::u16string_view list, std::span<const std::u16string_view> table,
                                      bool* valid) {
  *valid = false;
  if (list.empty() || list.size() >= kMaxListedNamesChars) {
    return platform::E_FAIL;
  }
  bool all_found = true;
  const auto check = [&](std::u16string_view name) {
    bool found = false;
    RETURN_IF_FAILED(FindNameInTable(name, table, &found));
    all_found = all_found && found;
    return platform::S_OK;
  };
  RETURN_IF_FAILED(ForEachToken(list, kNameTokenLength, check));
  *valid = all_found;
  return platform::S_OK;
}

platform::HRESULT ValidateImageValue(std::u16string_view value) {
  return IsValidImageText(value) ? platform::S_OK : E_IMPORT_BAD_VALUE;
}

platform::HRESULT ValidateImageList(std::u16string_view list) {
  if (list.empty()) {
    return platform::E_FAIL;
  }
  return ForEachToken(list, kImageTokenLength, [](std::u16string_view item) {
    return item.empty() ? platform::E_FAIL : ValidateImageValue(item);
  });
}

}  // namespace home
