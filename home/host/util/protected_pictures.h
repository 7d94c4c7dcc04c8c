#pragma once

// Rights-managed picture files: whether one may be shown now, and a background picture loaded as a
// bitmap with its showing committed. Both ask the file-rights service without any user interface. Any
// thread.

#include <string_view>

#include "home/plugins/image_ref.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"

namespace home {

// True when the file is rights-managed and its right to be shown does not hold now; false for an
// ordinary file and when the question itself fails.
bool IsProtectedFile(std::u16string_view path);

// For a file picture (`record`'s path) that is rights-managed: verifies the right to show it, loads it
// as a bitmap, and commits one showing; the record then becomes a bitmap record holding `*bitmap`.
// S_FALSE, with record and `*bitmap` untouched, for a file that is not rights-managed (the caller shows
// the file itself). Any later failure is returned and empties the record (kind, path and bitmap); a
// bitmap already loaded stays in `*bitmap`, which the caller owns and deletes in every case.
// E_INVALIDARG for a missing record or out.
platform::HRESULT LoadBackgroundBitmap(ImageRef* record, platform::HBITMAP* bitmap);

}  // namespace home
