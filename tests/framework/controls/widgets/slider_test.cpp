#include "framework/controls/widgets/slider.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/feedback/control.h"
#include "platform/windowing/message_ids.h"
#include "tests/framework/controls/widgets/input_fixture.h"

namespace framework::testing {
namespace {

constexpr std::uint32_t kHeldColour = 0x20A020;
constexpr std::uint32_t kRestColour = 0x2060C0;
constexpr std::uint32_t kTrackColour = 0x303030;
// The slider's place on the canvas; the handle is 40 wide and as high as the slider.
constexpr int kSliderLeft = 20;
constexpr int kSliderTop = 100;
constexpr int kHandleWidth = 40;
constexpr int kRow = kSliderTop + 20;

std::string SliderLayout(const std::string& orientation, int width) {
  const std::string size = "Width=\"" + std::to_string(width) + "\" Height=\"40\"";
  return "<Slider ID=\"Unlock\" Left=\"20\" Top=\"100\" " + size + " " + orientation +
         ">"
         "<Layer ID=\"SlidePath\" " +
         size +
         " Color=\"303030\" Opacity=\"1\">"
         "<Layer ID=\"SlidePathLeft\" Width=\"4\" Height=\"40\"/><Layer ID=\"SlidePathRight\" Width=\"4\" "
         "Height=\"40\"/>"
         "</Layer>"
         "<Layer ID=\"Slide\" Width=\"40\" Height=\"40\" Color=\"E0E0E0\" Opacity=\"1\">"
         "<Layer ID=\"SlideDown\" Width=\"40\" Height=\"40\" Color=\"20A020\" Opacity=\"1\"/>"
         "<Layer ID=\"SlideUp\" Width=\"40\" Height=\"40\" Color=\"2060C0\" Opacity=\"1\"/>"
         "</Layer>"
         "</Slider>";
}

// The handle's x as the element holds it, in 16.16, so that the last fraction of a glide counts.
platform::LatticeValue RawX(CControl* control) {
  platform::LatticeValue value = 0;
  EXPECT_EQ(control->Element()->GetProperty(platform::kLatticeX, &value), platform::S_OK);
  return value;
}

platform::LatticeValue Fixed(int pixels) {
  return static_cast<platform::LatticeValue>(pixels) << 16;
}

class SliderTest : public InputTest {
 protected:
  void LoadSlider(const std::string& orientation, int width) {
    ASSERT_GE(LoadInputs(SliderLayout(orientation, width)), 0);
    slider_ = static_cast<CSlider*>(form_->FindChild(u"Unlock", u"CSlider"));
    ASSERT_NE(slider_, nullptr);
    handle_ = slider_->FindChild(u"Slide", u"CControl");
    ASSERT_NE(handle_, nullptr);
    WatchSlider(slider_);
    platform::TakePressFeedback();
  }

  void WatchSlider(CSlider* slider) {
    Watch(slider->OnSlideRightFinal(), &right_, "right");
    Watch(slider->OnSlideLeftFinal(), &left_, "left");
    Watch(slider->OnPress(), &press_, "press");
  }

  // Presses the handle at handle offset `grip`, moves by `dx` in steps of at most 20 and lifts.
  void Drag(int grip, int dx) {
    const int x = kSliderLeft + handle_->GetX() + grip;
    FingerDown(x, kRow);
    for (int moved = 0; moved != dx;) {
      moved += std::clamp(dx - moved, -20, 20);
      FingerMove(x + moved, kRow);
    }
    FingerUp(x + dx, kRow);
  }

