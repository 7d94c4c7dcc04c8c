#pragma once

// The pictures of the special sources: snapshots of the screen and the Today background. UI thread.
// Each renders into `*bitmap`, making it first when it holds none; a bitmap that the caller gave is
// drawn into again and stays the caller's whatever happens.

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace framework {

// The whole screen. A given bitmap of another size than the screen (after a rotation) keeps its old
// picture: S_OK, nothing captured. E_FAIL when the copy fails.
platform::HRESULT CaptureScreenToDib(platform::HBITMAP* bitmap, platform::DWORD surface_flags);

// The Today background at screen size, with `overlay` (premultiplied) stretched and blended over it.
platform::HRESULT ComposeWallpaperBitmap(platform::HBITMAP* bitmap, platform::HBITMAP overlay,
                                         platform::DWORD surface_flags);

// The same at width x height, for contexts like `reference`. E_UNEXPECTED when the shell does not paint
// or the overlay cannot be blended.
platform::HRESULT RenderBackgroundBitmap(platform::HDC reference, platform::LONG width, platform::LONG height,
                                         platform::HBITMAP overlay, platform::HBITMAP* bitmap,
                                         platform::DWORD surface_flags);

}  // namespace framework
