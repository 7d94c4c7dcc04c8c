// The account pages' message ids and their call back to a text's sender.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/notification_codes.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/page_codes.h"
#include "platform/messaging/control.h"
#include "platform/phone/control.h"
#include "platform/phone/phone_calls.h"
#include "tests/home/plugins/notifications/notification_pages_fixture.h"

namespace home {
namespace {

using platform::S_OK;

// The string id of the line that a text page shows at a count of zero.
constexpr platform::UINT kTextLineEmpty = 1015;

// Fills the whole id with one byte, so the first and the last byte of a copied slot both tell
// which id it came from.
platform::EntryId Id(std::size_t size, platform::BYTE fill) {
  return platform::EntryId(size, fill);
}

// The cache takes ids of one size only: an id of another size would be cut or read past its end.
TEST(AccountPageIdsTest, CopyIdsTakesOnlyIdsOfTheGivenSizeWhileTheyFit) {
  // The id calls below have to work on a page that was given none of its three constructor
  // arguments.
  auto page = platform::MakeRef<CAccountPageData>(nullptr, nullptr, nullptr);
  // The odd sizes stand between the ids of 16 bytes, so copying must step over a mismatch and go
  // on: size 16 gives 1, 3 and 5.
  for (const platform::EntryId& id : {Id(16, 1), Id(8, 2), Id(16, 3), Id(24, 4), Id(16, 5)}) {
    page->AddMessageId(id);
  }
  struct Case {
    std::uint32_t capacity;
    std::uint32_t size;
    std::vector<platform::BYTE> firsts;  // the first byte of each id copied
  };
  // A capacity of 40 holds two ids of 16 bytes, as a third would need 48. With 15 not even one
  // fits, and no id has size 4; both still succeed, with zero bytes.
  const Case cases[] = {
      {4096, 16, {1, 3, 5}}, {40, 16, {1, 3}}, {4096, 8, {2}}, {4096, 24, {4}}, {15, 16, {}}, {4096, 4, {}},
  };
  for (const Case& c : cases) {
    // One number names the case: capacity 40 and size 16 trace as 4016.
    SCOPED_TRACE(c.capacity * 100 + c.size);
    std::array<platform::BYTE, 4096> buffer{};
    // Starts at 1, so a call that leaves it untouched fails the cases that expect zero bytes.
    std::uint32_t bytes = 1;
    ASSERT_EQ(page->CopyIds(c.capacity, c.size, buffer.data(), &bytes), S_OK);
    ASSERT_EQ(bytes, c.firsts.size() * c.size);
    for (std::size_t i = 0; i < c.firsts.size(); ++i) {
      EXPECT_EQ(buffer[i * c.size], c.firsts[i]);
      // With the line before, this shows that ids lie whole and without gaps: for size 16 the
      // second id is checked at bytes 16 and 31.
      EXPECT_EQ(buffer[(i + 1) * c.size - 1], c.firsts[i]);
    }
  }
  std::uint32_t size = 0;
  EXPECT_EQ(page->GetFirstIdSize(&size), S_OK);
  EXPECT_EQ(size, 16u);
  // The capacity would do for one id here, so the null buffer alone is what gets refused.
  EXPECT_EQ(page->CopyIds(16, 16, nullptr, &size), platform::E_INVALIDARG);
  EXPECT_TRUE(page->RemoveMessageId(Id(16, 1)));
  EXPECT_FALSE(page->HoldsMessage(Id(16, 1)));
  // The count covers ids of every size: five were added and one removed.
  EXPECT_EQ(page->GetMessageCount(), 4u);
}

class AccountPageTest : public testing::NotificationPagesTest {
 protected:
  // The id may be left null when the caller has no use for it. A failed assertion leaves only this
  // helper, not the test that called it.
  void Deliver(std::u16string_view subject, platform::EntryId* id = nullptr) {
    platform::Delivery delivery;
    delivery.sender_name = u"Desk";
    delivery.sender_address = u"Desk <555123>";
    delivery.subject = subject;
    platform::EntryId ignored;
    ASSERT_EQ(platform::DeliverMessage(delivery, id ? id : &ignored), S_OK);
    Pump();
  }

  // Returns the first text page, or null. The pointer is borrowed: page_ holds the reference and
  // keeps that page alive until a later call finds a text page and replaces it.
  CAccountPageData* TextPage() {
    for (int i = 0; i < PageCount(); ++i) {
      platform::RefPtr<CPage> page = PageAt(i);
      CAccountPageData* account = AsAccountPage(page.Get());
      if (account && account->ItemType() == NotificationItemType::ITEM_SMS) {
        page_ = page;
        return account;
      }
    }
    return nullptr;
  }

