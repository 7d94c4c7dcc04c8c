#include "mediaplugin/module_count.h"

#include <atomic>
#include <new>

#include "mediaplugin/xme_memory.h"

namespace mediaplugin {
namespace {

using ObjectCount = std::atomic<std::uint32_t>;

// Constant-initialised: the library runs no start-up code before its entry point.
constinit ObjectCount* object_count = nullptr;

}  // namespace

bool CreateModuleCount() {
  void* block = XMEMemNew(sizeof(ObjectCount));
  if (!block) {
    return false;
  }
  object_count = new (block) ObjectCount(0);
  return true;
}

void FreeModuleCount() {
  if (object_count) {
    object_count->~ObjectCount();
    XMEMemFree(object_count);
    object_count = nullptr;
  }
}

void AddModuleObject() {
  object_count->fetch_add(1, std::memory_order_relaxed);
}

void RemoveModuleObject() {
  object_count->fetch_sub(1, std::memory_order_acq_rel);
}

std::uint32_t ModuleObjectCount() {
  return object_count->load(std::memory_order_acquire);
}

}  // namespace mediaplugin
