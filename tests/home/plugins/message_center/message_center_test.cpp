// The message centre's model as its plug-in runs it: one page per account of the real message stores,
// unread counts that follow delivery and reading, the multimedia account over SMS, the add-account page
// and the pages' actions.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/host/events/event_manager.h"
#include "home/host/util/display_style.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/message_center/message_model.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/format.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/modules/resource.h"
#include "platform/phone/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/control.h"
#include "platform/shell/shell_state.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;
using platform::S_OK;

constexpr char16_t kSettingsKey[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kPluginKey[] = u"Software\\Zerizozed\\Plaza\\CMessage";
constexpr char16_t kImagesKey[] = u"Software\\Zerizozed\\Plaza\\CMessage\\Images";
// The tests treat this key as the text transport: deleting it takes the text page away even when
// the phone can send texts.
constexpr char16_t kTextServiceKey[] = u"Software\\Zerizozed\\Inbox\\Svc\\SMS";
// These ids are looked up in the resource module at run time, so the expectations follow its
// wording instead of repeating it.
constexpr platform::UINT kTitleString = 1100;
constexpr platform::UINT kUnreadFormatString = 1106;
constexpr platform::UINT kHideString = 1108;
constexpr platform::UINT kSetUpString = 1105;

// The timers of a plug-in that only refreshes its views.
class ModelOwner final : public RefCountedObject<ITimerSink> {
 public:
  // The model needs a timer sink to initialise, but no test here depends on a timer reaching it,
  // so the call is dropped.
  void OnTimer(TimerId /*id*/, TimerArgument /*argument*/) override {}
};

// Gives each test a device with the text service, pictures and sending ability in place, but
// starts no model. A test first arranges its accounts and registry values, then calls StartModel,
// so it decides what the model finds at its start and what reaches it later as a change.
class MessageCenterTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    // With the manual clock, posted work runs when a test calls Pump, so the state between two
    // steps is the test's own choice.
    platform::SelectManualClock();
    platform::CloseRegistryStore();
    platform::CloseMessageStores();
    LayBuiltSystemFiles("Windows/atriumres.dll");
    LayBuiltSystemFiles("Windows/outres.dll");
    SetString(kSettingsKey, u"DisplayStyle", u"Slate");
    // The style is cached, so the cache is cleared after the value is written; a style left by an
    // earlier test would otherwise still apply.
    ClearDisplayStyleCache();
    SetString(kPluginKey, u"ICONPATHS", u"2001;2002");
    for (const char16_t* key :
         {u"pzMessageCenter_textmessages", u"pzMessageCenter_mediamessages", u"pzMessageCenter_mediamessages2",
          u"pzMessageCenter_email", u"pzMessageCenter_addnewaccount"}) {
      SetString(kImagesKey, key, ImageOf(key));
    }
    SetString(kTextServiceKey, u"FriendlyName", u"Text messages");
    SetSendsTexts(true);
    // Both observers capture this fixture, so TearDown has to replace them with empty ones before
    // the fixture goes away.
    platform::SetPhoneRequestObserver([this](const platform::PhoneRequest& request) { requests_.push_back(request); });
    platform::SetLaunchObserver([this](const platform::LaunchRecord& launch) { launches_.push_back(launch); });
    events_ = CEventManager::New();
    ASSERT_EQ(events_->Create(platform::HWND()), S_OK);
  }

  void TearDown() override {
    // The model goes before the event manager it was initialised with. It is null in tests that
    // build their own models, and the second Uninitialize checks in every other test that
    // repeating the call does no harm.
    if (model_) {
      EXPECT_EQ(model_->Uninitialize(), S_OK);
      EXPECT_EQ(model_->Uninitialize(), S_OK);
      model_.Reset();
    }
    events_->Shutdown();
    events_.Reset();
    platform::SetPhoneRequestObserver({});
    platform::SetLaunchObserver({});
    FreeResourceModule();
    ClearDisplayStyleCache();
    platform::CloseMessageStores();
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }

  void StartModel() {
    model_ = CMessage::Create();
    ASSERT_EQ(model_->Initialize(events_.Get(), owner_.Get()), S_OK);
  }

  static void SetString(std::u16string_view key, std::u16string_view value, std::u16string_view data,
                        platform::HKEY root = HKEY_LOCAL_MACHINE) {
    ASSERT_EQ(platform::RegistrySetString(root, key, value, data), S_OK);
  }
  static void SetDword(platform::HKEY root, std::u16string_view key, std::u16string_view value, platform::DWORD data) {
    ASSERT_EQ(platform::RegistrySetDWORD(root, key, value, data), S_OK);
  }
  // Writes the whole messaging state value: either just the flag for sending texts or 0, so any
  // other flag in it is cleared.
  static void SetSendsTexts(bool sends) {
    SetDword(HKEY_LOCAL_MACHINE, platform::kShellStateKey,
             platform::ShellStateValueName(platform::kShellStateMessaging),
             sends ? platform::kMessagingCanSendTexts : 0);
  }
  static std::u16string ImageOf(std::u16string_view key) {
    // A distinct resource id per key, so that a test sees which key a page used.
    return key.ends_with(u"textmessages")     ? u"2101"
           : key.ends_with(u"mediamessages")  ? u"2102"
           : key.ends_with(u"mediamessages2") ? u"2103"
           : key.ends_with(u"email")          ? u"2104"
                                              : u"2105";
  }
  static void Pump() {
    // The stores notify on their own thread, which posts to the event window: two turns.
    platform::AdvanceClock(0);
    platform::AdvanceClock(0);
  }
  static std::u16string String(platform::UINT id) { return platform::GetModuleString(GetResourceModule(), id); }
  static std::u16string UnreadLine(std::int32_t count) {
    std::array<char16_t, 260> line{};
    // Formats with the general module's own string, which makes this the expected line whenever no
    // configured format applies.
    EXPECT_EQ(platform::StringCchPrintf(line, String(kUnreadFormatString), count), S_OK);
    return line.data();
  }

  static void AddAccount(std::u16string_view name) {
    platform::EntryId store_id;
    ASSERT_EQ(platform::AddMessageAccount(name, &store_id), S_OK);
  }
  static platform::EntryId Deliver(platform::DeliveryKind kind, std::u16string_view account = {}) {
    platform::EntryId id;
    // A failure is recorded and the test goes on with a default id, because ASSERT_EQ can only
    // return from a void function. PageAt works the same way and then returns a null page.
    EXPECT_EQ(platform::DeliverMessage({kind, account, u"Desk", u"Desk <555123>", u"Hi"}, &id), S_OK);
    return id;
  }

  platform::RefPtr<CPage> PageAt(int index) {
    platform::RefPtr<CPage> page;
    EXPECT_EQ(model_->GetPage(index, PositionMode::kAbsolute, &page), S_OK);
    return page;
  }
  CMessageAccountPageData* AccountAt(int index) {
    // The caller gets a bare pointer, so the page is kept in pages_ to hold a reference until the
    // fixture ends, even if the model drops the page meanwhile. The cast gives null for a page
    // that is no account page, which is how tests recognise the add-account page.
    pages_.push_back(PageAt(index));
    return dynamic_cast<CMessageAccountPageData*>(pages_.back().Get());
  }
  std::vector<std::u16string> Lines1() {
    const int count = model_->GetCount(CountKind::kPages);
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      // The text is copied into a string, as the page reference is released at the end of the
      // statement.
      lines.emplace_back(PageAt(i)->GetText1());
    }
    return lines;
  }

  platform::RefPtr<CEventManager> events_;
  platform::RefPtr<ITimerSink> owner_ = platform::MakeRef<ModelOwner>();
  platform::RefPtr<CMessage> model_;
  std::vector<platform::RefPtr<CPage>> pages_;
  std::vector<platform::PhoneRequest> requests_;
  std::vector<platform::LaunchRecord> launches_;
};

