// The notification plug-in on the real home screen (the Slate navigation frame, the device's layouts and
// strings), fed by the platform's message stores as the simulator's script commands feed them: texts and
// mail arrive, are read, and their pages survive a restart through the message cache.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/base/inline_string.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/host/text.h"
#include "home/host/events/event_manager.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/today_item.h"
#include "home/host/util/settings_keys.h"
#include "home/plugins/notifications/message_texts.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"
#include "platform/xml/control.h"
#include "simulator/phone.h"
#include "simulator/phone_stores.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;

// The end of the literal is a backslash and the digit 0, a subkey named "0", not a terminator.
constexpr char16_t kQaKey[] = u"Software\\Zerizozed\\Plaza\\QA\\0";
constexpr char16_t kCacheKey[] = u"Software\\Zerizozed\\Plaza\\Plaza";

// The plug-ins of a configuration: "Plaza" is the notification plug-in, "CPhone" its missed-call sibling.
constexpr char16_t kNotificationOnly[] =
    u"<Plugins Order='Plaza' CPRFileName='slate'><StaticPlugin Name='Plaza' "
    u"GUID='{E98FBDCC-6664-4c5b-BB62-20932ED37762}' LocName='Notifications' IconPaths='2230;2231'/></Plugins>";
// Has no "Plaza" plug-in, for the test that needs a home screen without messages.
constexpr char16_t kPhoneOnly[] =
    u"<Plugins Order='CPhone' CPRFileName='slate'><StaticPlugin Name='CPhone' "
    u"GUID='{EBB3B89E-B3E5-46e2-BFAF-F55FBCA98BA1}' LocName='Calls' IconPaths='2232;2233'/></Plugins>";

// The pictures of the notification pages, as the device's default settings name them.
constexpr const char16_t* kImageKeys[] = {
    u"pzNotifications_cv_missedcall",
    u"pzNotifications_cv_voicemail",
    u"pzNotifications_cv_textmessage",
    u"pzNotifications_cv_mediamessage",
    u"pzNotifications_cv_email",
    u"pzNotifications_textmessage",
    u"pzNotifications_multi_textmessages",
    u"pzNotifications_mediamessage",
    u"pzNotifications_multi_mediamessages",
    u"pzNotifications_email",
    u"pzNotifications_multi_emails",
    u"pzNotifications_nonotifications",
    u"pzNotifications_missedcall",
    u"pzNotifications_multi_missedcalls",
    u"pzNotifications_voicemail",
    u"pzNotifications_multi_voicemails",
    u"pzNotifications_sm_cell",
    u"pzNotifications_sm_work",
    u"pzNotifications_sm_home",
    u"pzNotifications_activesyncmessage",
    u"pzNotifications_multi_activesyncmessages",
};

// The summary's text entry is the row's third pair.
constexpr char16_t kTextCount[] = u"Text 4";

// String ids in atriumres.dll; Text() loads them, so expected lines come from the device's own
// strings.
enum class String : platform::UINT {
  kTextCountFormat = 1002,
  kCountLine = 1014,
  kTextLineEmpty = 1015,
  kAddAccountTitle = 1017,
};

