/*
 * Plays sequences of layers on a clock that moves only when a test advances it, so frame changes
 * fall on exact ticks. The fixture loads a form with one sequence and tells the frame on screen
 * from the visibility of the layers, not from the sequence's own index, which lets tests compare
 * the two. Playing to the end is a loop of sampling and ticking that yields the list of frames
 * seen. The remaining tests cover action callbacks, stepping by hand, cloning and the state
 * written to the registry.
 */
#include "framework/controls/widgets/control_sequence.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "framework/core/layout/resource_control_sequence.h"
#include "framework/core/layout/resource_layer.h"
#include "platform/clock/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {
namespace {

// Milliseconds the clock moves per tick. The tick counts in the timing tests rest on it: with an
// interval of 33 ms a frame lasts four ticks.
constexpr platform::DWORD kTick = 16;
// Keeps a sequence that never stops from hanging the test. The longest run here shows nine frames
// at four ticks each, far below the limit.
constexpr int kTickLimit = 400;

// A layout with one sequence "Seq" of `frames` layers "F0", "F1" ...
std::string SequenceLayout(int frames, std::string_view attributes = "FramesPerSecond=\"30\"") {
  std::string xml = "<Form><ControlSequence ID=\"Seq\" Width=\"20\" Height=\"20\" " + std::string(attributes) + ">";
  for (int index = 0; index < frames; ++index) {
    xml += "<Layer ID=\"F" + std::to_string(index) + "\" Width=\"20\" Height=\"20\"/>";
  }
  return xml + "</ControlSequence></Form>";
}

class ControlSequenceTest : public HostTest {
 protected:
  // Each call replaces sequence_ and frames_ together; Shown looks up as many layers as frames_
  // says, so the two must agree.
  void Load(int frames) {
    ASSERT_GE(LoadForm("sequence.cpr", SequenceLayout(frames)), 0);
    sequence_ = static_cast<CControlSequence*>(form_->FindChild(u"Seq", u"CControlSequence"));
    ASSERT_NE(sequence_, nullptr);
    frames_ = frames;
  }

  // The one frame shown, -1 for none.
  int Shown() const {
    int shown = -1;
    for (int index = 0; index < frames_; ++index) {
      // The name is built from a single digit, so this works for at most ten frames, F0 to F9.
      const std::u16string name = u"F" + std::u16string(1, static_cast<char16_t>(u'0' + index));
      if (sequence_->FindDescendant(name)->GetVisibility() > 0.0F) {
        // Goes on after a hit instead of returning, so that a second visible frame is noticed.
        EXPECT_EQ(shown, -1) << "two frames shown";
        shown = index;
      }
    }
    return shown;
  }

  // Ticks until the sequence stops, collecting each frame as it comes on screen.
  std::vector<int> PlayToEnd() {
    std::vector<int> shown;
    int last = -1;
    for (int tick = 0; tick < kTickLimit && sequence_->GetState() != SequenceState::kStopped; ++tick) {
      // Sampled before the clock moves, so that the frame Play puts up is collected too. A frame
      // that stays for several ticks is entered once, because only a change from the last sample
      // counts.
      const int now = Shown();
      if (now != last && now >= 0) {
        shown.push_back(now);
      }
      last = now;
      platform::AdvanceClock(kTick);
    }
    return shown;
  }

