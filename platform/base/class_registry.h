#pragma once

// The process-wide class registry behind CoCreateInstance. Platform services register the classes they
// serve; a loader of in-process servers installs a lookup that finds the factory of a class that nobody
// registered (from a module named in the registry, say). The product never includes this header.
// Any thread may register, revoke and look up.

#include <functional>

#include "platform/base/com.h"
#include "platform/base/ref_ptr.h"

namespace platform {

// Serves `clsid` with `factory` (a reference held) from now on. E_INVALIDARG for a null factory;
// E_FAIL when the class already has a factory.
HRESULT RegisterClassFactory(const CLSID& clsid, const RefPtr<IClassFactory>& factory);
// Forgets the factory of `clsid`; E_INVALIDARG when it has none.
HRESULT RevokeClassFactory(const CLSID& clsid);

// Finds the factory of a class that has no registered one: S_OK and `factory`, or a failure
// (REGDB_E_CLASSNOTREG for a class it does not know either). Runs on the creating thread, outside the
// registry's lock.
using ClassFactoryLookup = std::function<HRESULT(const CLSID& clsid, RefPtr<IClassFactory>* factory)>;
// Installs the lookup, replacing any earlier one; an empty function removes it.
void SetClassFactoryLookup(ClassFactoryLookup lookup);

// The factory for `clsid`: the registered one, else the lookup's. REGDB_E_CLASSNOTREG when neither has one.
HRESULT GetClassFactory(const CLSID& clsid, RefPtr<IClassFactory>* factory);

}  // namespace platform
