/*
 * Sets values on a CProgressBar and measures how they are drawn: the length of the foreground and
 * the place of the head at its end. The bar is 200 pixels long, so expected lengths follow from
 * the share of the range times 200. Values are also read back, which shows the rounding to whole
 * pixels. Other tests run or stop animations on the fixture's clock, break the layout, and check
 * that a clone shares no parts with its source.
 */
#include "framework/controls/widgets/progress_bar.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/base/event_result.h"
#include "platform/lattice/lattice.h"
#include "tests/framework/controls/widgets/input_fixture.h"

namespace framework::testing {
namespace {

// Longer than the half second of the animations that run to their end, so one Run of this length
// finishes them.
constexpr platform::DWORD kAnimationEnd = 700;
constexpr std::uint32_t kForegroundColour = 0x00FF00;
constexpr std::uint32_t kBackgroundColour = 0x404040;
constexpr std::uint32_t kHeadColour = 0xFF0000;
constexpr int kBarLeft = 20;
constexpr int kBarTop = 100;

// The defaults describe a bar that loads. A test changes just the piece it is about.
struct BarParts {
  std::string attributes = "Style=\"Crop\"";
  std::string foreground_size = "Width=\"200\" Height=\"10\"";
  std::string head_position = "Left=\"0\"";
  bool background = true;
};

// A bar 200 x 10 at (20, 100), its parts 200 pixels long from the bar's left edge.
std::string BarLayout(const BarParts& parts) {
  return "<ProgressBar ID=\"Bar\" Left=\"20\" Top=\"100\" Width=\"200\" Height=\"10\" " + parts.attributes + ">" +
         (parts.background ? "<Layer ID=\"Background\" Width=\"200\" Height=\"10\" Color=\"404040\" Opacity=\"1\"/>"
                           : "") +
         "<Layer ID=\"Foreground\" " + parts.foreground_size + " Color=\"00FF00\" Opacity=\"1\"/>" +
         "<Layer ID=\"Head\" " + parts.head_position +
         " Width=\"4\" Height=\"10\" Color=\"FF0000\" Opacity=\"1\"/></ProgressBar>";
}

class ProgressBarTest : public InputTest {
 protected:
  void Load(const BarParts& parts = BarParts()) {
    ASSERT_GE(LoadInputs(BarLayout(parts)), 0);
    bar_ = static_cast<CProgressBar*>(form_->FindChild(u"Bar", u"CProgressBar"));
    ASSERT_NE(bar_, nullptr);
    bar_->ValueAnimationDone().Add(MakeDelegate(this, &ProgressBarTest::OnDone));
  }

  // Counts finished animations only; setting a value at once or stopping an animation must not add
  // to it.
  platform::HRESULT OnDone(CProgressBar* sender) {
    EXPECT_EQ(sender, bar_);
    ++done_;
    return EVENT_RESULT_DEFAULT;
  }

  CControl* Part(std::u16string_view name) const { return bar_->FindDescendant(name); }

  std::int32_t Value() const {
    std::int32_t value = -1;
    EXPECT_EQ(bar_->GetValue(&value), platform::S_OK);
    return value;
  }

  CProgressBar* bar_ = nullptr;
  int done_ = 0;
};

TEST_F(ProgressBarTest, AValueIsDrawnAsTheForegroundsLengthWithTheHeadAtItsEnd) {
  Load();
  std::int32_t min = -1;
  std::int32_t max = -1;
  // Without a call to SetRange the range comes from the background's length, one unit for each of
  // its 200 pixels.
  ASSERT_EQ(bar_->GetRange(&min, &max), platform::S_OK);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 200);
  EXPECT_EQ(Value(), 0);
  // At the minimum the foreground is hidden, so its width says nothing about the value then.
  EXPECT_EQ(Part(u"Foreground")->GetVisibility(), 0.0F);
  EXPECT_NE(Part(u"Foreground")->GetFlags() & platform::kLatticeCropContent, 0U);
  EXPECT_EQ(bar_->GetOpacity(), 0.0F);

  ASSERT_EQ(bar_->SetRange(0, 100), platform::S_OK);
  ASSERT_EQ(bar_->SetValue(50), platform::S_OK);
  // 50 of 100 units is half of 200 pixels. The head starts where the foreground ends.
  EXPECT_EQ(Part(u"Foreground")->GetWidth(), 100);
  EXPECT_EQ(Part(u"Head")->GetX(), 100);
  EXPECT_EQ(PixelAt(kBarLeft + 50, kBarTop + 5), kForegroundColour);
  // The head is 4 wide and covers 100 to 103 from the bar's left edge, so 50 hits the foreground,
  // 101 the head and 150 the bare background.
  EXPECT_EQ(PixelAt(kBarLeft + 101, kBarTop + 5), kHeadColour);
  EXPECT_EQ(PixelAt(kBarLeft + 150, kBarTop + 5), kBackgroundColour);

