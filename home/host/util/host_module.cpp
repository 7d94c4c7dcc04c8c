/*
 * Keeps one module handle for the process, null until SetHostModule stores one.
 */
#include "home/host/util/host_module.h"

namespace home {
namespace {

platform::HMODULE host_module;

}  // namespace

platform::HMODULE HostModule() {
  return host_module;
}

void SetHostModule(platform::HMODULE module) {
  host_module = module;
}

}  // namespace home