TEST_F(MessageCenterTest, ShowsOnePagePerAccountInTheirOrder) {
  AddAccount(u"desk@corp.example");
  AddAccount(u"home@mail.example");
  SetString(u"Software\\Zerizozed\\Inbox\\Svc\\home@mail.example", u"FriendlyName", u"Home");
  SetString(u"Security\\Plaza\\CMessage\\@corp.example", u"Image", u"2199");
  SetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\CMessage\\AddNewAccount", u"Enabled", 1);
  StartModel();

  ASSERT_EQ(model_->GetCount(CountKind::kPages), 4);
  // Line 1: the friendly name of the account's service, else the store's name.
  EXPECT_EQ(Lines1(), (std::vector<std::u16string>{u"Text messages", u"desk@corp.example", u"Home", String(1104)}));
  EXPECT_EQ(AccountAt(0)->Type(), MessageAccountType::ACCOUNT_SMS);
  EXPECT_EQ(AccountAt(1)->Type(), MessageAccountType::ACCOUNT_EMAIL);
  EXPECT_EQ(AccountAt(3), nullptr);
  const std::u16string pictures[] = {u"2101", u"2199", u"2104", u"2105"};
  for (int i = 0; i < 4; ++i) {
    const platform::RefPtr<CPage> page = PageAt(i);
    EXPECT_EQ(page->GetTitle(), String(kTitleString));
    EXPECT_EQ(page->GetString(PropertyId::kPicture), pictures[i]);
    EXPECT_EQ(page->GetText2(), u"") << i;
  }
  // The add-account page offers set-up here because "Hidable" is not set; with it the same key
  // reads as hide.
  EXPECT_EQ(PageAt(3)->GetSoftKey2Text(), String(kSetUpString));
  platform::RefPtr<CPage> row;
  ASSERT_EQ(model_->GetItem(ViewKind::kCondensed, 0, PositionMode::kAbsolute, &row), S_OK);
  EXPECT_EQ(row->GetTitle(), String(kTitleString));
}

