#pragma once

// AsyncImageRequest: one queued decode of the resource manager. Made and destroyed by the manager only;
// it lives in the request queue, then on the decoding thread, then in the manager's record of posted
// requests until the canvas window hands it back (CResourceManager::CompleteImageRequest) or the window
// is found dead.

#include "framework/core/base/inline_string.h"
#include "framework/core/resources/cached_image.h"
#include "framework/core/resources/image_listener.h"
#include "framework/core/resources/scaled_size.h"
#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"

namespace framework {

struct AsyncImageRequest {
  // Where the completion message goes.
  platform::HWND window;
  CInlineString name;
  platform::SIZE requested_size;
  // Those of the request that made it; a joining request's are not used.
  ImageScaleMode scale_mode = ImageScaleMode::kFit;
  platform::DWORD surface_flags = 0;
  // Shared with the requesters, which withdraw their listeners from it.
  platform::RefPtr<CImageListenerEvent> listeners;
  // Null until decoded; moved into the cache at completion.
  platform::RefPtr<CCachedImage> image;
};

}  // namespace framework
