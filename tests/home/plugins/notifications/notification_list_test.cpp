// The notifications list on the real home screen: the Slate frame, the device's layouts and strings, and
// texts delivered into the message stores. Its strip follows the pages through the bound data set.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/lists/base_list_view.h"
#include "framework/controls/lists/horizontal_list_view.h"
#include "framework/controls/lists/list_view_item.h"
#include "framework/core/host/text.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/today_item.h"
#include "home/host/util/settings_keys.h"
#include "home/plugins/notifications/notification_list_plugin.h"
#include "platform/clock/control.h"
#include "platform/messaging/control.h"
#include "platform/phone/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/window.h"
#include "platform/xml/control.h"
#include "simulator/phone.h"
#include "simulator/phone_stores.h"
#include "tests/platform/files/device_fixture.h"

namespace home {
namespace {

using platform::HKEY_LOCAL_MACHINE;

constexpr char16_t kListOnly[] =
    u"<Plugins Order='VioletNotification' CPRFileName='slate'><StaticPlugin Name='VioletNotification' "
    u"GUID='{7D91E036-4511-4e59-8392-9A5861BF551E}' LocName='Notifications' IconPaths='2230;2231'/></Plugins>";
// The pictures of the notification pages, all one picture here.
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

class NotificationListTest : public platform::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    platform::CloseRegistryStore();
    platform::CloseMessageStores();
    platform::SelectManualClock();
    static_cast<void>(platform::RegisterXmlClasses());
    LayBuiltSystemFiles("Windows");
    SetDefault(u"", u"DefaultXML", kListOnly);
    SetDefault(u"", u"SK1TEXT", u"Start");
    SetDefault(u"", u"SK1URL", u":MSSTARTMENU");
    for (const char16_t* key : kImageKeys) {
      SetDefault(u"\\Plaza\\Images", key, u"2330");
    }
    SetDefault(u"\\Plaza", u"ICONPATHS", u"2230;2231");
    // One page per text, so that each text is an item of its own.
    ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, std::u16string(kDefaultSettingsKey) + u"\\Plaza",
                                         u"PageCollapseThreshold", 9),
              platform::S_OK);
    ASSERT_EQ(platform::RegistrySetDWORD(HKEY_LOCAL_MACHINE, std::u16string(kDefaultSettingsKey) + u"\\Plaza",
                                         u"MergedMessageCenter", 0),
              platform::S_OK);
    simulator::PhoneSetup setup;
    setup.mode = {simulator::kSmallScreenShort, simulator::kSmallScreenLong, simulator::kBaseDpi};
    phone_ = std::make_unique<simulator::Phone>(setup);
    ASSERT_EQ(phone_->Boot(), platform::S_OK);
    simulator::InstallMessagingDefaults();
    platform::TODAYLISTITEM item;
    item_ = InitializeTodayCustomItem(&item, phone_->TheShell().Desktop());
    ASSERT_TRUE(item_);
    phone_->Settle();
    platform::SetPhoneRequestObserver([this](const platform::PhoneRequest& request) { requests_.push_back(request); });
    ASSERT_EQ(GetNavBarFrame()->GetPlugin(0, &plugin_), platform::S_OK);
    platform::RefPtr<framework::CControl> expanded;
    ASSERT_EQ(plugin_->GetView(ViewKind::kExpanded, &expanded), platform::S_OK);
    list_ = static_cast<framework::CBaseListView*>(expanded->FindDescendant(kPluginDisplayName));
    ASSERT_NE(list_, nullptr);
  }

  void TearDown() override {
    platform::SetPhoneRequestObserver({});
    list_ = nullptr;
    plugin_.Reset();
    if (item_) {
      platform::DestroyWindow(item_);
      phone_->Settle();
    }
    phone_.reset();
    platform::CloseMessageStores();
    platform::CloseRegistryStore();
    DeviceFixture::TearDown();
  }

  static void SetDefault(std::u16string_view sub_key, std::u16string_view name, std::u16string_view text) {
    ASSERT_EQ(platform::RegistrySetString(HKEY_LOCAL_MACHINE,
                                          std::u16string(kDefaultSettingsKey) + std::u16string(sub_key), name, text),
              platform::S_OK);
  }

  // The page appears at once; the list follows with the summary refresh half a second later.
  void Deliver(const std::u16string& name, std::u16string_view subject) {
    const std::u16string address = name + u" <555123>";
    ASSERT_EQ(platform::DeliverMessage({platform::DeliveryKind::kText, {}, name, address, subject}, &ids_[name]),
              platform::S_OK);
    phone_->Wait(600);
  }

  // A message id as the mail application's requests print it.
  static std::u16string Hex(const platform::EntryId& id) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text;
    for (const platform::BYTE byte : id) {
      text += kDigits[byte >> 4];
      text += kDigits[byte & 0xF];
    }
    return text;
  }

  std::u16string TextOf(int item, std::u16string_view name) const {
    const framework::CListViewItem* entry = list_->GetItem(item);
    framework::CControl* control = entry ? entry->GetControl() : nullptr;
    auto* title = control ? static_cast<framework::CText*>(control->FindDescendant(name)) : nullptr;
    framework::CInlineString text;
    if (!title || platform::Failed(title->GetText(&text))) {
      return u"<none>";
    }
    return std::u16string(text.View());
  }

  // The senders that the strip shows: every "Line1" below the list with nothing hidden on the way. The
  // item template stays as the layout gives it and is never filled, so it is passed over.
  std::vector<std::u16string> DrawnSenders() const {
    std::vector<std::u16string> senders;
    if (list_->GetVisibility() != 0.0F) {
      for (std::uint32_t i = 0; i < list_->GetChildCount(); ++i) {
        const framework::CControl* child = list_->GetChildAt(i);
        if (child != list_->GetItemTemplate()) {
          CollectSenders(child, &senders);
        }
      }
    }
    std::sort(senders.begin(), senders.end());
    return senders;
  }

  static void CollectSenders(const framework::CControl* control, std::vector<std::u16string>* senders) {
    if (control->GetVisibility() == 0.0F) {
      return;
    }
    if (control->IsKindOf(framework::CText::kTypeId) && std::u16string_view(control->GetName()) == u"Line1") {
      framework::CInlineString text;
      if (platform::Succeeded(static_cast<const framework::CText*>(control)->GetText(&text))) {
        senders->emplace_back(text.View());
      }
    }
    for (std::uint32_t i = 0; i < control->GetChildCount(); ++i) {
      CollectSenders(control->GetChildAt(i), senders);
    }
  }

  std::unique_ptr<simulator::Phone> phone_;
  platform::HWND item_;
  std::map<std::u16string, platform::EntryId> ids_;
  std::vector<platform::PhoneRequest> requests_;
  platform::RefPtr<IPlugin> plugin_;
  framework::CBaseListView* list_ = nullptr;
};