  Snapshot();
  EXPECT_EQ(UialString(u"Bar_0", u"Type"), u"CProgressBar");
  EXPECT_EQ(UialDword(u"Bar_0", u"Min"), 0U);
  EXPECT_EQ(UialDword(u"Bar_0", u"Max"), 100U);
  EXPECT_EQ(UialDword(u"Bar_0", u"Value"), 50U);

  // The minimum hides the foreground and brings the head home.
  ASSERT_EQ(bar_->SetValue(0), platform::S_OK);
  EXPECT_EQ(Part(u"Foreground")->GetVisibility(), 0.0F);
  EXPECT_EQ(Part(u"Head")->GetX(), 0);
  EXPECT_EQ(PixelAt(kBarLeft + 50, kBarTop + 5), kBackgroundColour);
}

TEST_F(ProgressBarTest, RangesScaleValuesToWholePixels) {
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t min;
    std::int32_t max;
    std::int32_t value;
    platform::HRESULT result;
    int length;
    std::int32_t read_back;
  };
  // Lengths are rounded down: 1 of 6 units is 200 / 6 = 33.3, drawn as 33 pixels. Reading back
  // gives 33 * 6 / 200 = 0.99, so 0. With -10 to 10, the value 0 lies 10 of 20 units in and gives
  // 100 pixels.
  const Case cases[] = {
      {0, 100, 50, platform::S_OK, 100, 50},
      // Not a whole number of pixels a unit: the value reads back one below.
      {0, 6, 1, platform::S_OK, 33, 0},
      {-10, 10, 0, platform::S_OK, 100, 0},
      // The distance from the minimum needs more than 32 bits.
      {kLowest, kHighest, 0, platform::S_OK, 100, 0},
      {kLowest, kHighest, kHighest, platform::S_OK, 200, kHighest},
      {0, 100, 101, platform::E_INVALIDARG, 0, 0},
      {0, 100, -1, platform::E_INVALIDARG, 0, 0},
  };
  Load();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    ASSERT_EQ(bar_->SetRange(test.min, test.max), platform::S_OK);
    // Starts each case from the minimum, so that a refused value has a known state to leave
    // untouched: nothing drawn, and the minimum read back.
    ASSERT_EQ(bar_->SetValue(test.min), platform::S_OK);
    EXPECT_EQ(bar_->SetValue(test.value), test.result);
    // A hidden foreground counts as length 0, whatever width it still has.
    EXPECT_EQ(Part(u"Foreground")->GetVisibility() == 0.0F ? 0 : Part(u"Foreground")->GetWidth(), test.length);
    EXPECT_EQ(Value(), test.result == platform::S_OK ? test.read_back : test.min);
  }
  // The minimum must be below the maximum; equal ends are refused as well.
  EXPECT_EQ(bar_->SetRange(5, 5), platform::E_INVALIDARG);
  EXPECT_EQ(bar_->SetRange(6, 5), platform::E_INVALIDARG);
  EXPECT_EQ(bar_->GetValue(nullptr), platform::E_POINTER);

  // A step is one unit, and the last one stops at the end.
  ASSERT_EQ(bar_->SetRange(0, 9), platform::S_OK);
  ASSERT_EQ(bar_->SetValue(0), platform::S_OK);
  std::vector<int> lengths;
  // One unit is 200 / 9 = 22.2 pixels, so the fifth step gives 111, not 5 * 22 = 110. Steps cannot
  // start from the value read back: 22 pixels read as 0.99, so 0, and the bar would stay at 22.
  // The tenth step finds the bar full and changes nothing.
  for (int step = 0; step < 10; ++step) {
    bar_->Step();
    lengths.push_back(Part(u"Foreground")->GetWidth());
  }
  EXPECT_EQ(lengths, (std::vector<int>{22, 44, 66, 88, 111, 133, 155, 177, 200, 200}));
}

TEST_F(ProgressBarTest, AnimatedValuesEndDrawnAndTheMinimumHidesAfterOnePixel) {
  Load();
  ASSERT_EQ(bar_->SetRange(0, 100), platform::S_OK);
  ASSERT_EQ(bar_->SetValueAnimated(80, 0.5F), platform::S_OK);
  Run(250);
  // Only the bounds are checked, as the test does not fix how the length grows over time. The full
  // length is 80 percent of 200, that is 160.
  const int halfway = Part(u"Foreground")->GetWidth();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 160);
  EXPECT_EQ(done_, 0);
  Run(kAnimationEnd);
  EXPECT_EQ(Part(u"Foreground")->GetWidth(), 160);
  EXPECT_EQ(Part(u"Head")->GetX(), 160);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(Value(), 80);

  ASSERT_EQ(bar_->SetValueAnimated(0, 0.5F), platform::S_OK);
  // Just after the half second the foreground is one pixel long and still visible. It is hidden in
  // a later step, which is why the clock runs on before the next check.
  Run(505);
  EXPECT_EQ(Part(u"Foreground")->GetWidth(), 1);
  Run(kAnimationEnd);
  EXPECT_EQ(Part(u"Foreground")->GetVisibility(), 0.0F);
  EXPECT_EQ(done_, 2);
  EXPECT_EQ(Value(), 0);

  // Stopping freezes what is drawn, and the value is read back from it; a value set at once takes over.
  ASSERT_EQ(bar_->SetValueAnimated(100, 1.0F), platform::S_OK);
  Run(500);
  // Stopped about halfway through a one-second animation, so the value must lie strictly between
  // the ends.
  ASSERT_EQ(bar_->StopAnimation(), platform::S_OK);
  const std::int32_t stopped = Value();
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 100);
  Run(kAnimationEnd);
  // The clock runs past the planned end to show that nothing moves any more and that no completion
  // is reported.
  EXPECT_EQ(Value(), stopped);
  EXPECT_EQ(done_, 2);
  ASSERT_EQ(bar_->SetValue(10), platform::S_OK);
  // 10 of 100 units is 20 pixels, with nothing left over from the stopped animation.
  EXPECT_EQ(Part(u"Foreground")->GetWidth(), 20);
}

