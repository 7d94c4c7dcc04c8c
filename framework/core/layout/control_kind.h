#pragma once

// The kinds of runtime control that layout descriptions create, and the one table that knows the control
// classes behind them (control_kinds.cpp). Descriptions name a kind; only that table includes the control
// headers, so the layout code stays below the controls it creates.

#include "platform/base/ref_ptr.h"

namespace framework {

class CControl;

enum class ControlKind {
  kControl,  // a plain CControl
  kForm,
  kLayer,
  kText,
  kImage,
  kControlSequence,
  kListView,
  kProgressBar,
  kFocusListView,
  kPivot,
  kGridView,
  kActiveIcon,
  kHorizontalListView,
  kSoftKeyBar,
  kSlateListView,
  kKeypad,
  kSlider,
  kButton,
  kQuartzListView,
  kMultiStateButton,
  kVolume,
  kDrmImage,
};

// A new control of `kind` with one reference for the caller, not yet initialised; null when memory runs
// out or when this build has no control class for the kind yet.
platform::RefPtr<CControl> CreateControlOfKind(ControlKind kind);

}  // namespace framework
