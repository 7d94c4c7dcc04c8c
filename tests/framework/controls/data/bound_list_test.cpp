/*
 * Drives a real list through a keyed binder and checks, by control contents and by pixels, that
 * what is on screen matches the rows of a table data set. Each test row is written into the data
 * set, the binder is attached to the list, and changes are then announced with Raise, which also
 * lets the list settle before anything is read back. One check, ExpectControlsShowTheirRows, is
 * repeated after every change, so a control that still shows an earlier row's label or picture is
 * caught at the step that caused it.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/data/keyed_data_binder.h"
#include "framework/core/host/image.h"
#include "platform/base/variant.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/virtual_keys.h"
#include "tests/framework/controls/data/table_data_set.h"
#include "tests/framework/controls/lists/list_fixture.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace framework::testing {
namespace {

constexpr int kRows = 12;
// A picture from a file is decoded at the size of its box.
constexpr platform::SIZE kPictureBox{20, 20};
// The distance from one row's swatch to the next when pixels are sampled: row 3 is read at y = 20
// + 3 * 40 = 140.
constexpr int kItemHeight = 40;
constexpr int kListHeight = 300;
// Inside each row's coloured swatch.
constexpr int kSwatchX = 230;
// Measured from the top of a row: the swatch starts 10 down and is 20 high, so 20 is its middle,
// as 230 is across (220 plus 10).
constexpr int kSwatchY = 20;
constexpr std::u16string_view kPicturePath = u"\\windows\\pic.png";

// The digits are ASCII, so widening them char by char is enough: 12 gives "row 12".
std::u16string RowLabel(std::int32_t id) {
  const std::string digits = std::to_string(id);
  return u"row " + std::u16string(digits.begin(), digits.end());
}

// A list bound to rows whose "Label" names them and whose even rows carry a "Picture".
class BoundListTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    const std::vector<platform::BYTE> png = platform::EncodePicture("png", 6, 7, false);
    // The path under the system folder has to match kPicturePath, which is what the rows carry.
    Put(system_, "windows/pic.png", std::string(png.begin(), png.end()));
    data_ = platform::MakeRef<TableDataSet>();
  }

  // The data set is taken away while the list still stands, so the binder can let go of both
  // before the base fixture tears down.
  void TearDown() override {
    if (binder_) {
      binder_->SetDataSet(nullptr);
    }
    binder_.Reset();
    ListTest::TearDown();
  }

  // The row's own title stays empty because the template has no element for it. A row without a
  // picture gets no "Picture" cell at all, and reading that cell then fails, which the check below
  // uses to tell the two kinds apart.
  void AddRow(std::int32_t id, bool picture) {
    data_->AddRow(id, u"");
    const int row = data_->GetCount() - 1;
    data_->SetCell(row, u"Label", Text(RowLabel(id)));
    if (picture) {
      data_->SetCell(row, u"Picture", Text(kPicturePath));
    }
  }

  void Bind() {
    ListLayout layout;
    // The IDs of the children are the column names: the image takes the "Picture" cell. The swatch
    // has no cell, so it looks the same in every row and marks where a row is drawn.
    layout.item_children =
        "<Image ID=\"Picture\" Width=\"20\" Height=\"20\"/>"
        "<Layer ID=\"Swatch\" Left=\"220\" Top=\"10\" Width=\"20\" Height=\"20\" Color=\"FF0000\" Opacity=\"1\"/>";
    ASSERT_GE(LoadList(layout, 0), 0);
    binder_ = platform::RefPtr<CDataBinder>::Adopt(new CKeyedDataBinder());
    ASSERT_EQ(binder_->SetTarget(list_), platform::S_OK);
    ASSERT_EQ(binder_->SetDataSet(data_.Get()), platform::S_OK);
    Settle();
  }

  // The data set hands back the handler's result, so a binder that fails to take in the change
  // shows up here. Settling afterwards lets the list finish before contents or pixels are read.
  void Raise(DataChangeKind kind, std::int32_t row) {
    EXPECT_EQ(data_->Raise(kind, row), EVENT_RESULT_DEFAULT);
    Settle();
  }

  // Every item holding a control shows its own row: its label, and a picture only where the row has one.
  void ExpectControlsShowTheirRows() {
    int realised = 0;
    for (int index = 0; index < static_cast<int>(list_->GetItemCount()); ++index) {
      // Only items that have been given a control can be compared; the others are passed over.
      CControl* control = list_->GetItem(index)->GetControl();
      if (!control) {
        continue;
      }
      ++realised;
      SCOPED_TRACE(index);
      platform::Variant label;
      ASSERT_EQ(data_->GetVariant(index, u"Label", label.Put()), platform::S_OK);
      const platform::BSTR text = label.Get().bstrVal;
      EXPECT_EQ(TextOf(control->FindDescendant(u"Label")), std::u16string(text, platform::SysStringLen(text)));
      platform::Variant picture;
      const bool has_picture = platform::Succeeded(data_->GetVariant(index, u"Picture", picture.Put()));
      auto* image = static_cast<CImage*>(control->FindDescendant(u"Picture"));
      ASSERT_NE(image, nullptr);
      platform::SIZE size{0, 0};
      image->GetImageSize(&size);
      // A row without a picture must report a size of 0 by 0. A reused control that kept its
      // former row's picture would report 20 by 20 instead.
      const platform::SIZE wanted = has_picture ? kPictureBox : platform::SIZE{0, 0};
      EXPECT_EQ(size, wanted);
    }
    // Without this the check would pass on a list that had realised nothing.
    EXPECT_GT(realised, 0);
  }

  static platform::Variant Text(std::u16string_view text) {
    return platform::Variant::FromBstr(platform::Bstr::Copy(text));
  }

  platform::RefPtr<TableDataSet> data_;
  platform::RefPtr<CDataBinder> binder_;
};

// Takes one list through insertion, change, scrolling and removal down to nothing, since the
// controls reused at each stage carry the state of the stage before.
TEST_F(BoundListTest, FollowsItsRowsRecyclesCleanlyAndDrawsNothingOnceEmpty) {
  for (int id = 0; id < kRows; ++id) {
    AddRow(id, id % 2 == 0);
  }
  Bind();
  ExpectControlsShowTheirRows();
  // Read at y 310, below the 300 of the list's height, so no row can cover it.
  const std::uint32_t background = PixelAt(120, 310);
  // The last part expects background where swatches were, which means something only if a swatch
  // differs from it now.
  EXPECT_NE(PixelAt(kSwatchX, kSwatchY), background) << "the first row draws nothing to compare against";

  // A row comes in, then one changes.
  AddRow(kRows, false);
  Raise(DataChangeKind::kReset, kNoDataIndex);
  EXPECT_EQ(list_->GetItemCount(), static_cast<std::size_t>(kRows + 1));
  {
    SCOPED_TRACE("after the insertion");
    ExpectControlsShowTheirRows();
  }
  data_->SetCell(1, u"Label", Text(u"changed"));
  Raise(DataChangeKind::kItemChanged, 1);
  EXPECT_EQ(TextOf(list_->GetItem(1)->GetControl()->FindDescendant(u"Label")), u"changed");

  // Walking down and wrapping round hands the controls of rows left behind to rows coming in.
  for (int press = 0; press < kRows; ++press) {
    Key(platform::WM_KEYDOWN, platform::VK_DOWN);
    Key(platform::WM_KEYUP, platform::VK_DOWN);
    Settle();
    SCOPED_TRACE(press);
    ExpectControlsShowTheirRows();
  }
  // Removing from the end keeps the remaining indices valid, and the number of rows left equals
  // the index just removed.
  for (int row = data_->GetCount() - 1; row >= 0; --row) {
    data_->RemoveRow(row);
    Raise(DataChangeKind::kReset, kNoDataIndex);
    EXPECT_EQ(list_->GetItemCount(), static_cast<std::size_t>(row));
    // With no rows left nothing is realised, and the check insists on at least one control.
    if (row > 0) {
      ExpectControlsShowTheirRows();
    }
  }

  EXPECT_FLOAT_EQ(list_->FindDescendant(u"No Items")->GetVisibility(), 1.0F);
  for (int row = 0; row * kItemHeight < kListHeight; ++row) {
    EXPECT_EQ(PixelAt(kSwatchX, kSwatchY + (row * kItemHeight)), background) << row;
  }
  // A key press on the empty list must not move the focus to an item: the index stays at -1.
  Key(platform::WM_KEYDOWN, platform::VK_DOWN);
  Settle();
  EXPECT_EQ(list_->GetFocusIndex(), -1);
}

}  // namespace
}  // namespace framework::testing
