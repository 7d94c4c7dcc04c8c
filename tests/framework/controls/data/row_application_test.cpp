/*
 * Checks how the cells of one data row reach the controls named after its columns. SetUp loads a
 * small form and a table with one row; a test then changes cells, applies the row to the whole
 * tree or to one control, and reads the controls back. Texts take strings and dates, images take
 * paths, image objects and bitmap handles, and an active icon takes booleans and state names.
 * Several cases pass a value the control does not take and expect its earlier state to remain.
 */
#include "framework/controls/data/row_application.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/widgets/active_icon.h"
#include "framework/core/host/image.h"
#include "framework/core/host/text.h"
#include "platform/base/variant_time.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/lattice/lattice.h"
#include "tests/framework/controls/data/table_data_set.h"
#include "tests/framework/core/host/host_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace framework::testing {
namespace {

// The IDs double as column names. Each text starts as "template", which tells an untouched control
// from a written one, and Line1 sits one layer deeper to show that nested controls are reached.
constexpr char kRowLayout[] =
    "<Form><Layer ID=\"Row\" Width=\"240\" Height=\"40\">"
    "<Text ID=\"Title\" Text=\"template\" Width=\"200\" Height=\"20\"/>"
    "<Text ID=\"Count\" Text=\"template\" Width=\"200\" Height=\"20\"/>"
    "<Text ID=\"When\" Text=\"template\" Width=\"200\" Height=\"20\"/>"
    "<Layer ID=\"Inner\"><Text ID=\"Line1\" Text=\"template\" Width=\"200\" Height=\"20\"/></Layer>"
    "<Image ID=\"Picture\" Width=\"20\" Height=\"20\"/>"
    "</Layer></Form>";

class RowApplicationTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A result of 0 or more is any success code, not just S_OK.
    ASSERT_GE(LoadForm("row.cpr", kRowLayout), 0);
    row_ = form_->FindDescendant(u"Row");
    picture_ = static_cast<CImage*>(form_->FindChild(u"Row.Picture", u"CImage"));
    ASSERT_NE(row_, nullptr);
    ASSERT_NE(picture_, nullptr);
    data_ = platform::MakeRef<TableDataSet>();
    // Only "UniqueID" and "Title" exist in row 0 until a test sets more columns.
    data_->AddRow(7, u"Ann");
  }

  std::u16string Text(std::u16string_view path) const { return TextOf(form_->FindDescendant(path)); }

  ImageSourceKind PictureSource() const {
    const ImageSource* source = nullptr;
    EXPECT_EQ(picture_->GetSource(&source), platform::S_OK);
    return source->kind;
  }

  // Both are plain pointers into the tree of `form_` and hold no reference, so they are valid only
  // while that form is loaded.
  CControl* row_ = nullptr;
  CImage* picture_ = nullptr;
  platform::RefPtr<TableDataSet> data_;
};

TEST_F(RowApplicationTest, EveryNamedControlOfTheTreeTakesItsColumn) {
  // The weekday field stays 0, yet "Tuesday" is expected below: a DATE stores only a count of
  // days, so the weekday is worked out from the date itself.
  platform::SYSTEMTIME day{};
  day.wYear = 2024;
  day.wMonth = 3;
  day.wDay = 5;
  platform::DATE date = 0;
  ASSERT_TRUE(platform::SystemTimeToVariantTime(day, &date));
  data_->SetCell(0, u"When", platform::Variant::FromDate(date));
  // Count is a text control, and an integer cell does not change it, so it still reads "template"
  // afterwards.
  data_->SetCell(0, u"Count", platform::Variant::FromInt(5));
  data_->SetCell(0, u"Line1", platform::Variant::FromBstr(platform::Bstr::Copy(u"deep")));

  EXPECT_EQ(ApplyRowToControlTree(row_, data_.Get(), 0), platform::S_OK);
  EXPECT_EQ(Text(u"Row.Title"), u"Ann");
  EXPECT_EQ(Text(u"Row.When"), u"Tuesday, March 05, 2024");
  EXPECT_EQ(Text(u"Row.Count"), u"template");
  EXPECT_EQ(Text(u"Row.Inner.Line1"), u"deep");
  // A row that cannot be read leaves everything as it was.
  data_->SetTitle(0, u"Bea");
  // Only row 0 exists, so reads of row 3 fail with E_INVALIDARG while the call as a whole still
  // returns S_OK. "Ann" remaining instead of "Bea" shows that nothing was written.
  EXPECT_EQ(ApplyRowToControlTree(row_, data_.Get(), 3), platform::S_OK);
  EXPECT_EQ(Text(u"Row.Title"), u"Ann");
  EXPECT_EQ(ApplyRowToControlTree(nullptr, data_.Get(), 0), platform::E_INVALIDARG);
  EXPECT_EQ(ApplyRowToControlTree(row_, nullptr, 0), platform::E_INVALIDARG);
}

// Wraps a handle's id as VT_UINT. Such a variant owns nothing, so it needs no clearing and the
// handle must be deleted separately.
platform::VARIANT HandleValue(std::uint32_t id) {
  platform::VARIANT value;
  value.vt = platform::VT_UINT;
  value.uintVal = id;
  return value;
}

