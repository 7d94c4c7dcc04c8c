#pragma once

// The physics engine library, "PhysicsEngine.DLL" in the device's \Windows: the motion of flicked
// content along one axis. Programs load it by name and resolve its four exports by name; it carries
// no state of its own beyond the engines it hands out.
//
// An engine is made from a parameter block (the start velocity, the scroll bounds, the view and the start
// position), then told the time since the flick began and asked for the position at that time. Positions
// are content positions: 0 shows the top of the content and the position grows as the content moves up.
// The engine moves along y only and keeps the position between the bounds' top and their bottom less the
// view height; a start position beyond either springs back to it. Every motion finishes in bounded time.
//
// One thread uses an engine at a time; separate engines are independent.

#include <cstdint>

#include "platform/base/hresult.h"

namespace platform {

// What the engine is told. Little-endian 32-bit words, 64 bytes.
struct PhysicsEngineParameters {
  std::uint32_t size = 0;  // kPhysicsEngineParametersSize
  std::uint32_t reserved = 0;
  std::uint32_t version = 0;  // kPhysicsEngineVersion
  // Pixels a second, signed; only its size counts: the angle gives the direction.
  std::int32_t velocity = 0;
  // Of the finger's movement, counter-clockwise from the right in 1/65536 of a turn, up being a quarter.
  std::uint32_t angle = 0;
  // Which axes move and which spring back; the engine honours y alone, whatever these say.
  std::uint8_t scroll_x = 0;
  std::uint8_t scroll_y = 0;
  std::uint8_t spring_x = 0;
  std::uint8_t spring_y = 0;
  std::int32_t bounds_left = 0;
  std::int32_t bounds_top = 0;
  std::int32_t bounds_right = 0;
  std::int32_t bounds_bottom = 0;
  std::int32_t view_width = 0;
  std::int32_t view_height = 0;
  std::int32_t start_x = 0;
  std::int32_t start_y = 0;
  // Positions are reported in whole steps of this many pixels (1: every pixel).
  std::int32_t step_x = 0;
  std::int32_t step_y = 0;
};

// What the engine reports. 28 bytes; the caller sets `size` before each query.
struct PhysicsEngineState {
  std::uint32_t size = 0;  // kPhysicsEngineStateSize
  std::uint32_t time = 0;  // the milliseconds last given
  std::int32_t position_x = 0;
  std::int32_t position_y = 0;
  std::int32_t velocity_x = 0;
  std::int32_t velocity_y = 0;  // pixels a second along the position
  std::uint32_t finished = 0;   // non-zero once the motion has ended
};

constexpr std::uint32_t kPhysicsEngineParametersSize = 64;
constexpr std::uint32_t kPhysicsEngineStateSize = 28;
constexpr std::uint32_t kPhysicsEngineVersion = 1;
static_assert(sizeof(PhysicsEngineParameters) == kPhysicsEngineParametersSize);
static_assert(sizeof(PhysicsEngineState) == kPhysicsEngineStateSize);

// An engine made by the library; the caller owns it until it hands it to the destroy export.
struct PhysicsEngine;

// E_POINTER for a missing pointer, E_INVALIDARG for a block whose size word is not 64, E_OUTOFMEMORY.
using CreatePhysicsEngineRoutine = HRESULT (*)(const PhysicsEngineParameters* parameters, PhysicsEngine** engine);
// E_HANDLE for a null engine.
using DestroyPhysicsEngineRoutine = HRESULT (*)(PhysicsEngine* engine);
// Milliseconds since the motion began. E_HANDLE for a null engine.
using SetPhysicsEngineUserTimeRoutine = HRESULT (*)(PhysicsEngine* engine, DWORD milliseconds);
// The state at the time last given (0 before any). E_HANDLE, E_POINTER, and E_INVALIDARG for a block whose
// size word is not 28.
using QueryPhysicsEngineRoutine = HRESULT (*)(PhysicsEngine* engine, PhysicsEngineState* state);

constexpr char16_t kPhysicsEngineLibrary[] = u"PhysicsEngine.DLL";
constexpr char16_t kCreatePhysicsEngineName[] = u"CreatePhysicsEngine";
constexpr char16_t kDestroyPhysicsEngineName[] = u"DestroyPhysicsEngine";
constexpr char16_t kSetPhysicsEngineUserTimeName[] = u"SetPhysicsEngineUserTime";
constexpr char16_t kQueryPhysicsEngineName[] = u"QueryPhysicsEngine";

}  // namespace platform
