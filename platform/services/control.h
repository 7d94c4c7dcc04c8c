#pragma once

// The services' control face, for the simulator and the tests; the product never includes it.
//
// A service is set up by name with whether it runs now and whether it runs once a program has been
// started (the program that signs the user in starts it, say); by default a service runs after a start.
// Every control request is recorded. Any thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

struct ServiceSetup {
  bool running = false;
  // Whether it runs after the next CreateProcess.
  bool running_after_start = true;
};

// Sets the service `name` up; replaces an earlier setup.
void SetUpService(std::u16string_view name, const ServiceSetup& setup);

struct ServiceRequest {
  std::u16string service;
  DWORD code = 0;
  std::vector<BYTE> input;
};

// The requests sent since the last reset, in order.
std::vector<ServiceRequest> GetServiceRequests();
// Forgets every service and request.
void ResetServices();

}  // namespace platform