TEST_F(RowApplicationTest, AnImageTakesPathsObjectsAndBitmapsButNoOtherHandle) {
  // The picture is 6 by 7, unlike the 20 by 20 box, so the size reported later shows which of the
  // two decided the decoding.
  const std::vector<platform::BYTE> png = platform::EncodePicture("png", 6, 7, false);
  Put(system_, "windows/pic.png", std::string(png.begin(), png.end()));
  const platform::HBITMAP bitmap = platform::CreateBitmap(2, 3, 1, 32, nullptr);
  // The two bitmaps differ in size, so 2 by 3 or 4 by 5 tells which one the image shows.
  const platform::HBITMAP object_bitmap = platform::CreateBitmap(4, 5, 1, 32, nullptr);
  platform::RefPtr<platform::ILatticeImage> object;
  ASSERT_EQ(platform::LatticeCreateImageFromBitmap(object_bitmap, object.Put()), platform::S_OK);
  // These variants own the string and the image object. The cases below hold plain VARIANT copies
  // that own nothing, so these must outlive the loop.
  const platform::Variant path = platform::Variant::FromBstr(platform::Bstr::Copy(u"\\windows\\pic.png"));
  const platform::Variant image_object = platform::Variant::FromUnknown(object.Get());
  const platform::Variant flag = platform::Variant::FromBool(true);
  struct Case {
    const char* what;
    platform::VARIANT value;
    ImageSourceKind source;
    platform::SIZE size;
  };
  // Applied in turn to one image: a value it does not take leaves the one before.
  const Case cases[] = {
      {"a font handle",
       HandleValue(platform::GetStockObject(platform::SYSTEM_FONT).Id()),
       ImageSourceKind::kNone,
       {0, 0}},
      {"a bitmap handle", HandleValue(bitmap.Id()), ImageSourceKind::kBitmap, {2, 3}},
      {"a boolean", flag.Get(), ImageSourceKind::kBitmap, {2, 3}},
      {"a file path, decoded at the box", path.Get(), ImageSourceKind::kFile, {20, 20}},
      {"an image object", image_object.Get(), ImageSourceKind::kFile, {4, 5}},
  };
  // The order matters. The font handle comes while the image has no source, so kNone and 0 by 0
  // remain; the boolean follows the bitmap, so 2 by 3 remains. The image object also reports
  // kFile, and only its size of 4 by 5 sets it apart from the path before it.
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    ApplyValueToImage(picture_, entry.value);
    EXPECT_EQ(PictureSource(), entry.source);
    platform::SIZE size{0, 0};
    picture_->GetImageSize(&size);
    EXPECT_EQ(size, entry.size);
  }
  platform::DeleteObject(bitmap);
  platform::DeleteObject(object_bitmap);
}

TEST_F(RowApplicationTest, AnIntegerOrMissingCellLeavesATextAlone) {
  // Replaces the string "Ann" in the same column, so the control finds a cell but of a type it
  // does not take.
  data_->SetCell(0, u"Title", platform::Variant::FromInt(3));
  ApplyRowToControl(form_->FindDescendant(u"Row.Title"), data_.Get(), 0);
  EXPECT_EQ(Text(u"Row.Title"), u"template");
}

TEST_F(RowApplicationTest, AnActiveIconTakesABooleanOrAStateName) {
  auto badge = platform::MakeRef<CActiveIcon>();
  ASSERT_EQ(badge->CreateElement(), platform::S_OK);
  // The name has to equal the column set in the loop, since that is how the row finds this
  // control.
  ASSERT_EQ(badge->SetName(u"Badge"), platform::S_OK);
  ASSERT_EQ(row_->AddChild(badge.Get(), ParentGeometry::kKeep), platform::S_OK);
  struct Case {
    const char* what;
    platform::Variant value;
    float visibility;
  };
  // Visibility carries over from case to case. The unknown name and the number both start from 0,
  // so they show that neither makes the icon visible. The array is not const because the loop
  // moves each value out.
  Case cases[] = {
      {"false", platform::Variant::FromBool(false), 0.0F},
      {"true", platform::Variant::FromBool(true), 1.0F},
      {"the hiding name", platform::Variant::FromBstr(platform::Bstr::Copy(u"Invisible")), 0.0F},
      {"an unknown name", platform::Variant::FromBstr(platform::Bstr::Copy(u"Gone")), 0.0F},
      {"a number", platform::Variant::FromInt(1), 0.0F},
      {"the showing name", platform::Variant::FromBstr(platform::Bstr::Copy(u"Visible")), 1.0F},
  };
  for (Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    data_->SetCell(0, u"Badge", std::move(entry.value));
    // Applies the whole row, so the title is written again each time; only the icon is checked.
    EXPECT_EQ(ApplyRowToControlTree(row_, data_.Get(), 0), platform::S_OK);
    EXPECT_EQ(badge->GetVisibility(), entry.visibility);
  }
}

}  // namespace
}  // namespace framework::testing