TEST_F(MessageCenterTest, UnreadCountsFollowDeliveryAndReading) {
  // The model starts before any message exists, so both counts below can only come from the
  // stores' notifications.
  StartModel();
  const platform::EntryId first = Deliver(platform::DeliveryKind::kText);
  Deliver(platform::DeliveryKind::kText);
  Pump();
  EXPECT_EQ(PageAt(0)->GetText2(), UnreadLine(2));
  // Two were delivered and one is now read, which leaves 1.
  ASSERT_EQ(platform::MarkMessageRead(first), S_OK);
  Pump();
  EXPECT_EQ(PageAt(0)->GetText2(), UnreadLine(1));
  // A new account shows up at once, and the text page keeps its count.
  AddAccount(u"desk@corp.example");
  Pump();
  EXPECT_EQ(Lines1(), (std::vector<std::u16string>{u"Text messages", u"desk@corp.example"}));
  EXPECT_EQ(PageAt(0)->GetText2(), UnreadLine(1));
}

// A configured count format is outside text: one that would read more than the count is not used.
TEST_F(MessageCenterTest, ConfiguredCountFormatTakesAtMostOneIntegerConversion) {
  StartModel();
  for (int i = 0; i < 3; ++i) {
    Deliver(platform::DeliveryKind::kText);
  }
  Pump();
  struct Case {
    const char16_t* format;
    std::u16string line;  // empty: the general module's format
  };
  // Plain text without a conversion is accepted, and "%%" prints a percent sign without taking an
  // argument. "%*d" is refused because the star takes a width from the arguments as well, and "%x"
  // is refused although it would take a single integer.
  const Case cases[] = {
      {u"%d waiting", u"3 waiting"},
      {u"%u", u"3"},
      {u"%03d new", u"003 new"},
      {u"100%% of %d", u"100% of 3"},
      {u"unread", u"unread"},
      {u"%s unread", u""},
      {u"%d of %d", u""},
      {u"%n", u""},
      {u"%*d", u""},
      {u"trailing %", u""},
      {u"%x", u""},
      {u"%ls", u""},
  };
  // One page object serves all the cases; Refresh makes it read the format again, so the model
  // need not be restarted.
  CMessageAccountPageData* sms = AccountAt(0);
  for (const Case& c : cases) {
    // Names the failing case in the output; narrowing letter by letter is enough, as the formats
    // are plain ASCII.
    SCOPED_TRACE(std::string(c.format, c.format + std::char_traits<char16_t>::length(c.format)));
    SetString(u"Software\\Zerizozed\\Plaza\\CMessage\\SMS", u"UnreadCountFormat", c.format);
    ASSERT_EQ(sms->Refresh(), S_OK);
    EXPECT_EQ(sms->GetText2(), c.line.empty() ? UnreadLine(3) : c.line);
  }
}

