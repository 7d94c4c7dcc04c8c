// The physics engine library, "PhysicsEngine.DLL" in the device's \Windows: the four exports of
// physics_engine.h over ScrollMotion. It needs nothing of the platform at run time.

#include <memory>
#include <new>
#include <type_traits>

#include "platform/modules/exports.h"
#include "platform/physics/physics_engine.h"
#include "platform/physics/scroll_motion.h"

// Pairs a motion fixed at creation with the time last given. A query computes its answer from
// these alone, so no earlier query affects it.
struct platform::PhysicsEngine {
  explicit PhysicsEngine(const PhysicsEngineParameters& parameters) : motion(parameters), start_x(parameters.start_x) {}

  ScrollMotion motion;
  // Kept here because ScrollMotion follows y only; queries report it back unchanged as the x
  // position.
  std::int32_t start_x;
  DWORD time = 0;
};

using platform::PhysicsEngine;

ATRIUM_EXPORT platform::HRESULT CreatePhysicsEngine(const platform::PhysicsEngineParameters* parameters,
                                                    PhysicsEngine** engine) {
  if (!parameters || !engine) {
    return platform::E_POINTER;
  }
  *engine = nullptr;
  // Checked after the output is cleared, so a block of the wrong size leaves the caller with a
  // null engine and not an old pointer.
  if (parameters->size != platform::kPhysicsEngineParametersSize) {
    return platform::E_INVALIDARG;
  }
  // The nothrow form gives null when memory runs out, which becomes an error code instead of an
  // exception leaving the export.
  auto made = std::unique_ptr<PhysicsEngine>(new (std::nothrow) PhysicsEngine(*parameters));
  if (!made) {
    return platform::E_OUTOFMEMORY;
  }
  // The caller owns it from here until DestroyPhysicsEngine.
  *engine = made.release();
  return platform::S_OK;
}

ATRIUM_EXPORT platform::HRESULT DestroyPhysicsEngine(PhysicsEngine* engine) {
  if (!engine) {
    return platform::E_HANDLE;
  }
  // Deletes the engine on return, inside the library that allocated it. The caller's pointer is
  // dangling afterwards.
  std::unique_ptr<PhysicsEngine> owned(engine);
  return platform::S_OK;
}

ATRIUM_EXPORT platform::HRESULT SetPhysicsEngineUserTime(PhysicsEngine* engine, platform::DWORD milliseconds) {
  if (!engine) {
    return platform::E_HANDLE;
  }
  // Only stored; the position is computed on query. Times may repeat or go back, since the motion
  // is always worked out from its start.
  engine->time = milliseconds;
  return platform::S_OK;
}

ATRIUM_EXPORT platform::HRESULT QueryPhysicsEngine(PhysicsEngine* engine, platform::PhysicsEngineState* state) {
  if (!engine) {
    return platform::E_HANDLE;
  }
  if (!state) {
    return platform::E_POINTER;
  }
  // Checked before anything is written, so a refused block keeps its contents.
  if (state->size != platform::kPhysicsEngineStateSize) {
    return platform::E_INVALIDARG;
  }
  // For a start of 0, velocity 3000, angle 16384 (straight up), step 1 and a range of 0 to 4500,
  // time 1000 gives position 2250 and velocity 1500, unfinished; at 2000 it rests at 3000.
  const platform::ScrollSample sample = engine->motion.At(engine->time);
  state->time = engine->time;
  state->position_x = engine->start_x;
  state->position_y = sample.position;
  state->velocity_x = 0;
  state->velocity_y = sample.velocity;
  state->finished = sample.finished ? 1u : 0u;
  return platform::S_OK;
}

// Each export must match the routine type that callers cast it to.
static_assert(std::is_same_v<decltype(&CreatePhysicsEngine), platform::CreatePhysicsEngineRoutine>);
static_assert(std::is_same_v<decltype(&DestroyPhysicsEngine), platform::DestroyPhysicsEngineRoutine>);
static_assert(std::is_same_v<decltype(&SetPhysicsEngineUserTime), platform::SetPhysicsEngineUserTimeRoutine>);
static_assert(std::is_same_v<decltype(&QueryPhysicsEngine), platform::QueryPhysicsEngineRoutine>);