  platform::RefPtr<CPage> page_;
};

// Talk calls the text's sender by the number inside the brackets; the account's pages are reset only
// once the call went out or the user cancelled it.
TEST_F(AccountPageTest, TalkCallsTheSenderAndResetsTheAccountOnlyWhenTheCallWentOut) {
  // One outcome of the call, the code that Talk returns for it, and whether the account is
  // emptied. A cancelled call counts as success.
  struct Case {
    platform::LONG result;
    platform::HRESULT expected;
    bool cleared;
  };
  const Case cases[] = {
      {platform::kCallFailed, platform::E_FAIL, false},
      {static_cast<platform::LONG>(platform::ERROR_ACCESS_DENIED),
       platform::HRESULT_FROM_WIN32(platform::ERROR_ACCESS_DENIED), false},
      {platform::kCallCancelled, S_OK, true},
      {platform::kCallPlaced, S_OK, true},
  };
  // The model is started once for all cases, so each case must leave the account empty for the
  // next.
  StartModel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Deliver(u"Hi");
    CAccountPageData* text = TextPage();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetMessageCount(), 1u);
    EXPECT_EQ(text->SenderAddress(), u"555123");
    platform::SetMakeCallResult(c.result);
    // Drops what was recorded earlier, so the requests taken below belong to this Talk alone.
    TakeRequests();
    EXPECT_EQ(text->DoAction(PageAction::kTalk), c.expected);
    Pump();
    const std::vector<platform::PhoneRequest> requests = TakeRequests();
    ASSERT_FALSE(requests.empty());
    // This request goes out first whatever becomes of the call.
    EXPECT_EQ(requests[0], (platform::PhoneRequest{u"shell-mode", u"1"}));
    CAccountPageData* after = TextPage();
    ASSERT_NE(after, nullptr);
    if (c.cleared) {
      // A cancelled call leaves no make-call request, so only the placed one brings a second
      // entry.
      ASSERT_EQ(requests.size(), c.result == platform::kCallPlaced ? 2u : 1u);
      if (c.result == platform::kCallPlaced) {
        EXPECT_EQ(requests[1], (platform::PhoneRequest{u"make-call", u"555123;0x20"}));
      }
      EXPECT_EQ(after->GetMessageCount(), 0u);
      EXPECT_EQ(after->GetText1(), String(kTextLineEmpty));
    } else {
      EXPECT_EQ(requests.size(), 1u);
      // TextPage held the old page until it had found this one, so equal addresses do mean the
      // same page.
      EXPECT_EQ(after, text) << "the page stays for another try";
      EXPECT_EQ(after->GetMessageCount(), 1u);
      // Empties the account through a call that succeeds; otherwise the next case would start with
      // two texts, not one.
      platform::SetMakeCallResult(platform::kCallPlaced);
      ASSERT_EQ(after->DoAction(PageAction::kTalk), S_OK);
      Pump();
    }
  }
}

// A collapsed page keeps its count as text too; reading one of its three texts rewrites it.
TEST_F(AccountPageTest, ReadingOneOfThreeCollapsedTextsRewritesTheCount) {
  SetDword(platform::HKEY_LOCAL_MACHINE, kNotificationSettingsKey, kPageCollapseThresholdValue, 3);
  StartModel();
  platform::EntryId first;
  Deliver(u"one", &first);
  Deliver(u"two");
  Deliver(u"three");
  CAccountPageData* text = TextPage();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->GetMessageCount(), 3u);
  EXPECT_EQ(text->GetString(PropertyId::kCountText), u"3");
  ASSERT_EQ(platform::MarkMessageRead(first), S_OK);
  Pump();
  // The page is looked up again, as the earlier pointer need not be the page shown after a change.
  text = TextPage();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetMessageCount(), 2u);
  EXPECT_EQ(text->GetString(PropertyId::kCountText), u"2");
}

TEST_F(AccountPageTest, TalkNeedsATextWithASender) {
  auto mail = platform::MakeRef<CAccountPageData>(nullptr, nullptr, nullptr);
  StartModel();
  Deliver(u"Hi");
  CAccountPageData* text = TextPage();
  ASSERT_NE(text, nullptr);
  // It is still a text page with one message; the missing address alone makes Talk unavailable.
  text->SetSenderAddress(u"");
  EXPECT_EQ(text->DoAction(PageAction::kTalk), platform::E_NOTIMPL);
  EXPECT_EQ(mail->DoAction(PageAction::kTalk), platform::E_NOTIMPL);
  // Not even the shell-mode request went out, so the refusal comes before anything is asked of the
  // phone.
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
}  // namespace home
