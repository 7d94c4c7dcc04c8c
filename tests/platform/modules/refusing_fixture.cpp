// A code library whose entry point refuses the attach.

#include <cstdint>

#include "platform/modules/exports.h"

extern "C" void RecordModuleEvent(std::uint32_t module, std::uint32_t reason);

namespace {

bool RefusingMain(platform::HMODULE module, platform::DWORD reason, void* /*reserved*/) {
  RecordModuleEvent(module.Id(), reason);
  return reason != platform::DLL_PROCESS_ATTACH;
}

}  // namespace

ATRIUM_MODULE_ENTRY(RefusingMain)
