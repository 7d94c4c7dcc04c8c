/*
 * Turns a CPivot's ring of headers with the arrow keys and checks the order, positions, pixels and
 * events that result. Load finds the pivot and subscribes two recorders, one for headers that
 * receive a data item and one for selections. A key starts a slide, and Run moves the clock past
 * its end before the resting positions are read. One spare header, the cache item, waits hidden
 * outside the ring and changes places with the header that leaves.
 */
#include "framework/controls/widgets/pivot.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/base/event_result.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/virtual_keys.h"
#include "tests/framework/controls/widgets/input_fixture.h"

namespace framework::testing {
namespace {

constexpr platform::DWORD kSlideEnd = 600;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr int kHeaderWidth = 60;

// Places the header by its number: number 3 is named "Item 3" and starts at 2 * 60 = 120.
std::string Header(int number, std::string_view colour) {
  return "<Layer ID=\"Item " + std::to_string(number) + "\" Left=\"" + std::to_string((number - 1) * kHeaderWidth) +
         "\" Width=\"60\" Height=\"40\" Color=\"" + std::string(colour) + "\" Opacity=\"1\"/>";
}

// A pivot across the top of the window: the given headers, then two arrows and "Selected".
std::string PivotLayout(std::string_view headers) {
  return "<Pivot ID=\"Strip\" Width=\"240\" Height=\"40\">" + std::string(headers) +
         "<Layer ID=\"LeftArrow\" Top=\"15\" Width=\"10\" Height=\"10\" Color=\"FFFFFF\" Opacity=\"1\"/>"
         "<Layer ID=\"RightArrow\" Top=\"15\" Width=\"10\" Height=\"10\" Color=\"FFFFFF\" Opacity=\"1\"/>"
         "<Layer ID=\"Selected\" Width=\"1\" Height=\"1\"/></Pivot>";
}

std::string ThreeHeaders() {
  return Header(1, "FF0000") + Header(2, "00FF00") + Header(3, "0000FF");
}

struct Realised {
  bool realised;
  int data_index;
  std::u16string header;
};

struct Selection {
  std::u16string header;
  PivotDirection direction;
};

class PivotTest : public InputTest {
 protected:
  // The recorders are added after loading, so events raised during the load are not in the lists.
  void Load(std::string_view headers) {
    ASSERT_GE(LoadInputs(PivotLayout(headers)), 0);
    pivot_ = static_cast<CPivot*>(form_->FindChild(u"Strip", u"CPivot"));
    ASSERT_NE(pivot_, nullptr);
    pivot_->HeaderRealized().Add(MakeDelegate(this, &PivotTest::OnHeaderRealized));
    pivot_->SelectionChanged().Add(MakeDelegate(this, &PivotTest::OnSelectionChanged));
  }

  // Stores a copy of the name, so that a record stays valid whatever later happens to the header.
  platform::HRESULT OnHeaderRealized(bool realised, int data_index, CControl* header) {
    realised_.push_back(Realised{realised, data_index, std::u16string(header->GetName())});
    return EVENT_RESULT_DEFAULT;
  }

  platform::HRESULT OnSelectionChanged(CControl* header, PivotDirection direction) {
    selections_.push_back(Selection{std::u16string(header->GetName()), direction});
    return EVENT_RESULT_DEFAULT;
  }

  // The header names in ring order.
  std::vector<std::u16string> Ring() const {
    std::vector<std::u16string> names;
    names.reserve(pivot_->GetHeaderCount());
    for (std::size_t position = 0; position < pivot_->GetHeaderCount(); ++position) {
      names.emplace_back(pivot_->GetHeader(position)->GetName());
    }
    return names;
  }

  // Gives the left edges in ring order, so a turn shows as a change of names while the resting
  // positions stay the same.
  std::vector<int> RingX() const {
    std::vector<int> xs;
    xs.reserve(pivot_->GetHeaderCount());
    for (std::size_t position = 0; position < pivot_->GetHeaderCount(); ++position) {
      xs.push_back(pivot_->GetHeader(position)->GetX());
    }
    return xs;
  }

