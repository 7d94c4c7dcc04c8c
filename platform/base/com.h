#pragma once

// COM start-up and object creation. A thread initialises COM before it creates objects; initialisation is
// counted per thread, and each successful CoInitializeEx (S_OK or S_FALSE) is matched by one
// CoUninitialize. Classes are found in the process-wide class registry (platform/base/class_registry.h).

#include <span>

#include "platform/base/guid.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/base/unknown.h"

namespace platform {

// The threading model of a thread's COM use.
enum : DWORD {
  COINIT_MULTITHREADED = 0x0,
  COINIT_APARTMENTTHREADED = 0x2,
};

// Where a class's server may run. Every class here is served in-process.
enum : DWORD {
  CLSCTX_INPROC_SERVER = 0x1,
  CLSCTX_INPROC_HANDLER = 0x2,
  CLSCTX_LOCAL_SERVER = 0x4,
  CLSCTX_REMOTE_SERVER = 0x10,
  CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
};

// Makes objects of one class.
class IClassFactory : public IUnknown {
 public:
  static constexpr IID kIid{0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

  // Creates an object and hands out its interface `iid` with one reference; `object` is null on failure.
  // A non-null `outer` asks for aggregation, which a factory that does not support it refuses with
  // CLASS_E_NOAGGREGATION.
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  // Keeps the factory's module loaded while locked; locks are counted.
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// S_OK on the thread's first call, S_FALSE on a later call with the same model; both count.
// RPC_E_CHANGED_MODE for another model while initialised, which does not count. `reserved` must be null.
HRESULT CoInitializeEx(void* reserved, DWORD model);
// Undoes one successful CoInitializeEx of this thread; does nothing on a thread that is not initialised.
void CoUninitialize();

// Creates an object of class `clsid` through its registered factory and hands out interface `iid`.
// E_POINTER for a null `object`; CO_E_NOTINITIALIZED when this thread has not initialised COM;
// REGDB_E_CLASSNOTREG for a class nobody registered or a `context` without CLSCTX_INPROC_SERVER; else the
// factory's result. `*object` is null on every failure.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid, void** object);

// Writes the braced upper-case text of `guid` and a terminator into `buffer`. Returns the characters
// written, the terminator included, or 0 (nothing written, ERROR_INSUFFICIENT_BUFFER) when the buffer is
// too small.
int StringFromGUID2(const GUID& guid, std::span<char16_t> buffer);

}  // namespace platform
