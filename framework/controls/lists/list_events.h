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
  NAV_SETTLED = 0,   // the focus highlight starts or ends a movement
  NAV_ACTION = 1,    // the focused item is acted on (Enter, a tap on it, a double tap)
  NAV_RIGHT = 2,     // VK_RIGHT, or a horizontal flick towards the right
  NAV_LEFT = 3,      // VK_LEFT, or a flick towards the left
  NAV_SOFTKEY1 = 4,  // WM_COMMAND of soft key 1
  NAV_SOFTKEY2 = 5,  // WM_COMMAND of soft key 2
  NAV_FOCUS = 6,     // the focus moved to another item
  NAV_UP = 7,        // VK_UP where up moves nothing (strip), or in a grid before its own move
  NAV_DOWN = 8,      // VK_DOWN, as NAV_UP
  NAV_REFUSED = 9,   // a key move was refused at the edge; the phase is then the direction
};

// The phase of a Navigate event; with NavigateCode::NAV_REFUSED, the direction of the refused move.
enum class NavigatePhase : std::int32_t {
  PHASE_BEGIN = 1,         // first key move, key down, start of a movement or an action
  PHASE_REPEAT = 2,        // a key move while the key is held
  PHASE_MOVE_STARTED = 3,  // a move started by program (ScrollToIndex) or by a pan
  PHASE_MOVE_ENDED = 4,    // the end of a move that started with PHASE_MOVE_STARTED
  PHASE_REFUSED_LEFT = 5,
  PHASE_REFUSED_RIGHT = 6,
  PHASE_REFUSED_UP = 7,
  PHASE_REFUSED_DOWN = 8,
  PHASE_END = 9,  // key up, end of a key move, end of an action or movement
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
