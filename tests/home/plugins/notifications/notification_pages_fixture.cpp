/*
 * Runs a notification model against the test platform's registry, message and PIM stores, with the
 * clock under the test's control. SetUp lays down files, time and registry values first and
 * creates the event manager last; StartModel then builds the model together with a ModelOwner that
 * receives its timers. Store changes reach the pages only when Pump advances the clock, so a test
 * changes a store, pumps, and then reads pages. Phone requests collect in requests_ through an
 * observer until TakeRequests empties it.
 */
#include "tests/home/plugins/notifications/notification_pages_fixture.h"

#include <array>

#include "home/host/util/display_style.h"
#include "home/host/util/resource_modules.h"
#include "include/home/mapi_source.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/message_format.h"
#include "platform/base/utf.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/pim/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell_state.h"

namespace home::testing {
namespace {

using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

constexpr char16_t kSettingsKey[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kPlazaKey[] = u"Software\\Zerizozed\\Plaza\\Plaza";
constexpr char16_t kPlazaImagesKey[] = u"Software\\Zerizozed\\Plaza\\Plaza\\Images";
constexpr char16_t kMessageCenterImagesKey[] = u"Software\\Zerizozed\\Plaza\\CMessage\\Images";

// Every image key of the notification pages, each given its own resource id.
constexpr std::array<const char16_t*, 23> kImageKeys{
    u"pzNotifications_cv_missedcall",
    u"pzNotifications_cv_voicemail",
    u"pzNotifications_cv_textmessage",
    u"pzNotifications_cv_mediamessage",
    u"pzNotifications_cv_email",
    u"pzNotifications_missedcall",
    u"pzNotifications_multi_missedcalls",
    u"pzNotifications_voicemail",
    u"pzNotifications_multi_voicemails",
    u"pzNotifications_msim",
    u"pzNotifications_genericim",
    u"pzNotifications_nonotifications",
    u"pzNotifications_sm_cell",
    u"pzNotifications_sm_work",
    u"pzNotifications_sm_home",
    u"pzNotifications_textmessage",
    u"pzNotifications_mediamessage",
    u"pzNotifications_activesyncmessage",
    u"pzNotifications_email",
    u"pzNotifications_multi_textmessages",
    u"pzNotifications_multi_mediamessages",
    u"pzNotifications_multi_activesyncmessages",
    u"pzNotifications_multi_emails",
};
// Ids follow the position in kImageKeys: pzNotifications_cv_missedcall at index 0 gets 2100,
// pzNotifications_sm_work at index 13 gets 2113, and the last key gets 2122. Moving a key changes
// its id, but SetUp and ImageOf both compute it from here and stay in step.
constexpr int kFirstImageId = 2100;

// What a notification plug-in does with its model's timers.
class ModelOwner final : public RefCountedObject<ITimerSink> {
 public:
  // The pointer holds no reference, so timer calls and interface queries are valid only while the
  // fixture's model_ keeps the model alive.
  explicit ModelOwner(CNotificationModel* model) : model_(model) {}

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    // Registry and mail sinks are the model's business: the caller gets whatever the model
    // answers, not an interface of this object.
    if (iid == IRegistrySink::kIid || iid == platform::IidOf<IMapiSink>()) {
      return model_->QueryInterface(iid, object);
    }
    // Timers must arrive here rather than at the model, so this interface is answered with a
    // reference on the owner itself.
    if (iid == ITimerSink::kIid) {
      AddRef();
      *object = static_cast<ITimerSink*>(this);
      return S_OK;
    }
    return RefCountedObject::QueryInterface(iid, object);
  }

  void OnTimer(TimerId id, TimerArgument /*argument*/) override {
    // Each test in the chain compares the id with one of the model's timers, and the first match
    // ends the search. The summary and missed-call timers trigger work; the others are only taken
    // off the model's books.
    if (model_->TakeSummaryTimer(id)) {
      static_cast<void>(model_->UpdateSummary());
    } else if (model_->TakeMissedCallTimer(id)) {
      static_cast<void>(model_->RefreshMissedCalls());
    } else if (id == model_->GetAuxTimerId()) {
      model_->ClearAuxTimerId();
    } else if (!model_->TakeNotifyFrameTimer(id)) {
      // Reached only when the id is not the notify-frame timer, which needs nothing beyond being
      // taken.
      static_cast<void>(model_->TakeRefreshTimer(id));
    }
  }

 private:
  CNotificationModel* model_;
};

}  // namespace

void NotificationPagesTest::SetUp() {
  DeviceFixture::SetUp();
  // The manual clock comes first, so that nothing set up below can run on real time.
  platform::SelectManualClock();
  // The stores are closed here as well as in TearDown, so a test starts empty whatever ran before
  // it.
  platform::CloseRegistryStore();
  platform::CloseMessageStores();
  platform::ClosePimStore();
  LayBuiltSystemFiles("Windows/atriumres.dll");
  LayBuiltSystemFiles("Windows/tapres.dll");
  platform::SYSTEMTIME now{};
  // A fixed moment and a zero time zone bias keep date and time texts the same on each run.
  now.wYear = 2026;
  now.wMonth = 3;
  now.wDay = 10;
  now.wHour = 9;
  now.wMinute = 30;
  ASSERT_TRUE(platform::SetWallTime(now));
  platform::SetTimeZoneBias(0);
  UseStyle(u"Slate");
  SetString(kPlazaKey, u"ICONPATHS", u"2001;2002");
  for (std::size_t i = 0; i < kImageKeys.size(); ++i) {
    SetString(kPlazaImagesKey, kImageKeys[i], ImageOf(kImageKeys[i]));
  }
  // 2099 lies just below the range of kImageKeys, so it cannot be mistaken for a notification
  // image.
  SetString(kMessageCenterImagesKey, u"pzMessageCenter_addnewaccount", u"2099");
  // A phone that sends texts.
  SetDword(HKEY_LOCAL_MACHINE, platform::kShellStateKey, platform::ShellStateValueName(platform::kShellStateMessaging),
           platform::kMessagingCanSendTexts);
  // The callback captures this fixture, so TearDown has to replace it before the fixture is
  // destroyed.
  platform::SetPhoneRequestObserver([this](const platform::PhoneRequest& request) { requests_.push_back(request); });
  events_ = CEventManager::New();
  ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
}

// Takes things down in dependency order: the model ends while its owner and the event manager
// still exist, and the stores close last. A test that never started a model, or already reset it,
// skips the first block.
void NotificationPagesTest::TearDown() {
  if (model_) {
    static_cast<void>(model_->Uninitialize());
    // A second call finds nothing left to end.
    static_cast<void>(model_->Uninitialize());
    model_.Reset();
  }
  owner_.Reset();
  events_->Shutdown();
  events_.Reset();
  platform::SetPhoneRequestObserver({});
  // Tests change these two results for the whole process; without the reset the next test would
  // inherit a failing call.
  platform::SetMakeCallResult(platform::kCallPlaced);
  platform::SetVoicemailCallResult(S_OK);
  FreeResourceModule();
  ClearDisplayStyleCache();
  platform::CloseMessageStores();
  platform::ClosePimStore();
  platform::CloseRegistryStore();
  DeviceFixture::TearDown();
}

// Settings the model should start with must be written before this call. It may be called again
// once model_ has been uninitialised and reset. A failed ASSERT leaves only this function, not the
// calling test.
void NotificationPagesTest::StartModel(NotificationTypeMask mask) {
  model_ = CNotificationModel::Create(0, 0, mask, u"Plaza");
  owner_ = platform::MakeRef<ModelOwner>(model_.Get());
  ASSERT_EQ(model_->Initialize(events_.Get(), owner_.Get()), S_OK);
  ASSERT_EQ(model_->CreateCondensedPage(), S_OK);
  Pump();
}

void NotificationPagesTest::SetDword(platform::HKEY root, std::u16string_view key, std::u16string_view value,
                                     platform::DWORD data) {
  ASSERT_EQ(platform::RegistrySetDWORD(root, key, value, data), S_OK);
}

void NotificationPagesTest::SetString(std::u16string_view key, std::u16string_view value, std::u16string_view data) {
  ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE, key, value, data), S_OK);
}

