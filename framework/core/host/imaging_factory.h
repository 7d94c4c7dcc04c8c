#pragma once

// The process's one imaging factory, shared by every direct decode of the framework. Made on first use
// and kept until a canvas dies; any thread.

#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/imaging/imaging.h"

namespace framework {

// The factory, with a reference for the caller. A creation failure is returned and tried again on the
// next call.
platform::HRESULT GetImagingFactory(platform::RefPtr<platform::IImagingFactory>* factory);

// Forgets the process's factory; the next GetImagingFactory makes a new one. Holders keep theirs.
void ReleaseImagingFactory();

}  // namespace framework