  CSlider* slider_ = nullptr;
  CControl* handle_ = nullptr;
  EventWatch right_;
  EventWatch left_;
  EventWatch press_;
};

TEST_F(SliderTest, DraggedToTheRightEndItStaysThereAndReportsIt) {
  LoadSlider("", 200);
  EXPECT_EQ(slider_->GetOpacity(), 0.0F);
  EXPECT_EQ(PixelAt(kSliderLeft + 20, kRow), kRestColour);
  EXPECT_EQ(PixelAt(kSliderLeft + 180, kRow), kTrackColour);

  const int x = kSliderLeft + (kHandleWidth / 2);
  FingerDown(x, kRow);
  EXPECT_EQ(platform::TakePressFeedback(), std::vector{platform::PressFeedback::kControlPress});
  for (int step = 1; step <= 12; ++step) {
    FingerMove(x + (step * 20), kRow);
  }
  // Pulled past the end, the handle stops at it.
  EXPECT_EQ(handle_->GetX(), 160);
  Snapshot();
  EXPECT_EQ(UialDword(u"Unlock_0", u"fMoving"), 1U);
  Run(300);
  EXPECT_EQ(PixelAt(kSliderLeft + 180, kRow), kHeldColour);
  EXPECT_EQ(PixelAt(kSliderLeft + 20, kRow), 0x000000U) << "the track fades while the handle is held";

  FingerUp(x + 240, kRow);
  Settle();
  EXPECT_EQ(log_, std::vector<std::string>{"right"});
  EXPECT_TRUE(right_.empty_args);
  EXPECT_EQ(handle_->GetX(), 160);
  EXPECT_FALSE(slider_->IsDragging());
  Snapshot();
  EXPECT_EQ(UialDword(u"Unlock_0", u"fMoving"), 0U);
}

TEST_F(SliderTest, AReleaseAwayFromTheEndsGlidesHomeTimedFromWhereItIs) {
  struct Case {
    const char* orientation;
    int width;
    int start;
    int dx;
    std::vector<std::string> log;
    // The return takes x / reference x x factor seconds; 0 when there is none.
    platform::DWORD return_ms;
  };
  const Case cases[] = {
      {"", 200, 0, 0, {"left"}, 0},
      {"Orientation=\"Sideways\"", 200, 0, 100, {}, 312},  // 100 / 160 x 0.5
      {"Orientation=\"Right\"", 200, 160, 0, {"right"}, 0},
      {"Orientation=\"Right\"", 200, 160, -40, {}, 375},       // 120 / 160 x 0.5
      {"Orientation=\"middle\"", 201, 80, 5, {"press"}, 265},  // 85 / 80 x 0.25
      {"Orientation=\"Middle\"", 201, 80, -30, {}, 156},       // 50 / 80 x 0.25
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.orientation << " " << test.dx);
    log_.clear();
    LoadSlider(test.orientation, test.width);
    EXPECT_EQ(slider_->GetStartX(), test.start);
    EXPECT_EQ(handle_->GetX(), test.start);
    Drag(kHandleWidth / 2, test.dx);
    EXPECT_EQ(log_, test.log);
    if (test.return_ms == 0) {
      Settle();
      EXPECT_EQ(handle_->GetX(), test.start + test.dx);
      continue;
    }
    Run(test.return_ms - 10);
    EXPECT_NE(RawX(handle_), Fixed(test.start)) << "still on its way";
    Run(20);
    EXPECT_EQ(RawX(handle_), Fixed(test.start));
    Settle();
    EXPECT_EQ(slider_->FindDescendant(u"Slide.SlideUp")->GetVisibility(), 1.0F);
    EXPECT_EQ(slider_->FindDescendant(u"Slide.SlideDown")->GetVisibility(), 0.0F);
  }
}

TEST_F(SliderTest, TheGripChoosesTheWayAndLeavingTheBandReleases) {
  LoadSlider("Orientation=\"Right\"", 200);
  const auto at = [](int x, int y) {
    return static_cast<platform::LPARAM>(
        platform::MakeLong(static_cast<platform::WORD>(x), static_cast<platform::WORD>(y)));
  };
  // The handle lies at canvas 180..220 x 100..140.
  EXPECT_EQ(slider_->OnMessage(platform::WM_LBUTTONDOWN, 0, at(170, kRow)), 1);
  EXPECT_FALSE(slider_->IsDragging()) << "a press beside the handle";
  EXPECT_EQ(slider_->OnMessage(platform::WM_MOUSEMOVE, 0, at(150, kRow)), 1);

  // Held in its right part, it may only be pulled right; from its middle, either way.
  EXPECT_EQ(slider_->OnMessage(platform::WM_LBUTTONDOWN, 0, at(215, kRow)), 1);
  EXPECT_TRUE(slider_->IsDragging());
  slider_->OnMessage(platform::WM_MOUSEMOVE, 0, at(205, kRow));
  EXPECT_EQ(handle_->GetX(), 160);
  slider_->OnMessage(platform::WM_MOUSEMOVE, 0, at(200, kRow));
  EXPECT_EQ(handle_->GetX(), 155);
  slider_->OnMessage(platform::WM_MOUSEMOVE, 0, at(200, 150));
  EXPECT_TRUE(slider_->IsDragging()) << "10 pixels below the handle";
  EXPECT_TRUE(log_.empty());
  slider_->OnMessage(platform::WM_MOUSEMOVE, 0, at(200, 151));
  EXPECT_FALSE(slider_->IsDragging());
  EXPECT_EQ(log_, std::vector<std::string>{"press"});
  Settle();
  EXPECT_EQ(handle_->GetX(), 160);

  // Every mouse message and gesture stops here while it is visible; at visibility 0 none does.
  EXPECT_EQ(slider_->OnMessage(platform::WM_GESTURE, 0, 0), 1);
  ASSERT_EQ(slider_->SetVisibility(0.0F), platform::S_OK);
  EXPECT_EQ(slider_->OnMessage(platform::WM_LBUTTONDOWN, 0, at(215, kRow)), 0);
  EXPECT_FALSE(slider_->IsDragging());
}

TEST_F(SliderTest, ACloneSlidesOnItsOwn) {
  LoadSlider("Orientation=\"Middle\"", 201);
  platform::RefPtr<CControl> clone_control;
  ASSERT_GE(slider_->Clone(form_.Get(), &clone_control), 0);
  auto* clone = static_cast<CSlider*>(clone_control.Get());
  ASSERT_TRUE(clone->IsKindOf(CSlider::kTypeId));
  EXPECT_EQ(clone->GetStartMode(), SliderStart::kMiddle);
  ASSERT_EQ(slider_->SetVisibility(0.0F), platform::S_OK);
  CControl* source_handle = handle_;
  handle_ = clone->FindChild(u"Slide", u"CControl");
  ASSERT_NE(handle_, source_handle);

  Drag(kHandleWidth / 2, 100);
  Settle();
  EXPECT_EQ(log_, std::vector<std::string>{"right"}) << "the copied subscriptions hear the clone";
  EXPECT_EQ(right_.sender, clone);
  EXPECT_EQ(handle_->GetX(), 161);
  EXPECT_EQ(source_handle->GetX(), 80);
}

}  // namespace
}  // namespace framework::testing
