#pragma once

// A picture file as a device bitmap no larger than a box, for the views that draw pictures themselves.
// Any thread; no shared state.

#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/imaging/imaging.h"

namespace home {

// Decodes the picture at `path` through `factory`, fitted into `max_width` x `max_height` as FitRect
// fits it (centred; an even width), from its thumbnail when it cannot be decoded at that size. The
// bitmap goes to `*bitmap`, owned by the caller. E_INVALIDARG for a missing factory or out; E_FAIL for
// a picture that reports a side of 0 or fits into no pixel; else the first failing step's result, with
// `*bitmap` left null.
platform::HRESULT DecodeImageToBitmap(platform::IImagingFactory* factory, std::u16string_view path,
                                      platform::DWORD max_width, platform::DWORD max_height, platform::HBITMAP* bitmap);

}  // namespace home
