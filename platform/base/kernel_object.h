#pragma once

// Kernel objects: files, events, threads, message queues and the other objects behind a HANDLE. Every
// service that hands out a HANDLE derives its object from KernelObject and adds it here, so that one
// CloseHandle serves them all and a handle of one kind is never mistaken for another.
//
// Any thread may add, find and close. Closing drops the table's reference; the object's destructor does
// the closing work once the last holder lets go.

#include <memory>

#include "platform/base/handle.h"

namespace platform {

// What a failed creating call returns where the platform's contract says "invalid handle value".
constexpr HANDLE INVALID_HANDLE_VALUE{0xFFFFFFFFu};

class KernelObject {
 public:
  KernelObject() = default;
  KernelObject(const KernelObject&) = delete;
  KernelObject& operator=(const KernelObject&) = delete;
  virtual ~KernelObject() = default;
};

// Takes a reference to `object` and returns its new handle.
HANDLE AddKernelObject(std::shared_ptr<KernelObject> object);

// The object behind `handle`, or null for a null, unknown, closed or invalid handle.
std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle);

// The object behind `handle` when it is a `T`; null otherwise (also for objects of another kind).
template <typename T>
std::shared_ptr<T> FindKernelObjectOf(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindKernelObject(handle));
}

// Closes the handle. Fails (false, ERROR_INVALID_HANDLE) for a null, unknown or already closed handle.
bool CloseHandle(HANDLE handle);

}  // namespace platform
