#include <array>
#include <string>

#include "home/host/util/launch_command.h"
#include "home/plugins/windows_live/live_state.h"
#include "home/plugins/windows_live/service_request.h"
#include "home/plugins/windows_live/windows_live_page_data.h"
#include "platform/base/format.h"
#include "platform/base/system_time.h"
#include "platform/locale/date_time_format.h"
#include "platform/locale/locale.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

enum LiveString : platform::UINT {
  kSignInLine = 4501,
  kSearchTitle = 4503,
  kSearchLine = 4504,
  kMessengerTitle = 4505,
  kSyncTitle = 4506,
  kProfileTitle = 4507,
  kLastSyncLead = 4509,
  kSignedOut = 4520,
  kContactsFormat = 4521,
  kCallsFormat = 4522,
  kOneContact = 4523,
  kOneCall = 4524,
};

// The last synchronisation: the lead text, the date and the time.
constexpr char16_t kLastSyncLine[] = u"%s %s %s";

// The lines the Quartz style moves the texts to.
constexpr PropertyId kLine3 = PropertyId::kText3;
constexpr PropertyId kLine4 = PropertyId::kText4;
constexpr PropertyId kLine5 = PropertyId::kText5;
constexpr PropertyId kLine6 = PropertyId::kText6;

// The first page before the user has signed in: selecting it (or soft key 2) signs in.
class CWindowsLiveSignInPageData final : public CWindowsLivePageData {
 public:
  CWindowsLiveSignInPageData() : CWindowsLivePageData(false) {}
  LivePageId GetPageId() const override { return LivePageId::kSignIn; }

 protected:
  platform::HRESULT Refresh() override {
    const bool quartz = IsQuartz();
    RETURN_IF_FAILED(SetResourceText(quartz ? kLine4 : PropertyId::kTitle, kLiveServiceTitle));
    RETURN_IF_FAILED(SetResourceText(quartz ? kLine5 : PropertyId::kText1, kSignInLine));
    RETURN_IF_FAILED(SetWindowsPicture(PropertyId::kPicture, kLiveSignInPicture));
    return RefreshState();
  }
  platform::HRESULT RunAction() override {
    platform::DWORD function = 0;
    RETURN_IF_FAILED(ReadLiveConfig(u"SignInIOCTL", &function));
    return SendServiceIoctl(function);
  }
};

class CWindowsLiveSearchPageData final : public CWindowsLivePageData {
 public:
  CWindowsLiveSearchPageData() : CWindowsLivePageData(true) {}
  LivePageId GetPageId() const override { return LivePageId::kSearch; }

 protected:
  platform::HRESULT Refresh() override {
    const bool quartz = IsQuartz();
    RETURN_IF_FAILED(SetResourceText(quartz ? kLine4 : PropertyId::kTitle, quartz ? kLiveServiceTitle : kSearchTitle));
    RETURN_IF_FAILED(SetResourceText(quartz ? kLine5 : PropertyId::kText1, kSearchLine));
    RETURN_IF_FAILED(SetWindowsPicture(PropertyId::kPicture, kLiveSearchPicture));
    return RefreshState();
  }
  platform::HRESULT RunAction() override { return LaunchConfigured(u"SearchLaunch", u"SearchParam"); }
};

class CWindowsLiveMessengerPageData final : public CWindowsLivePageData {
 public:
  CWindowsLiveMessengerPageData() : CWindowsLivePageData(true) {}
  LivePageId GetPageId() const override { return LivePageId::kMessenger; }

  platform::HRESULT RefreshState() override {
    if (!Resources()) {
      return platform::E_OUTOFMEMORY;
    }
    const bool quartz = IsQuartz();
    if (quartz) {
      RETURN_IF_FAILED(SetResourceText(PropertyId::kText1, kLiveServiceTitle));
    }
    RETURN_IF_FAILED(SetResourceText(quartz ? kLine6 : PropertyId::kTitle, kMessengerTitle));
    RETURN_IF_FAILED(SetWindowsPicture(PropertyId::kPicture, kLiveMessengerPicture));
    RETURN_IF_FAILED(SetPresenceTexts(quartz));
    return CWindowsLivePageData::RefreshState();
  }

