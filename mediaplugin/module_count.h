#pragma once

// The library's count of live objects: class factories, plug-in objects and server locks. The library
// may be unloaded while it is 0. Any thread.

#include <cstdint>

namespace mediaplugin {

void AddModuleObject();
void RemoveModuleObject();
std::uint32_t ModuleObjectCount();

}  // namespace mediaplugin