TEST_F(ProgressBarTest, UpToDownGrowsTheHeightAndStretchClearsTheCrop) {
  BarParts parts;
  parts.attributes = "Style=\"Stretch\" Orientation=\"UpToDown\"";
  Load(parts);
  std::int32_t min = -1;
  std::int32_t max = -1;
  ASSERT_EQ(bar_->GetRange(&min, &max), platform::S_OK);
  // In this orientation the default range follows the height, so it has 10 units, and the value 6
  // gives 6 pixels.
  EXPECT_EQ(max - min, 10) << "the background's height";
  EXPECT_EQ(Part(u"Foreground")->GetFlags() & platform::kLatticeCropContent, 0U);
  ASSERT_EQ(bar_->SetValue(6), platform::S_OK);
  EXPECT_EQ(Part(u"Foreground")->GetHeight(), 6);
  // Only the measure along the bar changes: the width stays whole, and the head moves down but not
  // sideways.
  EXPECT_EQ(Part(u"Foreground")->GetWidth(), 200);
  EXPECT_EQ(Part(u"Head")->GetY(), 6);
  EXPECT_EQ(Part(u"Head")->GetX(), 0);
}

// Each case breaks one rule of the layout: the head must start at the bar's origin, the foreground
// must be as long as the background, and a background must exist. A broken bar is left out of the
// form while the load itself still succeeds.
TEST_F(ProgressBarTest, PartsOutOfPlaceFailTheSetUp) {
  struct Case {
    const char* name;
    BarParts parts;
  };
  BarParts head_off;
  head_off.head_position = "Left=\"3\"";
  BarParts narrow;
  narrow.foreground_size = "Width=\"190\" Height=\"10\"";
  BarParts no_background;
  no_background.background = false;
  const Case cases[] = {
      {"head at (3, 0)", head_off}, {"foreground narrower", narrow}, {"no background", no_background}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_GE(LoadInputs(BarLayout(test.parts)), 0);
    EXPECT_EQ(form_->FindChild(u"Bar", u"CProgressBar"), nullptr);
  }
}

TEST_F(ProgressBarTest, ACloneOfAnUndrawnBarKeepsToItsOwnParts) {
  Load();
  platform::RefPtr<CControl> copy;
  ASSERT_GE(bar_->Clone(form_.Get(), &copy), 0);
  ASSERT_TRUE(copy->IsKindOf(CProgressBar::kTypeId));
  auto* clone = static_cast<CProgressBar*>(copy.Get());
  // Moves the clone from y 100 to 150, so that it does not cover its source and both can be
  // sampled.
  ASSERT_EQ(clone->SetY(150), platform::S_OK);

  ASSERT_EQ(clone->SetValue(100), platform::S_OK);
  // The clone has the default range of 200 units over 200 pixels, so the value 100 gives 100
  // pixels.
  EXPECT_EQ(clone->FindDescendant(u"Foreground")->GetWidth(), 100);
  EXPECT_EQ(Part(u"Foreground")->GetVisibility(), 0.0F);
  EXPECT_EQ(Value(), 0);
  ASSERT_EQ(bar_->SetValue(50), platform::S_OK);
  std::int32_t cloned = -1;
  ASSERT_EQ(clone->GetValue(&cloned), platform::S_OK);
  EXPECT_EQ(cloned, 100);
  // The sample lies 75 pixels in: inside the clone's 100 but beyond the source's 50. If the bars
  // shared a foreground, the two colours would agree.
  EXPECT_EQ(PixelAt(kBarLeft + 75, 155), kForegroundColour);
  EXPECT_EQ(PixelAt(kBarLeft + 75, kBarTop + 5), kBackgroundColour);

  // The clone outlives its source.
  ASSERT_EQ(form_->RemoveChild(bar_), platform::S_OK);
  bar_ = nullptr;
  // The clone animates after its source is gone, so it must hold its own parts and its own
  // animation.
  ASSERT_EQ(clone->SetValueAnimated(0, 0.1F), platform::S_OK);
  Run(kAnimationEnd);
  ASSERT_EQ(clone->GetValue(&cloned), platform::S_OK);
  EXPECT_EQ(cloned, 0);
}

}  // namespace
}  // namespace framework::testing
