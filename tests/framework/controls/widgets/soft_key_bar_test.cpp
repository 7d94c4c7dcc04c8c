#include "framework/controls/widgets/soft_key_bar.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/core/host/form.h"
#include "platform/windowing/messages.h"
#include "tests/framework/controls/widgets/input_fixture.h"
#include "tests/framework/core/element/canvas_fixture.h"

namespace framework::testing {
namespace {

constexpr platform::DWORD kTick = 16;
constexpr platform::DWORD kFadeEnd = 1100;
constexpr int kTickLimit = 100;
constexpr std::uint32_t kEnabledColour = 0x00C000;
constexpr std::uint32_t kDisabledColour = 0xC00000;
// A sequence that is absent, rather than one without frames.
constexpr int kNoSequence = -1;

std::string KeyFace(std::string_view name, int left) {
  return "<Layer ID=\"" + std::string(name) + "\" Left=\"" + std::to_string(left) +
         "\" Width=\"120\" Height=\"40\">"
         "<Layer ID=\"Enabled\" Width=\"120\" Height=\"40\" Color=\"00C000\" Opacity=\"1\" Visibility=\"0\"/>"
         "<Layer ID=\"Disabled\" Width=\"120\" Height=\"40\" Color=\"C00000\" Opacity=\"1\" Visibility=\"0\"/></Layer>";
}

// A bar along the bottom of the window with soft key 2 disabled and soft key 1 bound to the recording
// handler, and a push sequence of `frames` frames that loops once.
std::string BarLayout(int frames, bool second_face = true) {
  std::string xml =
      "<SoftKeyBar ID=\"Keys\" Top=\"280\" Width=\"240\" Height=\"40\" SK2Enabled=\"False\" "
      "OnSK1=\"Test:Run\">" +
      KeyFace("SoftKey 1", 0) + (second_face ? KeyFace("SoftKey 2", 120) : std::string());
  if (frames != kNoSequence) {
    xml +=
        "<ControlSequence ID=\"push sequence\" Left=\"60\" FramesPerSecond=\"30\" LoopCount=\"1\" Width=\"120\" "
        "Height=\"40\">";
    for (int frame = 0; frame < frames; ++frame) {
      xml +=
          "<Layer ID=\"F" + std::to_string(frame) + "\" Width=\"120\" Height=\"40\" Color=\"0000FF\" Opacity=\"1\"/>";
    }
    xml += "</ControlSequence>";
  }
  return xml + "</SoftKeyBar>";
}

class SoftKeyBarTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    handler_ = new RecordingHandler();
    auto* provider = new RecordingProvider(handler_);
    ASSERT_EQ(canvas_->AddHandlerProvider(provider), platform::S_OK);
    provider->Release();
  }

  void TearDown() override {
    InputTest::TearDown();
    handler_->Release();
  }

  void Load(int frames) {
    ASSERT_GE(LoadInputs(BarLayout(frames)), 0);
    bar_ = static_cast<CSoftKeyBar*>(form_->FindChild(u"Keys", u"CSoftKeyBar"));
    ASSERT_NE(bar_, nullptr);
    Watch(bar_->OnSK1(), &bar_sk1_, "bar SK1");
    Watch(bar_->OnSK2(), &bar_sk2_, "bar SK2");
    Watch(form_->OnSK1(), &form_sk1_, "form SK1");
    Watch(form_->OnSK2(), &form_sk2_, "form SK2");
    Run(kFadeEnd);
  }

  void Command(platform::WORD id) { platform::SendMessage(canvas_->GetHostedWindow(), platform::WM_COMMAND, id, 0); }

  // Ticks until the bar's OnSK1 has been raised; answers the ticks it took, kTickLimit when it never was.
  int TicksUntilBarSK1() {
    const int before = bar_sk1_.count;
    int ticks = 0;
    while (bar_sk1_.count == before && ticks < kTickLimit) {
      Run(kTick);
      ++ticks;
    }
    return ticks;
  }

  CControlSequence* Sequence() const {
    return static_cast<CControlSequence*>(bar_->FindChild(u"push sequence", u"CControlSequence"));
  }

  RecordingHandler* handler_ = nullptr;
  CSoftKeyBar* bar_ = nullptr;
  EventWatch bar_sk1_;
  EventWatch bar_sk2_;
  EventWatch form_sk1_;
  EventWatch form_sk2_;
};