TEST_F(MessageCenterTest, MultimediaOverSmsSplitsTheTextInbox) {
  // The multimedia account naming the text account is what splits the inbox. Case does not matter:
  // "sms" here and "SMS" in the actions test both give the multimedia pages.
  SetString(u"System\\State\\Messages\\MMS", u"Account Name", u"sms", HKEY_CURRENT_USER);
  SetDword(HKEY_CURRENT_USER, u"System\\State\\Messages\\MMS\\Unread", u"Count", 1);
  SetString(u"Software\\Zerizozed\\Plaza\\CMessage\\MMS2", u"DisplayName", u"Postcards");
  SetString(u"Software\\Zerizozed\\Plaza\\CMessage\\MMS", u"SK2Text", u"Send");
  for (int i = 0; i < 3; ++i) {
    // These arrive before the model starts, so the counts checked first are read during
    // Initialize, without a notification.
    Deliver(platform::DeliveryKind::kText);
  }
  StartModel();
  ASSERT_EQ(model_->GetCount(CountKind::kPages), 3);
  EXPECT_EQ(AccountAt(0)->Type(), MessageAccountType::ACCOUNT_SMS);
  EXPECT_EQ(AccountAt(1)->Type(), MessageAccountType::ACCOUNT_MMS);
  EXPECT_EQ(AccountAt(2)->Type(), MessageAccountType::ACCOUNT_MMS2);
  EXPECT_EQ(AccountAt(1)->MessageClass(), u"IPM.MMS");
  // Both pages share one inbox, so the text page subtracts the phone's multimedia count from the
  // inbox's unread count: 3 - 1 = 2, with 1 left for the multimedia page.
  EXPECT_EQ(AccountAt(1)->InboxId(), AccountAt(0)->InboxId());
  EXPECT_EQ(PageAt(0)->GetText2(), UnreadLine(2));
  EXPECT_EQ(PageAt(1)->GetText2(), UnreadLine(1));
  EXPECT_EQ(PageAt(1)->GetSoftKey2Text(), u"Send");
  EXPECT_EQ(PageAt(2)->GetText1(), u"Postcards");
  EXPECT_EQ(PageAt(2)->GetString(PropertyId::kPicture), u"2103");

  // The phone's count follows through the watch; more than the inbox holds shows no count on the text page.
  SetDword(HKEY_CURRENT_USER, u"System\\State\\Messages\\MMS\\Unread", u"Count", 5);
  Pump();
  // 3 - 5 would be negative, so the text page shows no count, while both multimedia pages show the
  // phone's 5.
  EXPECT_EQ(PageAt(0)->GetText2(), u"");
  EXPECT_EQ(PageAt(1)->GetText2(), UnreadLine(5));
  EXPECT_EQ(PageAt(2)->GetText2(), UnreadLine(5));
}