  CControlSequence* sequence_ = nullptr;
  int frames_ = 0;
};

TEST(SequenceIntervalTest, RatesAndDurationsGiveTruncatedIntervals) {
  // 1000 / 30 is 33.3 and 1000 / 24 is 41.7, both cut down to whole milliseconds. A duration is
  // shared among the frames: 1 s over 10 gives 100 ms, and 0.1 ms over 4 gives 0. A negative
  // duration also gives 0 rather than a huge unsigned value.
  EXPECT_EQ(FramesPerSecondToInterval(30.0F), 33U);
  EXPECT_EQ(FramesPerSecondToInterval(24.0F), 41U);
  EXPECT_EQ(FramesPerSecondToInterval(0.5F), 2000U);
  EXPECT_EQ(DurationToInterval(1.0F, 10), 100U);
  EXPECT_EQ(DurationToInterval(0.0001F, 4), 0U);
  EXPECT_EQ(DurationToInterval(-1.0F, 3), 0U);
}

TEST_F(ControlSequenceTest, LayoutMakesHiddenFramesOfATransparentSequence) {
  Load(3);
  EXPECT_EQ(sequence_->GetFrameCount(), 3U);
  EXPECT_EQ(sequence_->GetInterval(), 33U);
  EXPECT_EQ(sequence_->GetOpacity(), 0.0F);
  EXPECT_EQ(Shown(), -1);
  // A rate of zero or less is refused and the old one stays, as the 30 read back shows.
  EXPECT_EQ(sequence_->SetFramesPerSecond(0.0F), platform::E_FAIL);
  EXPECT_EQ(sequence_->SetFramesPerSecond(-3.0F), platform::E_FAIL);
  EXPECT_EQ(sequence_->GetFramesPerSecond(), 30.0F);
  EXPECT_EQ(sequence_->SetCurrentIndex(3), platform::E_FAIL);
  EXPECT_EQ(sequence_->SetCurrentIndex(-1), platform::E_FAIL);
  // While the sequence is stopped, this moves the position without putting the frame on screen.
  EXPECT_EQ(sequence_->SetCurrentIndex(2), platform::S_OK);
  EXPECT_EQ(Shown(), -1);
}

TEST_F(ControlSequenceTest, OnlyASequenceDescriptionWithAFrameRateInitialises) {
  // Loaded only for its form, which the calls below need; the sequence under test is made by hand.
  Load(1);
  const platform::RefPtr<CControlSequence> sequence = platform::MakeRef<CControlSequence>();
  const platform::RefPtr<CResourceControlSequence> without_rate = platform::MakeRef<CResourceControlSequence>();
  // A description of the right kind without a rate gives E_FAIL; one of another kind, or none,
  // gives E_INVALIDARG.
  EXPECT_EQ(sequence->InitFromResource(form_.Get(), without_rate.Get()), platform::E_FAIL);
  const platform::RefPtr<CResourceLayer> layer = platform::MakeRef<CResourceLayer>();
  EXPECT_EQ(sequence->InitFromResource(form_.Get(), layer.Get()), platform::E_INVALIDARG);
  EXPECT_EQ(sequence->InitFromResource(form_.Get(), nullptr), platform::E_INVALIDARG);
}

TEST_F(ControlSequenceTest, PassesFollowLoopAndDirection) {
  struct Case {
    int frames;
    bool loop;
    std::uint32_t loop_count;
    bool reverse;
    std::vector<int> shown;
    std::uint32_t total_frames;
  };
  // With looping on, the loop count is the number of repeats after the first pass, so 2 gives
  // three passes and nine frames. The total is frames times loop count, or the frames alone when
  // the count is 0, and it ignores the loop flag: 3 x 4 is 12 even for a sequence that plays once.
  const Case cases[] = {
      {3, false, 0, false, {0, 1, 2}, 3},   {3, false, 4, false, {0, 1, 2}, 12},
      {3, true, 0, false, {0, 1, 2}, 3},    {3, true, 2, false, {0, 1, 2, 0, 1, 2, 0, 1, 2}, 6},
      {4, false, 0, true, {3, 2, 1, 0}, 4},
  };
  for (const Case& test : cases) {
    Load(test.frames);
    sequence_->SetLoop(test.loop);
    sequence_->SetLoopCount(test.loop_count);
    sequence_->SetReverse(test.reverse);
    EXPECT_EQ(sequence_->GetTotalFrames(), test.total_frames);
    // A duration of 0 keeps the interval set by the frame rate.
    ASSERT_EQ(sequence_->Play(0.0F), platform::S_OK);
    EXPECT_EQ(PlayToEnd(), test.shown) << test.frames << " " << test.loop << " " << test.loop_count;
    EXPECT_EQ(sequence_->GetState(), SequenceState::kStopped);
    // The end of a run puts the index back to 0 and hides the last frame.
    EXPECT_EQ(sequence_->GetCurrentIndex(), 0);
    EXPECT_EQ(Shown(), -1);
  }
}

TEST_F(ControlSequenceTest, StepsOnTheFirstTickAfterTheIntervalIsGathered) {
  // Eight frames leave enough room: 20 ticks make at most five steps, and the two further steps
  // below still end on a frame, at most index 7.
  Load(8);
  ASSERT_EQ(sequence_->Play(0.0F), platform::S_OK);
  std::vector<int> step_ticks;
  int last = Shown();
  for (int tick = 0; tick < 20; ++tick) {
    platform::AdvanceClock(kTick);
    if (Shown() != last) {
      step_ticks.push_back(tick);
      last = Shown();
    }
  }
  // 33 ms at 16 ms a tick: 16, 32, 48 are gathered, and the fourth tick steps.
  ASSERT_GE(step_ticks.size(), 3U);
  // Compares the gaps between steps, so the tick on which the first one falls does not matter.
  EXPECT_EQ(step_ticks[1] - step_ticks[0], 4);
  EXPECT_EQ(step_ticks[2] - step_ticks[1], 4);

  // A duration short enough for an interval of 0 steps on every tick.
  ASSERT_EQ(sequence_->Play(0.0001F), platform::S_OK);
  EXPECT_EQ(sequence_->GetInterval(), 0U);
  const int before = sequence_->GetCurrentIndex();
  platform::AdvanceClock(kTick);
  platform::AdvanceClock(kTick);
  EXPECT_EQ(sequence_->GetCurrentIndex(), before + 2);
}

TEST_F(ControlSequenceTest, PauseHoldsTheFrameAndResumeGoesOn) {
  Load(4);
  ASSERT_EQ(sequence_->Play(0.0F), platform::S_OK);
  for (int tick = 0; tick < 10; ++tick) {
    platform::AdvanceClock(kTick);
  }
  // Ten ticks are two full frames of four ticks and a part of the third, so the pause comes in the
  // middle of a frame.
  ASSERT_EQ(sequence_->Pause(), platform::S_OK);
  const int held = Shown();
  ASSERT_GE(held, 0);
  // Longer than all four frames together, about 260 ms, so a sequence that was still running would
  // have left the held frame.
  platform::AdvanceClock(500);
  EXPECT_EQ(Shown(), held);
  EXPECT_EQ(sequence_->GetState(), SequenceState::kPaused);
  ASSERT_EQ(sequence_->Resume(), platform::S_OK);
  // The paused time is counted into the first tick, so the next one steps.
  platform::AdvanceClock(kTick);
  platform::AdvanceClock(kTick);
  EXPECT_NE(Shown(), held);
}

TEST_F(ControlSequenceTest, TheActionFrameCountsOverPasses) {
  Load(3);
  sequence_->SetLoop(true);
  sequence_->SetLoopCount(1);
  std::vector<int> at;
  // Records the index at the time of the call. It is still 1, since the callback runs before the
  // index moves on to the frame that was counted.
  ASSERT_EQ(sequence_->SetActionCallbackSimple(5, [&] { at.push_back(sequence_->GetCurrentIndex()); }), platform::S_OK);
  ASSERT_EQ(sequence_->Play(0.0F), platform::S_OK);
  EXPECT_EQ(PlayToEnd(), (std::vector{0, 1, 2, 0, 1, 2}));
  // Second pass, stepping from frame 1 to frame 2: 3 x 1 + 2.
  EXPECT_EQ(at, std::vector{1});
}

TEST_F(ControlSequenceTest, ACallbackThatStopsEndsTheSequenceAtOnce) {
  Load(3);
  // The callback stops the sequence from inside its own step. That step must not go on to show
  // frame 1, so 0 is the only frame seen.
  ASSERT_EQ(sequence_->SetActionCallbackSimple(1, [this] { EXPECT_EQ(sequence_->Stop(), platform::S_OK); }),
            platform::S_OK);
  ASSERT_EQ(sequence_->Play(0.0F), platform::S_OK);
  EXPECT_EQ(PlayToEnd(), std::vector{0});
  EXPECT_EQ(Shown(), -1);
  EXPECT_EQ(sequence_->GetCurrentIndex(), 0);
}

TEST_F(ControlSequenceTest, ReplacingRunsAFlaggedCallbackFirst) {
  Load(3);
  int first = 0;
  int second = 0;
  ASSERT_EQ(sequence_->SetActionCallback(1, [&] { ++first; }, true), platform::S_OK);
  // The first callback was set with the flag, so replacing it runs it at once although its frame
  // was never reached.
  ASSERT_EQ(sequence_->SetActionCallback(1, [&] { ++second; }, false), platform::S_OK);
  EXPECT_EQ(first, 1);
  // A refused call runs nothing and leaves the second callback in place.
  EXPECT_EQ(sequence_->SetActionCallback(-2, [&] { ++first; }, false), platform::E_INVALIDARG);
  // The held callback stays and runs on its frame; replacing it without the flag runs nothing.
  ASSERT_EQ(sequence_->StepWhileStopped(), platform::S_OK);
  EXPECT_EQ(second, 1);
  ASSERT_EQ(sequence_->SetActionCallbackSimple(kNoActionFrame, nullptr), platform::S_OK);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ControlSequenceTest, StepWhileStoppedShowsTheNextFrameAndPauses) {
  Load(3);
  ASSERT_EQ(sequence_->StepWhileStopped(), platform::S_OK);
  // The step goes on from index 0, so frame 1 is the first to be seen.
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(sequence_->GetState(), SequenceState::kPaused);
  CControl* frame = nullptr;
  ASSERT_EQ(sequence_->GetCurrentFrame(&frame), platform::S_OK);
  EXPECT_EQ(std::u16string_view(frame->GetName()), u"F1");
  EXPECT_EQ(sequence_->GetCurrentFrame(nullptr), platform::E_INVALIDARG);
  ASSERT_EQ(sequence_->Play(0.0F), platform::S_OK);
  // Stepping by hand is refused while the sequence plays.
  EXPECT_EQ(sequence_->StepWhileStopped(), platform::E_UNEXPECTED);
}

TEST_F(ControlSequenceTest, WithoutFramesNothingPlaysOrSteps) {
  Load(0);
  EXPECT_EQ(sequence_->Play(0.0F), platform::E_FAIL);
  EXPECT_EQ(sequence_->StepWhileStopped(), platform::E_FAIL);
  // Without frames there is no next index to go to, so a step must leave state and index as they
  // were.
  sequence_->Step();
  EXPECT_EQ(sequence_->GetState(), SequenceState::kStopped);
  EXPECT_EQ(sequence_->GetCurrentIndex(), 0);
  EXPECT_EQ(sequence_->Stop(), platform::S_OK);
}

TEST_F(ControlSequenceTest, AStopOutsideACanvasStillResets) {
  Load(3);
  // Moves to frame 1 and pauses, so that the reset by Stop can be seen.
  ASSERT_EQ(sequence_->StepWhileStopped(), platform::S_OK);
  // Taking the sequence out of its parent may drop the last other reference; this one keeps
  // sequence_ valid for the calls below.
  const platform::RefPtr<CControlSequence> held(sequence_);
  ASSERT_EQ(sequence_->SetParent(nullptr, ParentGeometry::kAsIs), platform::S_OK);
  // Outside a canvas Stop returns an error, yet it resets the state and index first. Callers
  // cannot take the failure to mean that nothing changed.
  EXPECT_EQ(sequence_->Stop(), platform::E_OUTOFMEMORY);
  EXPECT_EQ(sequence_->GetState(), SequenceState::kStopped);
  EXPECT_EQ(sequence_->GetCurrentIndex(), 0);
  EXPECT_EQ(sequence_->Play(0.0F), platform::E_OUTOFMEMORY);
}

TEST_F(ControlSequenceTest, AClonePlaysWithTheSameSettingsAndItsOwnFrames) {
  Load(3);
  sequence_->SetReverse(true);
  ASSERT_EQ(sequence_->SetCurrentIndex(2), platform::S_OK);
  platform::RefPtr<CControl> clone;
  ASSERT_GE(sequence_->Clone(form_.Get(), &clone), 0);
  ASSERT_TRUE(clone->IsKindOf(CControlSequence::kTypeId));
  auto* copy = static_cast<CControlSequence*>(clone.Get());
  EXPECT_EQ(copy->GetFrameCount(), 3U);
  EXPECT_TRUE(copy->GetReverse());
  EXPECT_EQ(copy->GetCurrentIndex(), 2);
  EXPECT_EQ(copy->GetInterval(), 33U);
  ASSERT_EQ(copy->Play(0.0F), platform::S_OK);
  // Ticks by hand because PlayToEnd watches sequence_, not the copy.
  for (int tick = 0; tick < kTickLimit && copy->GetState() != SequenceState::kStopped; ++tick) {
    platform::AdvanceClock(kTick);
  }
  EXPECT_EQ(copy->GetState(), SequenceState::kStopped);
  EXPECT_EQ(sequence_->GetState(), SequenceState::kStopped);
}

TEST_F(ControlSequenceTest, TheSnapshotHoldsTheStateAndOnlyTheShownFrame) {
  Load(3);
  ASSERT_EQ(sequence_->StepWhileStopped(), platform::S_OK);
  const std::u16string path = std::u16string(kUialRootKey) + u"\\Seq_0";
  // Clears earlier snapshots, so that a key left over from one cannot be taken for one written
  // here.
  ASSERT_EQ(RegDeleteTree(platform::HKEY_LOCAL_MACHINE, kUialRootKey), platform::S_OK);
  ASSERT_EQ(sequence_->SetRegistryKeyPath(path), platform::S_OK);
  ScopedRegistryKey key;
  ASSERT_EQ(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, path, key.Put()), platform::S_OK);
  ASSERT_EQ(sequence_->SaveToRegistry(key.Get(), u"", false), platform::S_OK);

