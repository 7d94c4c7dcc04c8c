#pragma once

// The per-style view factory: the expanded and the condensed view that fit the display style in force and
// the plug-in type. The choice is data: for each style, a list of plug-in class ids and the constructor of
// their view. A style or type that no row names has no view (E_NO_VIEW): a missing expanded view keeps the
// plug-in from loading, a missing condensed view leaves it without a row. UI thread.

#include <span>
#include <string_view>

#include "include/home/plugin_view.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace home {

// A new view with one reference, or null when memory is short.
using ViewConstructor = platform::RefPtr<IPluginView> (*)();

struct ViewFactoryRow {
  const char16_t* class_id;  // braced text, compared ignoring case
  ViewConstructor construct;
};

struct StyleViewRow {
  const char16_t* style;  // the "DisplayStyle" name, compared ignoring case
  std::span<const ViewFactoryRow> views;
};

// The view of `class_id` (as StringFromGUID2 writes it) for the display style in force: the style name's
// read failure; E_NO_VIEW for a style or type without a row; E_OUTOFMEMORY when the constructor fails.
platform::HRESULT CreateStyledView(std::span<const StyleViewRow> table, std::u16string_view class_id,
                                   platform::RefPtr<IPluginView>* view);
platform::HRESULT CreateExpandedView(std::u16string_view class_id, platform::RefPtr<IPluginView>* view);
platform::HRESULT CreateCondensedView(std::u16string_view class_id, platform::RefPtr<IPluginView>* view);

// The two tables, in the one file that knows every view class.
std::span<const StyleViewRow> ExpandedViewTable();
std::span<const StyleViewRow> CondensedViewTable();

}  // namespace home