// Runs the home screen on a simulated phone. SetUp boots the phone but leaves the home screen off,
// so a test can first change options, fill the cache or deliver messages, and then call StartHome.
// Stopping and starting again within one test plays a restart, as the registry and the message
// stores live on between the two.
class NotificationHomeTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    platform::CloseRegistryStore();
    platform::CloseMessageStores();
    // With the clock under the test's control, the waits below are steps of simulated time, and
    // what happens before or after a delay can be told apart.
    platform::SelectManualClock();
    static_cast<void>(platform::RegisterXmlClasses());
    LayBuiltSystemFiles("Windows");
    Configure(kNotificationOnly);
    SetDefault(u"", u"SK1TEXT", u"Start");
    SetDefault(u"", u"SK1URL", u":MSSTARTMENU");
    // Both plug-ins get the whole list of pictures, since a test may switch the configuration from
    // one to the other after this.
    for (const char16_t* image_class : {u"\\Plaza\\Images", u"\\CPhone\\Images"}) {
      for (const char16_t* key : kImageKeys) {
        SetDefault(image_class, key, u"2330");
      }
    }
    SetDefault(u"\\CMessage\\Images", u"pzMessageCenter_addnewaccount", u"2336");
    SetDefault(u"\\Plaza", u"ICONPATHS", u"2230;2231");
    phone_ = std::make_unique<simulator::Phone>(
        simulator::PhoneSetup{.style = simulator::Style::kSlate,
                              .mode = {simulator::kSmallScreenShort, simulator::kSmallScreenLong, simulator::kBaseDpi},
                              .manual_clock = true,
                              .player = std::nullopt});
    // If the boot fails, the test body is skipped, but TearDown still runs; hence its checks on
    // what was really created.
    ASSERT_EQ(phone_->Boot(), platform::S_OK);
    simulator::InstallMessagingDefaults();
  }

  // The home window goes first, because StopHome still needs phone_ to settle. The stores are
  // closed only after the phone is gone.
  void TearDown() override {
    if (item_) {
      StopHome();
    }
    if (resources_) {
      platform::FreeLibrary(resources_);
    }
    phone_.reset();
    platform::CloseMessageStores();
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }

  // Takes effect with the next StartHome; a second call replaces the configuration that SetUp
  // wrote.
  static void Configure(std::u16string_view xml) { SetDefault(u"", u"DefaultXML", xml); }

  static void SetDefault(std::u16string_view sub_key, std::u16string_view name, std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE,
                                          std::u16string(kDefaultSettingsKey) + std::u16string(sub_key), name, text),
              platform::S_OK);
  }

  // A notification setting; the configuration's import copies the defaults key over the settings.
  static void SetOption(std::u16string_view name, platform::DWORD value) {
    // Written under the defaults, so it has to be set before the StartHome that is meant to see
    // it. Restart sets it between its stop and its second start.
    ASSERT_EQ(
        platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, std::u16string(kDefaultSettingsKey) + u"\\Plaza", name, value),
        platform::S_OK);
  }

  void StartHome() {
    platform::TODAYLISTITEM item;
    item_ = InitializeTodayCustomItem(&item, phone_->TheShell().Desktop());
    ASSERT_TRUE(item_);
    phone_->Settle();
  }

  void StopHome() {
    platform::DestroyWindow(item_);
    // Cleared so that TearDown does not destroy the window a second time, and so that StartHome
    // can fill it again.
    item_ = platform::HWND();
    phone_->Settle();
  }

  void Key(const char* name) const {
    const std::optional<simulator::PhoneKey> key = simulator::PhoneKeyFromName(name);
    // A misspelt key name ends here instead of passing as a key without effect.
    ASSERT_TRUE(key);
    phone_->KeyDown(*key);
    phone_->KeyUp(*key);
    phone_->Wait(100);
  }

  // The stores tell of a change on their own thread; the home screen hears of it within a pass.
  void Deliver(std::u16string_view name, std::u16string_view number, std::u16string_view subject) const {
    ASSERT_EQ(simulator::DeliverText(name, number, subject), platform::S_OK);
    phone_->Wait(10);
  }

  // Picks messages by subject alone, so a test that wants to read just one text must give each its
  // own subject.
  void Read(std::u16string_view subject) const {
    ASSERT_EQ(simulator::ReadMessagesWithSubject(subject), platform::S_OK);
    phone_->Wait(10);
  }

  // Finds the event window by class name, in two nested walks over siblings: the top-level windows
  // for the host class, then that host's children for the event class. Gives a null handle when
  // there is none.
  static platform::HWND EventWindow() {
    std::array<char16_t, 64> name{};
    for (platform::HWND host = platform::GetWindow(platform::GetDesktopWindow(), platform::GW_CHILD); host;
         host = platform::GetWindow(host, platform::GW_HWNDNEXT)) {
      // The length is tested first, since after a failed call the array may still hold the name of
      // the window before.
      if (platform::GetClassName(host, name) == 0 || std::u16string_view(name.data()) != kHostWindowClass) {
        continue;
      }
      for (platform::HWND child = platform::GetWindow(host, platform::GW_CHILD); child;
           child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
        if (platform::GetClassName(child, name) > 0 && std::u16string_view(name.data()) == kEventWindowClass) {
          return child;
        }
      }
    }
    return {};
  }

  // Has the home screen write its state to the registry. SendMessage returns only after the window
  // has handled the message, so QaDword and QaString can read at once. The values do not follow
  // later changes: take a new snapshot after each.
  static void Snapshot() { platform::SendMessage(EventWindow(), MSG_PUBLISH_QA_STATE, 0, 0); }

  static platform::DWORD QaDword(std::u16string_view name) {
    // A start value that no page count or index reaches, so a failed read cannot pass for 0.
    platform::DWORD value = 0xFFFFFFFF;
    EXPECT_EQ(platform::RegistryGetDWORD(HKEY_LOCAL_MACHINE, kQaKey, name, &value), platform::S_OK) << "no value";
    return value;
  }

  static std::u16string QaString(std::u16string_view sub_key, std::u16string_view name) {
    // Room for 259 characters and the terminator, which is also the longest line that the sender
    // test expects.
    std::array<char16_t, 260> text{};
    const std::u16string key = std::u16string(kQaKey) + std::u16string(sub_key);
    EXPECT_EQ(platform::RegistryGetString(HKEY_LOCAL_MACHINE, key, name, text), platform::S_OK);
    return text.data();
  }

  // The condensed row's element, as drawn.
  static framework::CText* RowText(std::u16string_view name) {
    platform::RefPtr<IPlugin> plugin;
    // EXPECT and not ASSERT, here and in the other helpers that return a value: a fatal assertion
    // works only in functions returning void.
    EXPECT_EQ(GetNavBarFrame()->GetPlugin(0, &plugin), platform::S_OK);
    platform::RefPtr<framework::CControl> root;
    EXPECT_EQ(plugin->GetView(ViewKind::kCondensed, &root), platform::S_OK);
    framework::CControl* page = root ? root->FindDescendant(u"Page") : nullptr;
    // The caller gets a borrowed pointer into the plug-in's view and must not keep it past the
    // life of that view.
    return page ? static_cast<framework::CText*>(page->FindChild(name, u"CText")) : nullptr;
  }

  std::u16string Text(String id) {
    // Loaded on first use and kept for the rest of the test; TearDown frees it.
    if (!resources_) {
      resources_ = platform::LoadLibraryEx(u"atriumres.dll", platform::LOAD_LIBRARY_AS_DATAFILE);
    }
    return platform::GetModuleString(resources_, static_cast<platform::UINT>(id));
  }

  std::u16string CountLine(std::uint32_t count) {
    std::u16string line;
    EXPECT_EQ(FormatCountText(resources_, count, Text(String::kTextCountFormat), &line), platform::S_OK);
    return line;
  }

  // The cached ids as raw bytes, one after another with nothing between them. A missing key, a
  // missing value and one of more than 8192 bytes all give an empty vector.
  static std::vector<platform::BYTE> CachedItems() {
    std::array<platform::BYTE, 8192> bytes{};
    // Goes in as the room in the buffer and comes back as the length stored, which then cuts the
    // result.
    platform::DWORD size = bytes.size();
    framework::ScopedRegistryKey key;
    if (platform::RegOpenKeyEx(HKEY_LOCAL_MACHINE, kCacheKey, platform::KEY_READ, key.Put()) !=
            platform::ERROR_SUCCESS ||
        platform::RegQueryValueEx(key.Get(), u"MsgItems", nullptr, bytes.data(), &size) != platform::ERROR_SUCCESS) {
      return {};
    }
    return {bytes.begin(), bytes.begin() + size};
  }

  // Leaves the plug-in and comes back to it, as moving the focus does.
  static void Reactivate() {
    platform::RefPtr<IPlugin> plugin;
    ASSERT_EQ(GetNavBarFrame()->GetPlugin(0, &plugin), platform::S_OK);
    ASSERT_EQ(plugin->OnHostEvent(HostEvent::kDeactivated, 0), platform::S_OK);
    // Any success code will do here, while leaving the plug-in must return exactly S_OK.
    ASSERT_TRUE(platform::Succeeded(plugin->OnHostEvent(HostEvent::kActivated, 0)));
  }

  // The count as the user sees it. A missing element, a failed read and a visibility of 0 all give
  // "hidden", which can never equal a count. An entry at zero is drawn at half visibility, so it
  // still reads as "0".
  static std::u16string RowCount(std::u16string_view element) {
    framework::CText* text = RowText(element);
    framework::CInlineString content;
    if (!text || platform::Failed(text->GetText(&content)) || text->GetVisibility() == 0.0F) {
      return u"hidden";
    }
    return std::u16string(content.View());
  }

  // Delivers without waiting, so it also serves while the home screen is stopped; with a running
  // one the caller must wait. It takes the address whole, such as "Ann <1>", and returns the id
  // for comparison with the cache.
  static platform::EntryId DeliverWithId(std::u16string_view name, std::u16string_view address,
                                         std::u16string_view subject) {
    platform::EntryId id;
    EXPECT_EQ(platform::DeliverMessage({platform::DeliveryKind::kText, {}, name, address, subject}, &id),
              platform::S_OK);
    return id;
  }

  // Lays down a cache as if an earlier run had left it. The count and the bytes are given
  // separately, so that a test can make them contradict each other.
  static void WriteCache(platform::DWORD count, std::span<const platform::BYTE> items, std::uint64_t file_time) {
    ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, kCacheKey, u"MsgItemCount", count), platform::S_OK);
    framework::ScopedRegistryKey key;
    ASSERT_EQ(platform::RegCreateKeyEx(HKEY_LOCAL_MACHINE, kCacheKey, platform::REG_OPTION_NON_VOLATILE,
                                       platform::KEY_ALL_ACCESS, key.Put(), nullptr),
              platform::ERROR_SUCCESS);
    ASSERT_EQ(platform::RegSetValueEx(key.Get(), u"MsgItems", platform::REG_BINARY, items), platform::ERROR_SUCCESS);
    // Stored as the eight bytes of the integer, just as they lie in memory.
    const std::span time(reinterpret_cast<const platform::BYTE*>(&file_time), sizeof(file_time));
    ASSERT_EQ(platform::RegSetValueEx(key.Get(), u"FileTime", platform::REG_BINARY, time), platform::ERROR_SUCCESS);
  }

  static platform::DWORD CachedCount() {
    platform::DWORD count = 0xFFFFFFFF;
    EXPECT_EQ(platform::RegistryGetDWORD(HKEY_LOCAL_MACHINE, kCacheKey, u"MsgItemCount", &count), platform::S_OK);
    return count;
  }

  void Restart(bool full_scan);

  std::unique_ptr<simulator::Phone> phone_;
  platform::HWND item_;
  platform::HMODULE resources_;
};

