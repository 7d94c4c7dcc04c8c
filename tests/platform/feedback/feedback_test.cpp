/*
 * Checks that user signals and press feedback are recorded for a test to take, and that the volume
 * level stays within its range. Taking a record also empties it, so each test of the signals must
 * begin by discarding what is there.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/feedback/control.h"
#include "platform/feedback/press_feedback.h"
#include "platform/feedback/user_signal.h"
#include "platform/feedback/volume.h"

namespace platform {
namespace {

TEST(FeedbackTest, SignalsAreRecordedUntilTaken) {
  // The records are shared by the whole process, and earlier code may have left some behind.
  static_cast<void>(TakeUserSignalCount());
  static_cast<void>(TakePressFeedback());
  NotifyUserBriefly();
  NotifyUserBriefly();
  PlayPressFeedback(PressFeedback::kControlPress);
  PlayPressFeedback(PressFeedback::kItemTap);
  EXPECT_EQ(TakeUserSignalCount(), 2U);
  EXPECT_EQ(TakeUserSignalCount(), 0U);
  EXPECT_EQ(TakePressFeedback(), (std::vector{PressFeedback::kControlPress, PressFeedback::kItemTap}));
  EXPECT_TRUE(TakePressFeedback().empty());
  // The numbers themselves are fixed here, so renumbering the enumerators fails the test.
  EXPECT_EQ(static_cast<int>(PressFeedback::kControlPress), -996);
  EXPECT_EQ(static_cast<int>(PressFeedback::kItemTap), -986);
}

TEST(FeedbackTest, VolumeStepsStopAtTheEnds) {
  struct Case {
    DWORD start;
    int steps;
    DWORD expected;
  };
  // Levels are unsigned: in the row {2, -5, 0} a plain 2 - 5 would wrap to a huge level instead of
  // stopping at 0.
  const Case cases[] = {
      {kDefaultVolumeLevel, 1, kDefaultVolumeLevel + 1},
      {kDefaultVolumeLevel, -1, kDefaultVolumeLevel - 1},
      {kMaxVolumeLevel, 1, kMaxVolumeLevel},
      {0, -1, 0},
      {2, -5, 0},
      {kMaxVolumeLevel - 1, 3, kMaxVolumeLevel},
  };
  for (const Case& test : cases) {
    SetVolumeLevel(test.start);
    DWORD level = 99;
    EXPECT_EQ(StepVolume(test.steps, &level), S_OK);
    EXPECT_EQ(level, test.expected) << test.start << " " << test.steps;
    EXPECT_EQ(GetVolumeLevel(), test.expected);
  }
  SetVolumeLevel(kMaxVolumeLevel + 7);
  EXPECT_EQ(GetVolumeLevel(), kMaxVolumeLevel);
  // A null result pointer is refused before the level moves, as the next check shows.
  EXPECT_EQ(StepVolume(-1, nullptr), E_POINTER);
  EXPECT_EQ(GetVolumeLevel(), kMaxVolumeLevel);
}

}  // namespace
}  // namespace platform
