// A code library for the loader's tests: an entry point that reports, exports by name and by ordinal.

#include <cstdint>

#include "platform/modules/exports.h"

extern "C" void RecordModuleEvent(std::uint32_t module, std::uint32_t reason);

namespace {

constexpr platform::WORD kTwiceOrdinal = 7;

bool FixtureMain(platform::HMODULE module, platform::DWORD reason, void* /*reserved*/) {
  RecordModuleEvent(module.Id(), reason);
  return true;
}

int Twice(int value) {
  return 2 * value;
}

}  // namespace

ATRIUM_MODULE_ENTRY(FixtureMain)
ATRIUM_ORDINAL_EXPORTS({kTwiceOrdinal, platform::ExportOf(&Twice)})

ATRIUM_EXPORT int FixtureAdd(int a, int b) {
  return a + b;
}