TEST_F(NotificationHomeTest, MergedStartShowsEveryKindAtZero) {
  ASSERT_EQ(simulator::AddMailAccount(u"Work"), platform::S_OK);
  StartHome();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 4u);
  for (const char16_t* count : {u"Text 2", u"Text 3", u"Text 4", u"Text 5"}) {
    framework::CText* text = RowText(count);
    ASSERT_TRUE(text);
    framework::CInlineString content;
    ASSERT_EQ(text->GetText(&content), platform::S_OK);
    EXPECT_EQ(content.View(), u"0");
    // Dimmed but not hidden: RowCount relies on this difference to report "0".
    EXPECT_FLOAT_EQ(text->GetVisibility(), 0.5F);
  }
}

TEST_F(NotificationHomeTest, MergedStartWithoutMailOffersAnAccount) {
  StartHome();
  // Three steps from the first page, index 0, end on the last of the four, index 3. The wait lets
  // each move finish before the next key.
  for (int page = 0; page < 3; ++page) {
    Key("right");
    phone_->Wait(1000);
  }
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 4u);
  EXPECT_EQ(QaDword(u"PageCurrent"), 3u);
  // Only the beginning of the title is compared, so whatever follows the string does not matter.
  EXPECT_EQ(QaString(u"", u"Title").substr(0, Text(String::kAddAccountTitle).size()), Text(String::kAddAccountTitle));
}