 protected:
  platform::HRESULT RunAction() override { return LaunchConfigured(u"MessengerLaunch", u"MessengerParam"); }

 private:
  platform::HRESULT SetPresenceTexts(bool quartz) {
    const int presence = ReadPresence();
    const platform::DWORD calls = ReadLiveDword(kLiveCallsKey, u"CallCount", 0);
    const platform::DWORD contacts = ReadLiveDword(kLiveContactsKey, u"ContactsOnlineCount", 0);
    RETURN_IF_FAILED(SetWindowsPicture(PropertyId::kSmallIcon, PresenceImageName(presence)));
    if (presence == 0 || presence == kPresenceUnknown) {
      RETURN_IF_FAILED(SetResourceText(quartz ? kLine3 : PropertyId::kText1, kSignedOut));
      if (!quartz) {
        SetText(this, PropertyId::kText2, u"");
      }
      return platform::S_OK;
    }
    std::u16string line;
    if (!quartz) {
      RETURN_IF_FAILED(contacts == 1 ? Resources()->LoadString(kOneContact, &line)
                                     : Resources()->FormatCount(kContactsFormat, contacts, &line));
      SetText(this, PropertyId::kText1, line);
    }
    RETURN_IF_FAILED(calls == 1 ? Resources()->LoadString(kOneCall, &line)
                                : Resources()->FormatCount(kCallsFormat, calls, &line));
    SetText(this, quartz ? kLine3 : PropertyId::kText2, line);
    return platform::S_OK;
  }
};

class CWindowsLiveSyncPageData final : public CWindowsLivePageData {
 public:
  CWindowsLiveSyncPageData() : CWindowsLivePageData(true) {}
  LivePageId GetPageId() const override { return LivePageId::kSync; }

  platform::HRESULT RefreshState() override {
    if (!Resources()) {
      return platform::E_OUTOFMEMORY;
    }
    const bool quartz = IsQuartz();
    RETURN_IF_FAILED(SetHeading(kSyncTitle));
    RETURN_IF_FAILED(SetWindowsPicture(PropertyId::kPicture, kLiveSyncPicture));
    const platform::DWORD connection = ReadLiveDword(kLiveServiceKey, u"ConnectionStatus", 0);
    RETURN_IF_FAILED(SetResourceText(quartz ? PropertyId::kText2 : PropertyId::kText1, ConnectionTextId(connection)));
    std::u16string line;
    RETURN_IF_FAILED(SyncLine(&line));
    SetText(this, quartz ? kLine3 : PropertyId::kText2, line);
    if (!quartz) {
      RETURN_IF_FAILED(SetWindowsPicture(PropertyId::kSmallIcon, ConnectionImageName(connection)));
    }
    return CWindowsLivePageData::RefreshState();
  }

