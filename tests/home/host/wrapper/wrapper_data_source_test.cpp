// The windowless data source on a real notification model: its import, its two data sets, the change
// notice a bound list waits for, and the exports that act on the pages.

#include "home/host/wrapper/wrapper_data_source.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/data/resource_reference.h"
#include "framework/core/base/hash_string.h"
#include "framework/core/element/registry_utilities.h"
#include "home/host/config/registry_copy.h"
#include "home/host/today_item.h"
#include "home/host/wrapper/wrapper_data_sets.h"
#include "home/host/wrapper/wrapper_exports.h"
#include "platform/base/bstr.h"
#include "platform/base/com.h"
#include "platform/base/utf.h"
#include "platform/messaging/control.h"
#include "platform/pim/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/window_tree.h"
#include "platform/xml/control.h"
#include "tests/home/plugins/notifications/notification_pages_fixture.h"

namespace home {
namespace {

using platform::S_OK;

constexpr char16_t kSettingsKey[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kDefaultsKey[] = u"Security\\Plaza\\DefaultSettings";
constexpr char16_t kImagesKey[] = u"Software\\Zerizozed\\Plaza\\Plaza\\Images";
constexpr char16_t kDefaultImagesKey[] = u"Security\\Plaza\\DefaultSettings\\Plaza\\Images";
constexpr platform::LONG kMessagePage = 3;
constexpr std::uint32_t kMissedCallDelayMs = 2000;

class WrapperDataSourceTest : public testing::NotificationPagesTest {
 protected:
  void TearDown() override {
    expanded_.Reset();
    source_.Reset();
    NotificationPagesTest::TearDown();
  }

  void StartSource() {
    framework::CDataSource* source = nullptr;
    ASSERT_EQ(CreateWrapperDataSource(&source), S_OK);
    source_ = platform::RefPtr<framework::CDataSource>::Adopt(source);
    ASSERT_EQ(source_->GetDataSet(framework::CInlineString(u"Home.expanded"), 0, &expanded_), S_OK);
    expanded_->DataChanged().Add(framework::DataChangedEvent::Delegate::FromFunction(&changes_, &CountChange));
    Pump();
    changes_ = 0;
  }

  static platform::HRESULT CountChange(int* changes, framework::CDataSet* /*sender*/,
                                       framework::CDataChangedEventArgs* /*args*/) {
    ++*changes;
    return S_OK;
  }

  static void Deliver(platform::DeliveryKind kind, std::u16string_view account, std::u16string_view subject) {
    platform::Delivery delivery;
    delivery.kind = kind;
    delivery.account = account;
    delivery.sender_name = u"Desk";
    delivery.sender_address = u"Desk <555123>";
    delivery.subject = subject;
    platform::EntryId id;
    ASSERT_EQ(platform::DeliverMessage(delivery, &id), S_OK);
  }

  platform::LONG Int(int row, std::u16string_view column) {
    platform::Variant value;
    EXPECT_EQ(expanded_->GetValue(row, column, value.Put()), S_OK) << platform::Utf16ToUtf8(column);
    EXPECT_EQ(value.Type(), platform::VT_INT);
    return value.Get().intVal;
  }

  std::u16string Text(int row, std::u16string_view column) {
    platform::Variant value;
    EXPECT_EQ(expanded_->GetValue(row, column, value.Put()), S_OK) << platform::Utf16ToUtf8(column);
    return value.Type() == platform::VT_BSTR ? std::u16string(value.Get().bstrVal) : u"<not text>";
  }

  // The home screen's host window, top-level or under the desktop window.
  static bool HostWindowExists() {
    if (platform::FindWindow(kHostWindowClass, {})) {
      return true;
    }
    std::array<char16_t, 64> name{};
    for (platform::HWND child = platform::GetWindow(platform::GetDesktopWindow(), platform::GW_CHILD); child;
         child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
      if (platform::GetClassName(child, name) > 0 && std::u16string_view(name.data()) == kHostWindowClass) {
        return true;
      }
    }
    return false;
  }

  platform::RefPtr<framework::CDataSource> source_;
  platform::RefPtr<framework::CDataSet> expanded_;
  int changes_ = 0;
};

// Started where no home screen ever ran, the export imports the configuration itself, but starts no
// home screen: no host window, and the enabled flag stays unwritten.
TEST_F(WrapperDataSourceTest, ImportsAConfigurationNeverImportedAndStartsNoHomeScreen) {
  ASSERT_TRUE(platform::Succeeded(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED)));
  // The platform's load serves the class; the call links it into this program (E_FAIL: already served).
  static_cast<void>(platform::RegisterXmlClasses());
  // The defaults carry the images that the model needs; the import brings them back.
  {
    framework::ScopedRegistryKey images;
    framework::ScopedRegistryKey default_images;
    ASSERT_EQ(platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kImagesKey, platform::KEY_READ, images.Put()),
              platform::ERROR_SUCCESS);
    ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kDefaultImagesKey, 0, platform::KEY_ALL_ACCESS,
                                       default_images.Put(), nullptr),
              platform::ERROR_SUCCESS);
    ASSERT_EQ(CopyRegistryTree(images.Get(), default_images.Get()), S_OK);
  }
  ASSERT_EQ(framework::RegDeleteTree(platform::HKEY_LOCAL_MACHINE, kImagesKey), S_OK);
  SetString(kDefaultsKey, u"DefaultXML",
            u"<Plugins Order='Plaza' CPRFileName='fallback'>"
            u"<StaticPlugin Name='Plaza' LocName='Notifications' IconPaths='2001;2002'/></Plugins>");
  StartSource();
  std::array<char16_t, 32> imported{};
  EXPECT_EQ(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, u"CPRFile", imported), S_OK);
  EXPECT_EQ(std::u16string(imported.data()), u"fallback");
  platform::DWORD enabled = 0;
  EXPECT_NE(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kSettingsKey, u"Enabled", &enabled), S_OK);
  EXPECT_FALSE(HostWindowExists());
  EXPECT_EQ(CreateWrapperDataSource(nullptr), platform::E_INVALIDARG);
  platform::CoUninitialize();
}