TEST_F(NotificationHomeTest, TextRoadFromSinglePageToCollapsedAndBack) {
  StartHome();
  Deliver(u"Desk", u"555123", u"Hi");
  // Coming back to the plug-in brings up the page with the unread text, index 2, whose lines are
  // checked next.
  Reactivate();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCurrent"), 2u);
  EXPECT_EQ(QaString(u"", u"Line1"), u"Desk");
  EXPECT_EQ(QaString(u"", u"Line2"), u"Hi");
  EXPECT_EQ(RowCount(kTextCount), u"1");

  Deliver(u"Desk", u"555123", u"Again");
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 4u);
  // At the default threshold the second text collapses the page: a count line takes the place of
  // sender and subject, and the number of pages stays at four.
  EXPECT_EQ(QaString(u"", u"Line1"), CountLine(2));
  EXPECT_EQ(RowCount(kTextCount), u"2");

  Read(u"Again");
  Snapshot();
  // With one text left the page shows that text again, not a count of one.
  EXPECT_EQ(QaString(u"", u"Line1"), u"Desk");
  EXPECT_EQ(QaString(u"", u"Line2"), u"Hi");
  EXPECT_EQ(RowCount(kTextCount), u"1");

  // Calling the sender back leaves the account without unread texts.
  Key("talk");
  phone_->Wait(500);
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), Text(String::kTextLineEmpty));
  EXPECT_EQ(RowCount(kTextCount), u"0");
}