 protected:
  platform::HRESULT RunAction() override {
    platform::DWORD progress = 0;
    RETURN_IF_FAILED(
        platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kLiveServiceKey, u"SyncProgress", &progress));
    platform::DWORD function = 0;
    RETURN_IF_FAILED(ReadLiveConfig(progress == kSyncFinished ? u"SyncStartIOCTL" : u"SyncStopIOCTL", &function));
    return SendServiceIoctl(function);
  }

 private:
  platform::HRESULT SyncLine(std::u16string* line) const {
    if (ReadLiveDword(kLiveServiceKey, u"SyncProgress", 0) != kSyncFinished) {
      *line = ReadLiveString(kLiveServiceKey, u"SyncStatus");
      return platform::S_OK;
    }
    std::u16string lead;
    RETURN_IF_FAILED(Resources()->LoadString(kLastSyncLead, &lead));
    std::u16string date;
    std::u16string time;
    RETURN_IF_FAILED(LastSyncTexts(&date, &time));
    std::array<char16_t, kLiveStringChars> text{};
    RETURN_IF_FAILED(platform::StringCchPrintf(text, kLastSyncLine, lead, date, time));
    *line = text.data();
    return platform::S_OK;
  }

  static platform::HRESULT LastSyncTexts(std::u16string* date, std::u16string* time) {
    platform::HKEY key;
    if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kLiveServiceKey, platform::KEY_READ, &key) !=
        platform::ERROR_SUCCESS) {
      return platform::E_FAIL;
    }
    platform::SYSTEMTIME stored{};
    platform::DWORD bytes = sizeof(stored);
    platform::DWORD type = 0;
    const bool read =
        platform::RegQueryValueEx(key, u"LastSuccessfulSyncTime", &type, reinterpret_cast<platform::BYTE*>(&stored),
                                  &bytes) == platform::ERROR_SUCCESS &&
        bytes == sizeof(stored);
    platform::RegCloseKey(key);
    if (!read) {
      return platform::S_OK;
    }
    std::array<char16_t, kLiveStringChars> text{};
    if (platform::GetDateFormat(platform::LOCALE_SYSTEM_DEFAULT, platform::DATE_SHORTDATE, &stored, {}, text) > 0) {
      *date = text.data();
    }
    if (platform::GetTimeFormat(platform::LOCALE_SYSTEM_DEFAULT, platform::TIME_NOSECONDS, &stored, {}, text) > 0) {
      *time = text.data();
    }
    return platform::S_OK;
  }
};

class CWindowsLiveProfilePageData final : public CWindowsLivePageData {
 public:
  CWindowsLiveProfilePageData() : CWindowsLivePageData(true) {}
  LivePageId GetPageId() const override { return LivePageId::kProfile; }

  platform::HRESULT RefreshState() override {
    if (!Resources()) {
      return platform::E_OUTOFMEMORY;
    }
    const bool quartz = IsQuartz();
    RETURN_IF_FAILED(SetHeading(kProfileTitle));
    const std::u16string passport = ReadLiveString(kLiveProfileKey, u"PassportName");
    const std::u16string display = ReadLiveString(kLiveProfileKey, u"DisplayName");
    const std::u16string status = ReadLiveString(kLiveProfileKey, u"StatusMessage");
    const std::u16string tile = ReadLiveString(kLiveProfileKey, u"UserTile");
    SetText(this, quartz ? kLine6 : PropertyId::kText1, display.empty() ? passport : display);
    SetText(this, quartz ? kLine3 : PropertyId::kText2, status.empty() ? passport : status);
    if (tile.empty()) {
      static_cast<void>(SetWindowsPicture(PropertyId::kPicture, kLiveProfilePicture));
    } else {
      static_cast<void>(SetPageProperty(this, PropertyId::kPicture, tile.c_str()));
    }
    RETURN_IF_FAILED(SetWindowsPicture(PropertyId::kSmallIcon, PresenceImageName(ReadPresence())));
    return CWindowsLivePageData::RefreshState();
  }

 protected:
  platform::HRESULT RunAction() override { return LaunchConfigured(u"DeckLaunch", u"DeckParamProfile"); }
};

}  // namespace

platform::RefPtr<CWindowsLivePageData> NewSignInPage() {
  return platform::MakeRef<CWindowsLiveSignInPageData>();
}
platform::RefPtr<CWindowsLivePageData> NewMessengerPage() {
  return platform::MakeRef<CWindowsLiveMessengerPageData>();
}
platform::RefPtr<CWindowsLivePageData> NewSearchPage() {
  return platform::MakeRef<CWindowsLiveSearchPageData>();
}
platform::RefPtr<CWindowsLivePageData> NewSyncPage() {
  return platform::MakeRef<CWindowsLiveSyncPageData>();
}
platform::RefPtr<CWindowsLivePageData> NewProfilePage() {
  return platform::MakeRef<CWindowsLiveProfilePageData>();
}

}  // namespace home
