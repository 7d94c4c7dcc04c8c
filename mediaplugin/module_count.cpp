#include "mediaplugin/module_count.h"

#include <atomic>

namespace mediaplugin {
namespace {

// Constant-initialised: the library runs no start-up code before its entry point.
constinit std::atomic<std::uint32_t> object_count{0};

}  // namespace

void AddModuleObject() {
  object_count.fetch_add(1, std::memory_order_relaxed);
}

void RemoveModuleObject() {
  object_count.fetch_sub(1, std::memory_order_acq_rel);
}

std::uint32_t ModuleObjectCount() {
  return object_count.load(std::memory_order_acquire);
}

}  // namespace mediaplugin
