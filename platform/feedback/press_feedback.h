#pragma once

// The device's feedback to a finger press on the screen. Any thread.

namespace platform {

// The kinds of press, with the platform's codes.
enum class PressFeedback : int {
  kControlPress = -996,  // a button, key or slider handle went down
  kItemTap = -986,       // an item of a grid was tapped
};

void PlayPressFeedback(PressFeedback feedback);

}  // namespace platform
