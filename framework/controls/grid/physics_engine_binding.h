#pragma once

// The physics engine library (platform/physics/physics_engine.h) as the grid binds it: each wrapper
// loads "PhysicsEngine.DLL" on its first call when it is not loaded yet and resolves its own export by
// name. The library stays loaded for the life of the process. A missing library or export is looked for
// again by the next call; meanwhile the wrapper answers E_FAIL without calling anything. Otherwise each
// answers what the export answers. UI thread only.

#include "platform/base/hresult.h"
#include "platform/physics/physics_engine.h"

namespace framework {

platform::HRESULT CreatePhysicsEngine(const platform::PhysicsEngineParameters& parameters,
                                      platform::PhysicsEngine** engine);
platform::HRESULT DestroyPhysicsEngine(platform::PhysicsEngine* engine);
platform::HRESULT SetPhysicsEngineUserTime(platform::PhysicsEngine* engine, platform::DWORD milliseconds);
platform::HRESULT QueryPhysicsEngine(platform::PhysicsEngine* engine, platform::PhysicsEngineState* state);

}  // namespace framework