  CPivot* pivot_ = nullptr;
  std::vector<Realised> realised_;
  std::vector<Selection> selections_;
};

TEST_F(PivotTest, LoadingCollectsNumberedHeadersInOrderAndNeedsTheFirst) {
  // Collecting waits for the next number in turn. After 1 it wants 2, so it passes over 3, takes 2
  // and does not go back.
  Load(Header(1, "FF0000") + Header(3, "0000FF") + Header(2, "00FF00"));
  // Number 3 came too early.
  EXPECT_EQ(Ring(), (std::vector<std::u16string>{u"Item 1", u"Item 2"}));
  EXPECT_EQ(pivot_->GetOpacity(), 0.0F);
  // The layout has no such element: the pivot makes the spare header itself and keeps it hidden.
  ASSERT_NE(pivot_->GetCacheItem(), nullptr);
  EXPECT_EQ(std::u16string_view(pivot_->GetCacheItem()->GetName()), u"CacheItem");
  EXPECT_EQ(pivot_->GetCacheItem()->GetVisibility(), 0.0F);

  // Loading the form still succeeds; only the pivot is left out of it.
  ASSERT_GE(LoadInputs(PivotLayout(Header(2, "00FF00"))), 0);
  EXPECT_EQ(form_->FindChild(u"Strip", u"CPivot"), nullptr) << "no pivot without Item 1";
}

TEST_F(PivotTest, AStepNeedsNavigationTwoHeadersAndData) {
  struct Case {
    const char* name;
    std::string headers;
    bool navigation;
    int data_count;
  };
  // Each case lacks just one condition: navigation is off, there is a single header, or there are
  // no data items.
  const Case cases[] = {
      {"as loaded", ThreeHeaders(), false, 5},
      {"one header", Header(1, "FF0000"), true, 5},
      {"no data", ThreeHeaders(), true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Load(test.headers);
    pivot_->SetNavigationEnabled(test.navigation);
    ASSERT_EQ(pivot_->SetDataCount(test.data_count), platform::S_OK);
    const std::vector<int> before = RingX();
    for (const platform::WPARAM key : {platform::VK_LEFT, platform::VK_RIGHT}) {
      // The key is reported as swallowed even though no step follows, so the return value does not
      // tell whether the ring moved.
      EXPECT_EQ(pivot_->OnMessage(platform::WM_KEYDOWN, key, 0), kPivotKeySwallowed);
    }
    Run(kSlideEnd);
    EXPECT_EQ(pivot_->GetDataIndex(), 0);
    EXPECT_EQ(RingX(), before);
    // The list is not cleared between cases, which is fine as long as no case adds to it.
    EXPECT_TRUE(realised_.empty());
  }
}

TEST_F(PivotTest, ArrowKeysTurnTheRingAndTheLeavingHeaderHides) {
  Load(ThreeHeaders());
  pivot_->SetNavigationEnabled(true);
  ASSERT_EQ(pivot_->SetDataCount(5), platform::S_OK);
  // Position 1 is the second place in the ring, at x 60. The selected header and the arrows are
  // taken from this place.
  ASSERT_EQ(pivot_->SetCentrePosition(1), platform::S_OK);
  pivot_->SetArrowsShown(true, true);
  pivot_->SetArrowOffset(60.0F);

  // Left from data item 0 wraps to 4; the cache item comes in from the left with that item.
  Key(platform::WM_KEYDOWN, platform::VK_LEFT);
  EXPECT_EQ(pivot_->GetDataIndex(), 4);
  ASSERT_EQ(realised_.size(), 1U);
  EXPECT_TRUE(realised_[0].realised);
  EXPECT_EQ(realised_[0].data_index, 4);
  EXPECT_EQ(realised_[0].header, u"CacheItem");
  ASSERT_EQ(selections_.size(), 1U);
  // After the turn the ring reads CacheItem, Item 1, Item 2, so position 1 holds Item 1. The event
  // arrives with the key, before the slide has run.
  EXPECT_EQ(selections_[0].header, u"Item 1");
  EXPECT_EQ(selections_[0].direction, PivotDirection::kPrevious);
  // A key while the ring slides does nothing.
  EXPECT_EQ(pivot_->OnMessage(platform::WM_KEYDOWN, platform::VK_LEFT, 0), kPivotKeySwallowed);
  EXPECT_EQ(pivot_->GetDataIndex(), 4);

  Run(kSlideEnd);
  EXPECT_EQ(Ring(), (std::vector<std::u16string>{u"CacheItem", u"Item 1", u"Item 2"}));
  EXPECT_EQ(RingX(), (std::vector<int>{0, 60, 120}));
  // Item 3 left on the right and is now the spare header, hidden at 180, one width past the last
  // place at 120.
  EXPECT_EQ(std::u16string_view(pivot_->GetCacheItem()->GetName()), u"Item 3");
  EXPECT_EQ(pivot_->GetCacheItem()->GetVisibility(), 0.0F);
  EXPECT_EQ(pivot_->GetCacheItem()->GetX(), 180);
  // The arrows stand beside the centre header, 5 pixels off, moved by the offset.
  EXPECT_EQ(pivot_->FindDescendant(u"LeftArrow")->GetX(), 45);
  // The centre header covers x 60 to 119. The left arrow is 10 wide and ends 5 before it, so it
  // starts at 45; the right one starts at 120 + 5 = 125.
  EXPECT_EQ(pivot_->FindDescendant(u"RightArrow")->GetX(), 125);
  // The cache item is a copy of the first header; the header that left is not drawn.
  EXPECT_EQ(PixelAt(30, 10), kRed);
  // The samples are taken at y 10, above the arrows, which begin at 15. The fourth, at x 200,
  // falls where Item 3 is parked and would be blue if it were still drawn.
  EXPECT_EQ(PixelAt(90, 10), kRed);
  EXPECT_EQ(PixelAt(150, 10), kGreen);
  EXPECT_NE(PixelAt(200, 10), kBlue);

  // Right turns back; the entering header shows the item at the right end: (0 + 3 - 1) mod 5.
  Key(platform::WM_KEYDOWN, platform::VK_RIGHT);
  // Going right from the last item, 4, wraps to 0.
  EXPECT_EQ(pivot_->GetDataIndex(), 0);
  ASSERT_EQ(realised_.size(), 2U);
  EXPECT_EQ(realised_[1].data_index, 2);
  EXPECT_EQ(realised_[1].header, u"Item 3");
  ASSERT_EQ(selections_.size(), 2U);
  // The ring is again Item 1, Item 2, Item 3, so the centre place now holds Item 2.
  EXPECT_EQ(selections_[1].header, u"Item 2");
  EXPECT_EQ(selections_[1].direction, PivotDirection::kNext);
  Run(kSlideEnd);
  EXPECT_EQ(Ring(), (std::vector<std::u16string>{u"Item 1", u"Item 2", u"Item 3"}));
  EXPECT_EQ(RingX(), (std::vector<int>{0, 60, 120}));
  // This time the header leaves on the left, so it is parked one width before the first place.
  EXPECT_EQ(pivot_->GetCacheItem()->GetX(), -60);
  EXPECT_EQ(PixelAt(150, 10), kBlue);
}

TEST_F(PivotTest, TheSnapshotWritesTheDecorationsThenTheHeadersInRingOrder) {
  Load(ThreeHeaders());
  pivot_->SetNavigationEnabled(true);
  ASSERT_EQ(pivot_->SetDataCount(5), platform::S_OK);
  Key(platform::WM_KEYDOWN, platform::VK_LEFT);
  Run(kSlideEnd);
  Snapshot();
  EXPECT_EQ(UialString(u"Strip_0", u"Type"), u"CPivot");
  // The hidden spare header is not counted.
  EXPECT_EQ(UialDword(u"Strip_0", u"ItemCount"), 3U);
  EXPECT_EQ(UialString(u"Strip_0\\Item.0", u"ID"), u"CacheItem");
  // The number in the key is the ring position and not the one in the header's name: position 2
  // holds Item 2 only because the ring was turned once.
  EXPECT_EQ(UialString(u"Strip_0\\Item.2", u"ID"), u"Item 2");
  EXPECT_EQ(UialDword(u"Strip_0\\Item.2", u"XPos"), 120U);
  // Children are in front of the ones added before them: "Selected" came last.
  EXPECT_EQ(UialString(u"Strip_0\\Selected_0", u"ID"), u"Selected");
  // The decorations are numbered from front to back. Selected was added last and gets 0, and
  // LeftArrow, added before RightArrow, gets 2.
  EXPECT_EQ(UialString(u"Strip_0\\LeftArrow_2", u"ID"), u"LeftArrow");
}

}  // namespace
}  // namespace framework::testing