TEST_F(NotificationHomeTest, SendersAndSubjectsShowOnOneLine) {
  StartHome();
  // Longer than the 259 characters that a line keeps, so the last case is cut.
  const std::u16string long_name(300, u'n');
  struct Case {
    std::u16string name;
    std::u16string subject;
    std::u16string line1;
    std::u16string line2;
  };
  // Each control character becomes one space, so "\r\n" leaves two and the tab one. Percent signs
  // come through as typed, which shows that names and subjects are not used as format strings. The
  // Hebrew text keeps its stored order.
  const Case cases[] = {
      {u"", u"", u"", u""},
      {u"Line\nbreak", u"two\r\nlines\tand tab", u"Line break", u"two  lines and tab"},
      {u"%s%d", u"100% %s", u"%s%d", u"100% %s"},
      {u"\u05E9\u05DC\u05D5\u05DD", u"\u05D4\u05D9", u"\u05E9\u05DC\u05D5\u05DD", u"\u05D4\u05D9"},
      {long_name, u"x", long_name.substr(0, 259), u"x"},
  };
  for (const Case& test : cases) {
    DeliverWithId(test.name, u"555", test.subject);
    phone_->Wait(10);
    Reactivate();
    Snapshot();
    EXPECT_EQ(QaString(u"", u"Line1"), test.line1);
    EXPECT_EQ(QaString(u"", u"Line2"), test.line2);
    // Read before the next case, or a second unread text would turn the page into a count line.
    ASSERT_EQ(simulator::ReadMessagesWithSubject(test.subject), platform::S_OK);
    phone_->Wait(10);
  }
}

// Two unread texts, a stop, a third text while stopped, a start.
void NotificationHomeTest::Restart(bool full_scan) {
  StartHome();
  const platform::EntryId first = DeliverWithId(u"Ann", u"Ann <1>", u"one");
  // Lets the home screen take in the first text before the second arrives, so their order is
  // certain.
  phone_->Wait(10);
  const platform::EntryId second = DeliverWithId(u"Bob", u"Bob <2>", u"two");
  phone_->Wait(10);
  StopHome();
  // Stopping the home screen is what writes the cache.
  EXPECT_EQ(CachedCount(), 2u);
  // The expected bytes: the newest message leads, so Bob's id comes before Ann's.
  std::vector<platform::BYTE> newer_first(second.begin(), second.end());
  newer_first.insert(newer_first.end(), first.begin(), first.end());
  EXPECT_EQ(CachedItems(), newer_first);

  // Moves the clock on, so the third text is clearly later than the stop.
  phone_->Wait(1000);
  DeliverWithId(u"Cy", u"Cy <3>", u"three");
  if (full_scan) {
    SetOption(u"DoFullScanOnNewMessage", 1);
  }
  StartHome();
  // Right after the start only the two cached texts count; the scan has not run yet.
  EXPECT_EQ(RowCount(kTextCount), u"2");
  phone_->Wait(1100);
  // The scan comes within these 1100 milliseconds and finds the third text. Without it the text
  // stays uncounted, though it lies unread in the store.
  EXPECT_EQ(RowCount(kTextCount), full_scan ? u"3" : u"2");
}

TEST_F(NotificationHomeTest, RestartBringsBackTheCachedMessagesAndScansForNewOnes) {
  Restart(true);
}

TEST_F(NotificationHomeTest, RestartWithoutTheScanBringsBackOnlyTheCachedMessages) {
  Restart(false);
}

// Mended: a message met by the cache and again by the scan counts once.
TEST_F(NotificationHomeTest, MessageInTheCacheAndTheScanCountsOnce) {
  // Delivered before the home screen runs, so only the cache and the scan can bring it in.
  const platform::EntryId id = DeliverWithId(u"Ann", u"Ann <1>", u"one");
  // A time of 0 is the earliest possible, so the text is newer than the cache and the scan meets
  // it again.
  WriteCache(1, id, 0);
  SetOption(u"DoFullScanOnNewMessage", 1);
  StartHome();
  EXPECT_EQ(RowCount(kTextCount), u"1");
  phone_->Wait(1100);
  EXPECT_EQ(RowCount(kTextCount), u"1");
  Read(u"one");
  // Had the text been held twice, reading it would leave one behind.
  EXPECT_EQ(RowCount(kTextCount), u"0");
}