void NotificationPagesTest::UseStyle(std::u16string_view style) {
  SetString(kSettingsKey, u"DisplayStyle", style);
  // Without this, a style cached earlier could outlive the registry write.
  ClearDisplayStyleCache();
}

void NotificationPagesTest::Pump(std::uint32_t milliseconds) {
  // The stores notify on their own thread, which posts to the event window: two turns.
  platform::AdvanceClock(0);
  // Posted changes are handled before any time passes, so a timer they start counts from the
  // present moment: after a logged call, Pump(2000) covers a full 2000 ms delay.
  platform::AdvanceClock(0);
  if (milliseconds != 0) {
    platform::AdvanceClock(milliseconds);
  }
}

platform::RefPtr<CPage> NotificationPagesTest::PageAt(int index) {
  platform::RefPtr<CPage> page;
  // EXPECT is used because ASSERT cannot leave a function that returns a value; a failure is
  // recorded and the page is returned as it stands.
  EXPECT_EQ(model_->GetPage(index, PositionMode::kAbsolute, &page), S_OK);
  return page;
}

int NotificationPagesTest::PageCount() {
  return model_->GetCount(CountKind::kPages);
}

std::u16string NotificationPagesTest::String(platform::UINT id) {
  return platform::GetModuleString(GetResourceModule(), id);
}

std::u16string NotificationPagesTest::String(platform::UINT id, std::int32_t count) {
  std::array<char16_t, 260> text{};
  std::size_t length = 0;
  EXPECT_EQ(platform::FormatMessageInserts(text, String(id), &length, count), S_OK);
  // The length reported by the formatter sets the end of the text, not a search for a terminator.
  return {text.data(), length};
}

std::u16string NotificationPagesTest::TelephonyString(platform::UINT id) {
  // Loaded as data, since only its strings are wanted. The text is copied into a string of its own
  // before the module is freed.
  platform::HMODULE module = platform::LoadLibraryEx(u"tapres.dll", platform::LOAD_LIBRARY_AS_DATAFILE);
  std::u16string text = platform::GetModuleString(module, id);
  platform::FreeLibrary(module);
  return text;
}

// Gives the decimal id as text, the same form SetUp writes to the registry; a key outside the
// table gives an empty string.
std::u16string NotificationPagesTest::ImageOf(std::u16string_view key) {
  for (std::size_t i = 0; i < kImageKeys.size(); ++i) {
    if (key == kImageKeys[i]) {
      return platform::Utf8ToUtf16(std::to_string(kFirstImageId + static_cast<int>(i)));
    }
  }
  return {};
}

std::vector<platform::PhoneRequest> NotificationPagesTest::TakeRequests() {
  // Leaves the list empty, so the next call returns only requests made after this one.
  return std::exchange(requests_, {});
}

}  // namespace home::testing
