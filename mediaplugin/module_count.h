#pragma once

// The library's count of live objects: class factories, plug-in objects and server locks. The library
// may be unloaded while it is 0. The count is made, zeroed, from the library's allocator when the library
// is attached to a process and freed when it is detached; objects live only in between. Any thread.

#include <cstdint>

namespace mediaplugin {

// False when the count cannot be allocated (the load fails).
bool CreateModuleCount();
void FreeModuleCount();

void AddModuleObject();
void RemoveModuleObject();
std::uint32_t ModuleObjectCount();

}  // namespace mediaplugin
