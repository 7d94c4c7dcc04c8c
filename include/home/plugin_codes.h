#pragma once

// The codes that travel between the frame, the plug-ins and their views.

#include <cstdint>

namespace home {

// IPlugin::OnHostEvent. Codes 4 and 5 are never sent; unknown codes are accepted and ignored.
enum class HostEvent : int {
  kActivated = 0,    // argument: const ActivationRecord* or 0
  kDeactivated = 1,  // passed on to the expanded view
  kRefreshCondensed = 2,
  kCondensedRowEvent = 3,  // passed on to the condensed view
  kLayoutChanged = 6,      // argument: the new container, framework::CControl*
  kFrameActivation = 7,    // argument: const FrameActivationRecord*
  kLockChanged = 8,        // argument: the "Lock" value
  kHomeKey = 9,
  kEndKey = 10,
  kHeldRefresh = 11,   // a refresh held back while animating may now run
  kPowerChanged = 12,  // argument: const PowerRecord*
  kPulseIndicator = 13,
};

// What travels with a host event; HostEvent says which kind it is.
using HostEventArg = std::uintptr_t;

// The activation record of HostEvent::kActivated: a non-zero `keep_page` leaves the current page.
struct ActivationRecord {
  std::uint32_t keep_page = 0;
};

// The record of HostEvent::kFrameActivation: the frame's active flag and two frame words.
struct FrameActivationRecord {
  std::uint32_t active = 0;
  std::uint32_t frame_words[2] = {};
};

// The record of HostEvent::kPowerChanged.
struct PowerRecord {
  std::uint32_t flags = 0;
};

// IPlugin::HandleCommand. Any other code gives E_NOTIMPL.
enum class PluginCommand : int {
  kPreviousPage = 0,
  kNextPage = 1,
  kAction = 2,
  kSoftKey2 = 3,
  kTalk = 4,
  kLeftReleased = 5,
  kRightReleased = 6,
  kEndKey = 7,  // only for plug-ins that want frame commands
};

// The two views of a plug-in, and the page a model hands each of them.
enum class ViewKind : int {
  kCondensed = 1,
  kExpanded = 2,
};

// Which views a refresh reaches.
enum class RefreshKind : int {
  kBoth = 1,
  kCondensed = 2,
  kExpanded = 3,
};

// How a model operation reads its position argument.
enum class PositionMode : int {
  kRelative = 1,
  kAbsolute = 2,
  kFirstNew = 3,  // the first page whose kind and message count are both non-zero
  kFromEnd = 4,   // 0 is the append position
};

// IPluginView::ShowPage: what the change of page looks like.
enum class ViewTransition : int {
  kShow = 1,
  kModelRefresh = 2,
  kPhotoShow = 4,
  kPrevious = 5,
  kPhotoPrevious = 6,
  kNext = 7,
  kPhotoNext = 8,
  kFollowDrag = 9,
  kSettleBack = 10,
  kSettleOnto = 11,
};

// IPlugin::EndScroll: how a page drag ended.
enum class ScrollEnd : int {
  kRelease = 0,
  kFlickPrevious = 2,
  kFlickNext = 4,
};

}  // namespace home