// A text reaches the rows at once and the listeners with the summary refresh, half a second later;
// clearing the texts empties the count again.
TEST_F(WrapperDataSourceTest, ATextShowsAsARowAndIsAnnouncedWithTheSummary) {
  StartSource();
  Deliver(platform::DeliveryKind::kText, {}, u"Hi");
  Pump(499);
  EXPECT_EQ(changes_, 0);
  Pump(1);
  EXPECT_EQ(changes_, 1);
  ASSERT_EQ(expanded_->GetCount(), 1);
  EXPECT_EQ(Int(0, u"Type"), kMessagePage);
  EXPECT_EQ(Int(0, u"SubType"), 0);
  EXPECT_EQ(Int(0, u"Count:SMS"), 1);
  EXPECT_EQ(Text(0, u"Line1"), u"Desk");
  EXPECT_EQ(Text(0, u"Line2"), u"Hi");
  EXPECT_NE(Int(0, u"UniqueID"), 0);
  platform::Variant entry;
  ASSERT_EQ(expanded_->GetValue(0, u"MessageEntry", entry.Put()), S_OK);
  ASSERT_EQ(entry.Type(), platform::VT_BYREF);
  EXPECT_EQ(static_cast<const MessageEntryRecord*>(entry.Get().byref)->byte_count, platform::kEntryIdSize);
  platform::Variant picture;
  ASSERT_EQ(expanded_->GetValue(0, u"PictureName", picture.Put()), S_OK);
  EXPECT_EQ(picture.Type(), platform::VT_UNKNOWN);

  // A row object answers for its row only.
  platform::RefPtr<framework::CDataSet> row;
  ASSERT_EQ(expanded_->GetItem(0, &row), S_OK);
  platform::Variant line;
  EXPECT_EQ(row->GetValue(0, u"Line2", line.Put()), S_OK);
  EXPECT_EQ(row->GetValue(1, u"Line2", line.Put()), platform::E_FAIL);

  EXPECT_EQ(ClearMessagePages(expanded_.Get(), 0), S_OK);
  EXPECT_EQ(Int(0, u"Count:SMS"), 0);
  EXPECT_EQ(ClearMessagePages(nullptr, 0), platform::E_INVALIDARG);
  EXPECT_EQ(RunPageAction(nullptr, 0, 2), platform::E_INVALIDARG);
}

