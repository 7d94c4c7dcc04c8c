#pragma once

// The list contract: the codes and phases that lists raise through Navigate, and the types of the five
// list events. Data binders, the home screen and every list, grid and strip view speak it.

#include <cstdint>

#include "framework/core/base/event.h"
#include "framework/core/base/inline_string.h"

namespace framework {

class CBaseListView;
class CControl;
class CListViewItem;

// What a Navigate event reports.
enum class NavigateCode : std::int32_t {
  kSettled = 0,   // the focus highlight starts or ends a movement
  kAction = 1,    // the focused item is acted on (Enter, a tap on it, a double tap)
  kRight = 2,     // VK_RIGHT, or a horizontal flick towards the right
  kLeft = 3,      // VK_LEFT, or a flick towards the left
  kSoftKey1 = 4,  // WM_COMMAND of soft key 1
  kSoftKey2 = 5,  // WM_COMMAND of soft key 2
  kFocus = 6,     // the focus moved to another item
  kUp = 7,        // VK_UP where up moves nothing (strip), or in a grid before its own move
  kDown = 8,      // VK_DOWN, as kUp
  kRefused = 9,   // a key move was refused at the edge; the phase is then the direction
};

// The phase of a Navigate event; with NavigateCode::kRefused, the direction of the refused move.
enum class NavigatePhase : std::int32_t {
  kBegin = 1,        // first key move, key down, start of a movement or an action
  kRepeat = 2,       // a key move while the key is held
  kMoveStarted = 3,  // a move started by program (ScrollToIndex) or by a pan
  kMoveEnded = 4,    // the end of a move that started with kMoveStarted
  kRefusedLeft = 5,
  kRefusedRight = 6,
  kRefusedUp = 7,
  kRefusedDown = 8,
  kEnd = 9,  // key up, end of a key move, end of an action or movement
};

// (sender, item): an item is about to be shown (realised first when needed).
using ItemShownEvent = CEvent<CBaseListView*, CListViewItem*>;
// (sender, code, phase).
using NavigateEvent = CEvent<CBaseListView*, NavigateCode, NavigatePhase>;
// (realised, item control, item id): true when a control was attached or refreshed, false while it is
// being released (still attached and visible). A handler of the release must not add or remove items.
using ItemRealizedEvent = CEvent<bool, CControl*, std::int32_t>;
// (item id, template name): handlers may replace the name of the template child to clone; a failure
// vetoes the realisation.
using QueryItemTemplateEvent = CEvent<std::int32_t, CInlineString*>;
// (sender, focus shown).
using ModeChangedEvent = CEvent<CBaseListView*, bool>;

}  // namespace framework