// Mended: a cache whose ids cannot be told apart restores nothing, but the scan still runs.
TEST_F(NotificationHomeTest, UnusableCacheRestoresNothingAndStillScans) {
  const platform::EntryId id = DeliverWithId(u"Ann", u"Ann <1>", u"one");
  struct Case {
    const char* name;
    platform::DWORD count;
    std::size_t bytes;
  };
  // In the first case the value is too long to be read; in the second, 16 bytes among 100 ids
  // leave less than one byte for each.
  const Case cases[] = {{"longer than the buffer", 1, 5000}, {"more ids than bytes", 100, 16}};
  SetOption(u"DoFullScanOnNewMessage", 1);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<platform::BYTE> items(test.bytes, 0);
    // The bytes begin with the id of a real unread text, so a model that took the cache anyway
    // could find it. The id must fit in the 16 bytes of the smaller case.
    std::copy(id.begin(), id.end(), items.begin());
    // Written anew for each case, since the stop at the end of the one before writes the cache
    // too.
    WriteCache(test.count, items, 0);
    StartHome();
    // The cache gives nothing; the 1 after the wait is the scan's work alone.
    EXPECT_EQ(RowCount(kTextCount), u"0");
    phone_->Wait(1100);
    EXPECT_EQ(RowCount(kTextCount), u"1");
    StopHome();
  }
}

// Mended: a model that never read the cache leaves it as it was.
TEST_F(NotificationHomeTest, ModelWithoutMessagesLeavesTheCache) {
  const platform::EntryId id = DeliverWithId(u"Ann", u"Ann <1>", u"one");
  WriteCache(1, id, 0);
  // Replaces SetUp's configuration before the home screen first reads it.
  Configure(kPhoneOnly);
  StartHome();
  Snapshot();
  // Proves that the other plug-in is up; otherwise an untouched cache could just mean that nothing
  // had started.
  EXPECT_EQ(QaString(u"", u"Name"), u"Calls");
  StopHome();
  // Had this model saved its own empty list on stopping, the count would now be 0.
  EXPECT_EQ(CachedCount(), 1u);
  EXPECT_EQ(CachedItems(), std::vector<platform::BYTE>(id.begin(), id.end()));
}

// Mended: with a threshold of three, reading keeps the account's other pages and rewrites the count.
TEST_F(NotificationHomeTest, ReadingOneOfSeveralKeepsTheOthers) {
  SetOption(u"PageCollapseThreshold", 3);
  StartHome();
  Deliver(u"Ann", u"1", u"one");
  Deliver(u"Bob", u"2", u"two");
  Snapshot();
  // Two texts are below the threshold of three, so each has its own page.
  EXPECT_EQ(QaDword(u"PageCount"), 2u);
  Read(u"one");
  Reactivate();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 1u);
  EXPECT_EQ(QaString(u"", u"Line1"), u"Bob");

  Deliver(u"Ann", u"1", u"one again");
  Deliver(u"Cy", u"3", u"three");
  Reactivate();
  Snapshot();
  // With Bob's text still unread, these two make three and reach the threshold: all share one
  // page.
  EXPECT_EQ(QaDword(u"PageCount"), 1u);
  EXPECT_EQ(QaString(u"", u"Line1"), CountLine(3));
  Read(u"three");
  Snapshot();
  // Back at two, below the threshold, the page stays collapsed and only its count changes.
  EXPECT_EQ(QaString(u"", u"Line1"), CountLine(2));
  // Not merged: the texts are the summary's only entry.
  EXPECT_EQ(RowCount(u"Text 2"), u"2");
}

// Mended: a threshold of 0 collapses from the first message.
TEST_F(NotificationHomeTest, ThresholdZeroCollapsesAtOnce) {
  SetOption(u"PageCollapseThreshold", 0);
  StartHome();
  Deliver(u"Ann", u"1", u"one");
  Reactivate();
  Snapshot();
  // A single text already shows as a count line, where the default threshold would show its sender
  // and subject.
  EXPECT_EQ(QaString(u"", u"Line1"), CountLine(1));
  Read(u"one");
  phone_->Wait(500);
  EXPECT_EQ(RowCount(kTextCount), u"0");
}

}  // namespace
}  // namespace home