// One batch of notifications from two accounts gives a row for each, and their ids differ.
TEST_F(WrapperDataSourceTest, OneBatchFromTwoAccountsGivesTwoRows) {
  platform::EntryId store;
  ASSERT_EQ(platform::AddMessageAccount(u"Work", &store), S_OK);
  StartSource();
  platform::HoldMessageNotifications();
  Deliver(platform::DeliveryKind::kText, {}, u"Hi");
  Deliver(platform::DeliveryKind::kMail, u"Work", u"Agenda");
  Pump();
  ASSERT_EQ(expanded_->GetCount(), 0) << "a notification came before the batch";
  platform::ReleaseMessageNotifications();
  Pump(500);
  ASSERT_EQ(expanded_->GetCount(), 2);
  EXPECT_NE(Int(0, u"UniqueID"), Int(1, u"UniqueID"));
  EXPECT_EQ(Int(0, u"Count:SMS"), 1);
  EXPECT_EQ(Int(0, u"Count:Email"), 1);
}

// Every missed-call page has the same key; a keyed list needs one id per row, so the first keeps the key's
// hash and each later one takes another.
TEST_F(WrapperDataSourceTest, PagesOfOneKeyGetDistinctIds) {
  SetDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, kPageCollapseThresholdValue, 3);
  StartSource();
  for (const std::u16string_view caller : {u"Office", u"Desk"}) {
    ASSERT_EQ(platform::LogMissedCall(caller, u"5550100", u""), S_OK);
    Pump(kMissedCallDelayMs);
  }
  ASSERT_EQ(expanded_->GetCount(), 2);
  ASSERT_EQ(Int(0, u"Type"), 1);
  ASSERT_EQ(Int(1, u"Type"), 1);
  EXPECT_EQ(Int(0, u"UniqueID"), static_cast<platform::LONG>(framework::HashString(u"MissedCall")));
  EXPECT_NE(Int(1, u"UniqueID"), Int(0, u"UniqueID"));
  EXPECT_EQ(Int(0, u"Count:MissedCall"), 2);
  EXPECT_GE(changes_, 1);
}

// The columns a reader may name, and what the names it may not give.
TEST_F(WrapperDataSourceTest, ColumnNames) {
  StartSource();
  Deliver(platform::DeliveryKind::kText, {}, u"Hi");
  Pump(500);
  struct Case {
    std::u16string_view column;
    platform::HRESULT result;
  };
  const Case cases[] = {
      {u"Count:Voicemail", S_OK},
      {u"Count:MissedCall", S_OK},
      {u"Count:IM", S_OK},
      {u"Count:Other", S_OK},
      {u"count:SMS", platform::E_INVALIDARG},
      {u"Count:SMS:1", platform::E_INVALIDARG},
      {u"title", platform::E_INVALIDARG},
      {u"Nothing", platform::E_INVALIDARG},
  };
  for (const Case& c : cases) {
    platform::Variant value;
    EXPECT_EQ(expanded_->GetValue(0, c.column, value.Put()), c.result) << platform::Utf16ToUtf8(c.column);
    EXPECT_EQ(value.Type(), c.result == S_OK ? platform::VT_INT : platform::VT_EMPTY);
  }
  platform::RefPtr<framework::CDataSet> condensed;
  ASSERT_EQ(source_->GetDataSet(framework::CInlineString(u"Home.condensed"), 0, &condensed), S_OK);
  ASSERT_GE(condensed->GetCount(), 1);
  platform::Variant value;
  EXPECT_EQ(condensed->GetValue(0, u"Text", value.Put()), S_OK);
  EXPECT_EQ(condensed->GetValue(10, u"Text", value.Put()), platform::E_INVALIDARG);
  EXPECT_EQ(condensed->GetValue(0, u"Title", value.Put()), platform::E_FAIL);
  platform::RefPtr<framework::CDataSet> other;
  EXPECT_EQ(source_->GetDataSet(framework::CInlineString(u"Home.other"), 0, &other), platform::E_NOTIMPL);
}

}  // namespace
}  // namespace home
