#pragma once

// A read stream over an open file, as the layout reader and other parsers take their input.

#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/stream.h"

namespace platform {

// Wraps `file` (opened with GENERIC_READ) in a stream that reads it from its current position on through a
// buffer of `buffer_size` bytes. On success the stream owns the handle and closes it when it is released;
// on failure the caller keeps it: E_HANDLE for a handle that is no open file, E_ACCESSDENIED for one that
// cannot read, E_INVALIDARG for a zero buffer size or a null `stream`. The stream is read by one thread
// at a time.
HRESULT CreateFileStream(HANDLE file, DWORD buffer_size, RefPtr<IStream>* stream);

}  // namespace platform
