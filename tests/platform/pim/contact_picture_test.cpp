/*
 * Checks how a contact's picture travels from a file on the device to a bitmap. A contact is added
 * with a path, looked up by its object id, asked for its picture as a stream, and the stream is
 * decoded to fit a box. Other cases hand the decoder streams made in memory.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/com.h"
#include "platform/base/geometry.h"
#include "platform/base/memory_stream.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"
#include "platform/pim/control.h"
#include "platform/pim/pim.h"
#include "tests/platform/files/device_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace platform {
namespace {

constexpr UINT kBoxWidth = 216;
constexpr UINT kBoxHeight = 288;

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP description{};
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
  // function that gives one back.
  EXPECT_NE(GetObject(bitmap, &description), 0);
  return {description.bmWidth, description.bmHeight};
}

class ContactPicture : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    ClosePimStore();
    ASSERT_TRUE(Succeeded(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IPOutlookApp2::kIid, app_.PutVoid()),
              S_OK);
  }
  void TearDown() override {
    // The interface must be released while COM is still up; left to the member's destructor it
    // would go after CoUninitialize.
    app_ = nullptr;
    CoUninitialize();
    ClosePimStore();
    DeviceFixture::TearDown();
  }

  RefPtr<IPOutlookApp2> app_;
};

TEST_F(ContactPicture, DecodesTheContactsPictureFileToFitTheBox) {
  const std::vector<BYTE> wide = EncodePicture("png", 432, 144, false);
  Put(data_, "Desk.png", std::string(wide.begin(), wide.end()));
  CEOID oid = 0;
  ASSERT_EQ(AddContact({0, u"Desk", u"555123", u"\\Desk.png"}, &oid), S_OK);
  RefPtr<IItem> contact;
  ASSERT_EQ(app_->GetItemFromOid(oid, contact.Put()), S_OK);
  RefPtr<IStream> stream;
  // Without the read flag the stream is refused, even though the picture exists.
  EXPECT_EQ(contact->OpenProperty(kContactPicture, 0, stream.Put()), E_ACCESSDENIED);
  ASSERT_EQ(contact->OpenProperty(kContactPicture, kPimPropertyRead, stream.Put()), S_OK);
  HBITMAP bitmap;
  ASSERT_EQ(DecodeContactPicture(stream.Get(), kBoxWidth, kBoxHeight, &bitmap), S_OK);
  const SIZE fitted = BitmapSize(bitmap);
  // The width needs the factor 216 / 432 = 0.5 and the height would allow 2; the smaller one
  // applies to both sides, giving 216 by 72.
  EXPECT_EQ(fitted.cx, 216);
  EXPECT_EQ(fitted.cy, 72);
  DeleteObject(bitmap);
}

TEST_F(ContactPicture, SmallPicturesKeepTheirSizeAndOthersAreRefused) {
  const std::vector<BYTE> small = EncodePicture("png", 20, 30, true);
  HBITMAP bitmap;
  ASSERT_EQ(DecodeContactPicture(CreateMemoryStream(small).Get(), kBoxWidth, kBoxHeight, &bitmap), S_OK);
  const SIZE kept = BitmapSize(bitmap);
  EXPECT_EQ(kept.cx, 20);
  EXPECT_EQ(kept.cy, 30);
  DeleteObject(bitmap);

  EXPECT_TRUE(Failed(DecodeContactPicture(CreateMemoryStream({1, 2, 3}).Get(), kBoxWidth, kBoxHeight, &bitmap)));
  // The variable still held the handle deleted above, so this shows that a failed decode clears
  // it.
  EXPECT_FALSE(bitmap);
  EXPECT_EQ(DecodeContactPicture(CreateMemoryStream(small).Get(), 0, kBoxHeight, &bitmap), E_INVALIDARG);
  CEOID oid = 0;
  // A path to a file that does not exist is accepted here; the failure comes when the picture is
  // opened.
  ASSERT_EQ(AddContact({0, u"Gone", u"555", u"\\Missing.png"}, &oid), S_OK);
  RefPtr<IItem> contact;
  ASSERT_EQ(app_->GetItemFromOid(oid, contact.Put()), S_OK);
  RefPtr<IStream> stream;
  EXPECT_TRUE(Failed(contact->OpenProperty(kContactPicture, kPimPropertyRead, stream.Put())));
}

}  // namespace
}  // namespace platform