TEST_F(SoftKeyBarTest, TheKeysFadeIntoTheirStatesAndTheSnapshotHoldsThem) {
  ASSERT_GE(LoadInputs(BarLayout(6)), 0);
  bar_ = static_cast<CSoftKeyBar*>(form_->FindChild(u"Keys", u"CSoftKeyBar"));
  ASSERT_NE(bar_, nullptr);
  EXPECT_EQ(bar_->GetOpacity(), 0.0F);
  Run(500);
  const float halfway = bar_->FindDescendant(u"SoftKey 1.Enabled")->GetVisibility();
  EXPECT_GT(halfway, 0.0F);
  EXPECT_LT(halfway, 1.0F);
  Run(kFadeEnd);
  EXPECT_EQ(bar_->FindDescendant(u"SoftKey 1.Enabled")->GetVisibility(), 1.0F);
  EXPECT_EQ(bar_->FindDescendant(u"SoftKey 1.Disabled")->GetVisibility(), 0.0F);
  EXPECT_EQ(bar_->FindDescendant(u"SoftKey 2.Enabled")->GetVisibility(), 0.0F);
  EXPECT_EQ(bar_->FindDescendant(u"SoftKey 2.Disabled")->GetVisibility(), 1.0F);
  // The transparent bar shows its children.
  EXPECT_EQ(PixelAt(60, 300), kEnabledColour);
  EXPECT_EQ(PixelAt(180, 300), kDisabledColour);

  Snapshot();
  EXPECT_EQ(UialString(u"Keys_0", u"Type"), u"CSoftKeyBar");
  EXPECT_EQ(UialDword(u"Keys_0", u"SK1Enabled"), 1U);
  EXPECT_EQ(UialDword(u"Keys_0", u"SK2Enabled"), 0U);
  EXPECT_EQ(UialDword(u"Keys_0", u"YPos"), 280U);
}

TEST_F(SoftKeyBarTest, APressPlaysOverTheKeyAndRaisesTheBarsEventOnTheLastFrame) {
  Load(6);
  Command(kSoftKey1Command);
  // The form answers at once; the bar only once its sequence, moved onto the key, reaches frame 5.
  EXPECT_EQ(log_, std::vector<std::string>{"form SK1"});
  EXPECT_EQ(Sequence()->GetX(), 0);
  EXPECT_EQ(Sequence()->GetState(), SequenceState::kPlaying);
  EXPECT_LT(TicksUntilBarSK1(), kTickLimit);
  EXPECT_EQ(Sequence()->GetCurrentIndex(), 5) << "raised on the step onto frame 5";
  Run(kFadeEnd);
  EXPECT_EQ(log_, (std::vector<std::string>{"form SK1", "bar SK1"}));
  EXPECT_EQ(bar_sk1_.sender, bar_);
  EXPECT_TRUE(bar_sk1_.empty_args);
  EXPECT_EQ(handler_->invocations, 1) << "the layout's handler runs with the bar's event";
  EXPECT_EQ(handler_->last_sender, bar_);

  // A second press while the first plays replaces it: one event for the two.
  Command(kSoftKey1Command);
  Run(kTick * 3);
  Command(kSoftKey1Command);
  Run(kFadeEnd);
  EXPECT_EQ(bar_sk1_.count, 2);
  EXPECT_EQ(form_sk1_.count, 3);

  // The disabled key plays nothing and raises nothing on the bar; the form still has its event.
  Command(kSoftKey2Command);
  EXPECT_EQ(Sequence()->GetState(), SequenceState::kStopped);
  Run(kFadeEnd);
  EXPECT_EQ(bar_sk2_.count, 0);
  EXPECT_EQ(form_sk2_.count, 1);
}

TEST_F(SoftKeyBarTest, ASequenceThatNeverStepsOntoItsLastFrameAnswersAtOnce) {
  struct Case {
    int frames;
    int at_once;
    int in_the_end;
  };
  const Case cases[] = {{kNoSequence, 0, 0}, {0, 1, 1}, {1, 1, 1}, {2, 0, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.frames);
    bar_sk1_ = EventWatch();
    Load(test.frames);
    Command(kSoftKey1Command);
    EXPECT_EQ(bar_sk1_.count, test.at_once);
    Run(kFadeEnd);
    EXPECT_EQ(bar_sk1_.count, test.in_the_end);
  }
}

TEST_F(SoftKeyBarTest, AHiddenBarAnswersNothingAndAMissingFaceDropsTheBar) {
  Load(6);
  ASSERT_EQ(bar_->SetVisibility(0.0F), platform::S_OK);
  EXPECT_EQ(bar_->OnMessage(platform::WM_COMMAND, kSoftKey1Command, 0), 0);
  Run(kFadeEnd);
  EXPECT_EQ(bar_sk1_.count, 0);
  EXPECT_EQ(Sequence()->GetState(), SequenceState::kStopped);
  ASSERT_EQ(bar_->SetVisibility(1.0F), platform::S_OK);
  EXPECT_EQ(bar_->SetKeyEnabled(u"SoftKey 3", false), platform::E_INVALIDARG);

  ASSERT_GE(LoadInputs(BarLayout(6, false)), 0);
  EXPECT_EQ(form_->FindChild(u"Keys", u"CSoftKeyBar"), nullptr);
}

}  // namespace
}  // namespace framework::testing