  const auto read_dword = [](std::u16string_view key_path, std::u16string_view name) {
    // Starts from a value that no check expects, so that a failed read cannot pass for the 0
    // wanted for CurrentLoopIndex.
    platform::DWORD value = 0xDEADBEEF;
    EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, key_path, name, &value), platform::S_OK)
        << std::string(name.begin(), name.end());
    return value;
  };
  EXPECT_EQ(read_dword(path, u"State"), static_cast<platform::DWORD>(SequenceState::kPaused));
  EXPECT_EQ(read_dword(path, u"CurrentIndex"), 1U);
  EXPECT_EQ(read_dword(path, u"Interval"), 33U);
  EXPECT_EQ(read_dword(path, u"DefaultInterval"), 33U);
  EXPECT_EQ(read_dword(path, u"CurrentLoopIndex"), 0U);
  std::array<char16_t, kUialTextChars> text{};
  ASSERT_EQ(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, path, u"Type", text), platform::S_OK);
  EXPECT_EQ(std::u16string_view(text.data()), u"CControlSequence");
  // The frames are keyed by their frame index, and only the shown one is written.
  EXPECT_EQ(read_dword(path + u"\\F1_1", u"Visible"), 1U);
  ScopedRegistryKey hidden;
  // Frame 0 is hidden after the step, so opening its key has to fail.
  EXPECT_NE(platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, path + u"\\F0_0", platform::KEY_READ, hidden.Put()),
            platform::ERROR_SUCCESS);
}

}  // namespace
}  // namespace framework::testing