// Three pages are three items, the arrows move the focus along them, Enter acts on the focused item's
// page, and the strip empties with the last page; the plug-in grows and shrinks with it.
TEST_F(NotificationListTest, TheStripFollowsThePages) {
  EXPECT_TRUE(list_->IsKindOf(framework::CHorizontalListView::kTypeId));
  EXPECT_EQ(list_->GetItemCount(), 0u);
  EXPECT_FALSE(plugin_->HasContent());
  for (const char16_t* sender : {u"Ann", u"Bob", u"Cid"}) {
    Deliver(sender, u"Hi");
  }
  ASSERT_EQ(list_->GetItemCount(), 3u);
  EXPECT_TRUE(plugin_->HasContent());
  // Each item shows its own page.
  std::vector<std::u16string> senders;
  for (int i = 0; i < 3; ++i) {
    senders.push_back(TextOf(i, u"Line1"));
    EXPECT_EQ(TextOf(i, u"Line2"), u"Hi");
  }
  std::sort(senders.begin(), senders.end());
  EXPECT_EQ(senders, (std::vector<std::u16string>{u"Ann", u"Bob", u"Cid"}));

  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kNextPage), platform::S_OK);
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kRightReleased), platform::S_OK);
  phone_->Wait(500);
  EXPECT_EQ(list_->GetFocusIndex(), 1);

  // A new page comes first, and the focus goes to it.
  Deliver(u"Dee", u"Hi");
  EXPECT_EQ(list_->GetItemCount(), 4u);
  EXPECT_EQ(list_->GetFocusIndex(), 0);
  EXPECT_EQ(TextOf(0, u"Line1"), u"Dee");

  // Enter on the second item opens that item's text, and only its page leaves the strip.
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kNextPage), platform::S_OK);
  ASSERT_EQ(plugin_->HandleCommand(PluginCommand::kRightReleased), platform::S_OK);
  phone_->Wait(500);
  ASSERT_EQ(list_->GetFocusIndex(), 1);
  const std::u16string focused = TextOf(1, u"Line1");
  ASSERT_EQ(ids_.count(focused), 1u) << "no sender on the focused item";
  requests_.clear();
  EXPECT_EQ(plugin_->HandleCommand(PluginCommand::kAction), platform::S_OK);
  EXPECT_EQ(requests_, (std::vector<platform::PhoneRequest>{{u"shell-mode", u"1"},
                                                            {u"mail-display-message", Hex(ids_[focused])}}));
  phone_->Wait(600);
  ASSERT_EQ(list_->GetItemCount(), 3u);
  senders.clear();
  for (int i = 0; i < 3; ++i) {
    senders.push_back(TextOf(i, u"Line1"));
  }
  EXPECT_EQ(std::count(senders.begin(), senders.end(), focused), 0) << "the page acted on stays";
  const std::vector<std::u16string> drawn = DrawnSenders();
  EXPECT_FALSE(drawn.empty());
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), focused), 0) << "the page acted on is still drawn";

  ASSERT_EQ(simulator::ReadMessagesWithSubject(u"Hi"), platform::S_OK);
  phone_->Wait(600);
  EXPECT_EQ(list_->GetItemCount(), 0u);
  EXPECT_EQ(DrawnSenders(), std::vector<std::u16string>{}) << "an item is still drawn";
  EXPECT_FALSE(plugin_->HasContent());
}

}  // namespace
}  // namespace home
