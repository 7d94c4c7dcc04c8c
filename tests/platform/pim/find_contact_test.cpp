/*
 * Searches a store of two contacts by number, name and email through FindMatchingContact. The
 * fixture adds the contacts anew for each test and keeps their object ids, which the tests compare
 * with the id read back from the contact found. Further tests read a found contact's properties
 * and check which arguments are refused.
 */
#include <gtest/gtest.h>

#include "platform/base/com.h"
#include "platform/base/ref_ptr.h"
#include "platform/pim/control.h"
#include "platform/pim/pim.h"

namespace platform::testing {
namespace {

class FindContact : public ::testing::Test {
 protected:
  void SetUp() override {
    ClosePimStore();
    ASSERT_TRUE(Succeeded(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IPOutlookApp2::kIid, app_.PutVoid()),
              S_OK);
    ASSERT_EQ(AddContact({0, u"Desk", u"+1 (555) 123", u""}, &desk_), S_OK);
    ASSERT_EQ(AddContact({0, u"Office", u"555-200", u""}, &office_), S_OK);
  }
  void TearDown() override {
    app_ = nullptr;
    CoUninitialize();
    ClosePimStore();
  }

  RefPtr<IPOutlookApp2> app_;
  CEOID desk_ = 0;
  CEOID office_ = 0;
};

TEST_F(FindContact, MatchesNumbersByTheirDigitsAndNamesWithoutCase) {
  struct Case {
    std::u16string_view text;
    DWORD flags;
    CEOID found;  // 0: none
  };
  // The number +1 (555) 123 is compared as 1555123, and 555-200 equals 555 200 once only digits
  // count. Both numbers contain 555, yet that text alone finds neither. A name searched as a
  // number finds nothing.
  const Case cases[] = {
      {u"1555123", kFindContactByNumber, desk_}, {u"555 200", kFindContactByNumber | kFindContactWhole, office_},
      {u"555", kFindContactByNumber, 0},         {u"office", kFindContactByName | kFindContactWhole, office_},
      {u"Office", kFindContactByNumber, 0},      {u"desk@example.org", kFindContactByEmail, 0},
  };
  for (const Case& item : cases) {
    RefPtr<IItem> contact;
    const HRESULT result = FindMatchingContact(app_.Get(), item.text, item.flags, contact.Put());
    // A search without a match is S_FALSE, which is a success code, so a caller that tests only
    // for failure would go on with a null contact.
    EXPECT_EQ(result, item.found ? S_OK : S_FALSE);
    if (!item.found) {
      EXPECT_FALSE(contact);
      continue;
    }
    RefPtr<IContact> person;
    ASSERT_EQ(contact.As(&person), S_OK);
    long oid = 0;
    ASSERT_EQ(person->get_Oid(&oid), S_OK);
    EXPECT_EQ(oid, static_cast<long>(item.found));
  }
}

TEST_F(FindContact, ReadsTheNameAndTheNumberAndHasNoPictureUnlessGiven) {
  RefPtr<IItem> contact;
  ASSERT_EQ(FindMatchingContact(app_.Get(), u"Desk", kFindContactByName, contact.Put()), S_OK);
  // The values come back in the order of the ids. A property the contact lacks does not fail the
  // call; its entry is merely marked as not found.
  const CEPROPID ids[] = {kContactDisplayName, kContactMobileNumber, kPimFolderNotifications};
  std::vector<CEPROPVAL> values;
  ASSERT_EQ(contact->GetProps(ids, &values), S_OK);
  ASSERT_EQ(values.size(), 3U);
  EXPECT_EQ(values[0].text, u"Desk");
  EXPECT_EQ(values[1].text, u"+1 (555) 123");
  EXPECT_FALSE(values[2].found);
  RefPtr<IStream> picture;
  EXPECT_EQ(contact->OpenProperty(kContactPicture, kPimPropertyRead, picture.Put()), PimNotFound());
}

TEST_F(FindContact, RefusesWhatItCannotSearch) {
  RefPtr<IItem> contact;
  EXPECT_EQ(FindMatchingContact(nullptr, u"Desk", kFindContactByName, contact.Put()), E_INVALIDARG);
  EXPECT_EQ(FindMatchingContact(app_.Get(), u"", kFindContactByName, contact.Put()), E_INVALIDARG);
  // The whole-match flag only refines a search, so without a field to search in it is refused.
  EXPECT_EQ(FindMatchingContact(app_.Get(), u"Desk", kFindContactWhole, contact.Put()), E_INVALIDARG);
  EXPECT_EQ(FindMatchingContact(app_.Get(), u"Desk", kFindContactByName, nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace platform::testing
