// The table of control kinds: the one place where the layout code reaches up to the control classes that
// its descriptions create. A kind joins by naming its class's creator here.

#include <array>
#include <cstddef>
#include <new>

#include "framework/controls/grid/grid_view.h"
#include "framework/controls/lists/focus_list_view.h"
#include "framework/controls/lists/horizontal_list_view.h"
#include "framework/controls/lists/list_view.h"
#include "framework/controls/lists/quartz_list_view.h"
#include "framework/controls/lists/slate_list_view.h"
#include "framework/controls/widgets/active_icon.h"
#include "framework/controls/widgets/button.h"
#include "framework/controls/widgets/control_sequence.h"
#include "framework/controls/widgets/drm_image.h"
#include "framework/controls/widgets/keypad.h"
#include "framework/controls/widgets/multi_state_button.h"
#include "framework/controls/widgets/pivot.h"
#include "framework/controls/widgets/progress_bar.h"
#include "framework/controls/widgets/slider.h"
#include "framework/controls/widgets/soft_key_bar.h"
#include "framework/controls/widgets/volume_control.h"
#include "framework/core/element/control.h"
#include "framework/core/element/layer.h"
#include "framework/core/host/form.h"
#include "framework/core/host/image.h"
#include "framework/core/host/text.h"
#include "framework/core/layout/control_kind.h"

namespace framework {

namespace {

using ControlCreator = platform::RefPtr<CControl> (*)();

// Gives every control class a creator with the same signature, so that plain function pointers can
// stand in the constant table. T must derive from CControl and be constructible without arguments.
// The nothrow form turns a failed allocation into a null result instead of an exception, and Adopt
// takes over the reference the new control starts with, adding none; a second one would keep the
// control alive after the caller lets go.
template <typename T>
platform::RefPtr<CControl> NewControl() {
  return platform::RefPtr<CControl>::Adopt(new (std::nothrow) T());
}

// Ties a kind to its creator. The kind is stored explicitly, so an entry's place in the table
// carries no meaning and the enumerators can be reordered freely: kVolume is the 21st enumerator
// but the 8th entry.
struct ControlKindEntry {
  ControlKind kind;
  // Called without a null check, so each entry has to name a real function.
  ControlCreator creator;
};

// Kinds whose control classes are not part of this build yet are absent: their elements build nothing.
constexpr std::array kControlKinds{
    ControlKindEntry{ControlKind::kControl, NewControl<CControl>},
    ControlKindEntry{ControlKind::kForm, NewControl<CForm>},
    ControlKindEntry{ControlKind::kLayer, NewControl<CLayer>},
    ControlKindEntry{ControlKind::kText, NewControl<CText>},
    ControlKindEntry{ControlKind::kImage, NewControl<CImage>},
    ControlKindEntry{ControlKind::kControlSequence, NewControl<CControlSequence>},
    ControlKindEntry{ControlKind::kActiveIcon, NewControl<CActiveIcon>},
    ControlKindEntry{ControlKind::kVolume, NewControl<CVolumeControl>},
    ControlKindEntry{ControlKind::kDrmImage, NewControl<CDrmImage>},
    ControlKindEntry{ControlKind::kProgressBar, NewControl<CProgressBar>},
    ControlKindEntry{ControlKind::kPivot, NewControl<CPivot>},
    ControlKindEntry{ControlKind::kSoftKeyBar, NewControl<CSoftKeyBar>},
    ControlKindEntry{ControlKind::kKeypad, NewControl<CKeypad>},
    ControlKindEntry{ControlKind::kSlider, NewControl<CSlider>},
    ControlKindEntry{ControlKind::kButton, NewControl<CButton>},
    ControlKindEntry{ControlKind::kMultiStateButton, NewControl<CMultiStateButton>},
    ControlKindEntry{ControlKind::kListView, NewControl<CListView>},
    ControlKindEntry{ControlKind::kFocusListView, NewControl<CFocusListView>},
    ControlKindEntry{ControlKind::kSlateListView, NewControl<CSlateListView>},
    ControlKindEntry{ControlKind::kQuartzListView, NewControl<CQuartzListView>},
    ControlKindEntry{ControlKind::kHorizontalListView, NewControl<CHorizontalListView>},
    ControlKindEntry{ControlKind::kGridView, NewControl<CGridView>},
};

}  // namespace

// Searches the table from the front and calls the first creator whose kind matches; a second entry
// for the same kind would never be reached. Adding an enumerator without an entry still compiles
// and shows only as a null result at run time.
platform::RefPtr<CControl> CreateControlOfKind(ControlKind kind) {
  for (const ControlKindEntry& entry : kControlKinds) {
    if (entry.kind == kind) {
      return entry.creator();
    }
  }
  // CResourceControl::CreateControl passes this null on, and CreateChildControls then skips that
  // child with its whole subtree and carries on with the next one.
  return nullptr;
}

}  // namespace framework
