#pragma once

// The services as this platform keeps them, shared by its service control and its process start. Any
// thread: every call takes the table's lock.

#include <string>
#include <string_view>

namespace platform {

// Whether the service `name` runs now.
bool ServiceRuns(std::u16string_view name);
// A program has started: every service set up to run after a start now runs.
void StartServicesAfterProgram();

}  // namespace platform
