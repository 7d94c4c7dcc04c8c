#include "framework/controls/grid/physics_engine_binding.h"

#include "framework/core/element/late_bound_export.h"

namespace framework {
namespace {

// The library's handle, shared by the four exports; each export keeps its own address.
platform::HMODULE physics_library;

template <typename Routine>
Routine Bind(platform::FARPROC* address, std::u16string_view name) {
  LoadProcAddress(&physics_library, platform::kPhysicsEngineLibrary, address, name);
  return reinterpret_cast<Routine>(*address);
}

}  // namespace

platform::HRESULT CreatePhysicsEngine(const platform::PhysicsEngineParameters& parameters,
                                      platform::PhysicsEngine** engine) {
  static platform::FARPROC address = nullptr;
  const auto routine = Bind<platform::CreatePhysicsEngineRoutine>(&address, platform::kCreatePhysicsEngineName);
  return routine ? routine(&parameters, engine) : platform::E_FAIL;
}

platform::HRESULT DestroyPhysicsEngine(platform::PhysicsEngine* engine) {
  static platform::FARPROC address = nullptr;
  const auto routine = Bind<platform::DestroyPhysicsEngineRoutine>(&address, platform::kDestroyPhysicsEngineName);
  return routine ? routine(engine) : platform::E_FAIL;
}

platform::HRESULT SetPhysicsEngineUserTime(platform::PhysicsEngine* engine, platform::DWORD milliseconds) {
  static platform::FARPROC address = nullptr;
  const auto routine =
      Bind<platform::SetPhysicsEngineUserTimeRoutine>(&address, platform::kSetPhysicsEngineUserTimeName);
  return routine ? routine(engine, milliseconds) : platform::E_FAIL;
}

platform::HRESULT QueryPhysicsEngine(platform::PhysicsEngine* engine, platform::PhysicsEngineState* state) {
  static platform::FARPROC address = nullptr;
  const auto routine = Bind<platform::QueryPhysicsEngineRoutine>(&address, platform::kQueryPhysicsEngineName);
  return routine ? routine(engine, state) : platform::E_FAIL;
}

}  // namespace framework