TEST_F(MessageCenterTest, TextPageNeedsTheTransportAndComesWithTheAbilityToSend) {
  SetSendsTexts(false);
  ASSERT_EQ(platform::RegDeleteKey(HKEY_LOCAL_MACHINE, kTextServiceKey), platform::ERROR_SUCCESS);
  StartModel();
  // Neither condition holds at the start. The steps below add them one at a time, and the page
  // appears only with the second.
  EXPECT_EQ(model_->GetCount(CountKind::kPages), 0);
  // Activation looks again only once the phone can send texts, and the transport is needed too.
  EXPECT_EQ(model_->Refresh(), S_OK);
  SetSendsTexts(true);
  EXPECT_EQ(model_->Refresh(), S_OK);
  EXPECT_EQ(model_->GetCount(CountKind::kPages), 0);
  SetString(kTextServiceKey, u"FriendlyName", u"Text messages");
  EXPECT_EQ(model_->Refresh(), S_OK);
  EXPECT_EQ(Lines1(), std::vector<std::u16string>{u"Text messages"});
}

TEST_F(MessageCenterTest, AddAccountPageWhileFewerThanEightStoresCount) {
  SetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\CMessage\\AddNewAccount", u"Enabled", 1);
  // The text store counts even without its transport.
  ASSERT_EQ(platform::RegDeleteKey(HKEY_LOCAL_MACHINE, kTextServiceKey), platform::ERROR_SUCCESS);
  for (int i = 0; i < 6; ++i) {
    AddAccount(u"mail" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
  }
  StartModel();
  // Six mail stores and the text store make seven, below the limit of eight, so the add-account
  // page is there. The text store has no page of its own without the transport: 6 mail pages + 1 =
  // 7.
  ASSERT_EQ(model_->GetCount(CountKind::kPages), 7);
  EXPECT_EQ(AccountAt(6), nullptr);
  AddAccount(u"mail6");
  Pump();
  // The eighth store removes the add-account page as its own page arrives, so the count stays at 7
  // and only the kind of the last page shows the change.
  ASSERT_EQ(model_->GetCount(CountKind::kPages), 7);
  EXPECT_NE(AccountAt(6), nullptr);
}

TEST_F(MessageCenterTest, HidingTheAddAccountPageKeepsItAway) {
  constexpr char16_t kAddKey[] = u"Software\\Zerizozed\\Plaza\\CMessage\\AddNewAccount";
  SetDword(HKEY_LOCAL_MACHINE, kAddKey, u"Enabled", 1);
  SetDword(HKEY_LOCAL_MACHINE, kAddKey, u"Hidable", 1);
  SetString(kAddKey, u"NotifyLaunchCommand", u"notify.exe");
  StartModel();
  ASSERT_EQ(model_->GetCount(CountKind::kPages), 2);
  // The reference keeps the page alive after the model has dropped it, so its actions can still be
  // tried at the end.
  const platform::RefPtr<CPage> add = PageAt(1);
  EXPECT_EQ(add->GetSoftKey2Text(), String(kHideString));
  EXPECT_EQ(add->DoAction(PageAction::kSoftKey2), S_OK);
  // The page is gone as soon as the action returns, with no Pump between. "Enabled" is also
  // written back as 0, so a later start does not bring the page back.
  EXPECT_EQ(model_->GetCount(CountKind::kPages), 1);
  platform::DWORD enabled = 1;
  ASSERT_EQ(platform::RegistryGetDWORD(HKEY_LOCAL_MACHINE, kAddKey, u"Enabled", &enabled), S_OK);
  EXPECT_EQ(enabled, 0u);
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_EQ(launches_[0].target, u"notify.exe");
  EXPECT_EQ(add->DoAction(PageAction::kTalk), platform::E_NOTIMPL);
}

TEST_F(MessageCenterTest, AccountPageActions) {
  SetString(u"System\\State\\Messages\\MMS", u"Account Name", u"SMS", HKEY_CURRENT_USER);
  SetString(u"Software\\Zerizozed\\Plaza\\CMessage\\MMS2", u"DisplayName", u"Postcards");
  AddAccount(u"desk@corp.example");
  StartModel();
  ASSERT_EQ(model_->GetCount(CountKind::kPages), 4);
  EXPECT_EQ(PageAt(0)->DoAction(PageAction::kSelect), S_OK);
  // The mail account comes after the text page and the two multimedia pages, hence index 3.
  EXPECT_EQ(PageAt(3)->DoAction(PageAction::kSoftKey2), S_OK);
  // Without a program of its own the first multimedia page composes; the second has nothing to start.
  EXPECT_EQ(PageAt(1)->DoAction(PageAction::kSoftKey2), S_OK);
  EXPECT_EQ(PageAt(2)->DoAction(PageAction::kSoftKey2), platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(PageAt(0)->DoAction(PageAction::kTalk), platform::E_NOTIMPL);
  // Three requests from five actions: the multimedia page without a program and the unsupported
  // talk key send nothing to the phone.
  ASSERT_EQ(requests_.size(), 3u);
  EXPECT_EQ(requests_[0].target, u"mail-switch-to-folder");
  EXPECT_EQ(requests_[1].target, u"mail-compose");
  EXPECT_NE(requests_[1].arguments.find(u"desk@corp.example"), std::u16string::npos);
  EXPECT_NE(requests_[2].arguments.find(u"IPM.MMS"), std::u16string::npos);
  // The command is looked up when the key is pressed, so the page that failed above now works
  // without a refresh or a restart.
  SetString(u"Software\\Zerizozed\\Plaza\\CMessage\\MMS2", u"LaunchCommand", u"postcards.exe");
  SetString(u"Software\\Zerizozed\\Plaza\\CMessage\\MMS2", u"LaunchParam", u"-new");
  EXPECT_EQ(PageAt(2)->DoAction(PageAction::kSoftKey2), S_OK);
  // A single launch also proves that the failed attempt above started nothing.
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_EQ(launches_[0].target, u"postcards.exe");
  EXPECT_EQ(launches_[0].arguments, u"-new");
}

// The plug-in uninitialises its model also after a failed Initialize, and may do so twice.
TEST_F(MessageCenterTest, UninitializeIsSafeOnAHalfBuiltModelAndTwice) {
  // The models in this test are locals and model_ stays null, so TearDown does not uninitialise
  // them and each part has to do it itself.
  const platform::RefPtr<CMessage> never_started = CMessage::Create();
  EXPECT_EQ(never_started->Uninitialize(), S_OK);
  EXPECT_EQ(never_started->Uninitialize(), S_OK);

  // Without the mail resources the model stops early; without the class picture, after registering.
  std::filesystem::remove(system_ / "Windows" / "outres.dll");
  const platform::RefPtr<CMessage> no_resources = CMessage::Create();
  EXPECT_EQ(no_resources->Initialize(events_.Get(), owner_.Get()), platform::E_UNEXPECTED);
  EXPECT_EQ(no_resources->Uninitialize(), S_OK);
  EXPECT_EQ(no_resources->Uninitialize(), S_OK);

  LayBuiltSystemFiles("Windows/outres.dll");
  // Enabling the add-account page makes the model need that page's picture, which the next line
  // blanks so that Initialize fails late.
  SetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza\\CMessage\\AddNewAccount", u"Enabled", 1);
  SetString(kImagesKey, u"pzMessageCenter_addnewaccount", u"");
  const platform::RefPtr<CMessage> no_picture = CMessage::Create();
  EXPECT_TRUE(platform::Failed(no_picture->Initialize(events_.Get(), owner_.Get())));
  EXPECT_EQ(no_picture->Uninitialize(), S_OK);
  EXPECT_EQ(no_picture->Uninitialize(), S_OK);
  // Its registrations are gone: a change in the stores reaches no model.
  Deliver(platform::DeliveryKind::kText);
  Pump();
  EXPECT_EQ(no_picture->GetCount(CountKind::kPages), 0);
}

}  // namespace
}  // namespace home
