#pragma once

// The attached properties by which data binding marks the controls it fills (keyed by these constants'
// identity). "Data::BoundDataSet" holds a data set: on a list, the bound one; on an item control, its
// section's. "Data::Index" holds the row, within its section, of the focused item (on the list and on
// that item's control) and, for position binders, of every realised item control.

#include "framework/core/element/attached_object.h"

namespace framework {

inline constexpr AttachedProperty kBoundDataSetProperty{u"Data::BoundDataSet"};
inline constexpr AttachedProperty kDataIndexProperty{u"Data::Index"};

}  // namespace framework
