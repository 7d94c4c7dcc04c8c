#include "platform/base/kernel_object.h"

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace platform {
namespace {

HandleTable<HANDLE, KernelObject>& TheKernelObjects() {
  static HandleTable<HANDLE, KernelObject> objects;
  return objects;
}

}  // namespace

HANDLE AddKernelObject(std::shared_ptr<KernelObject> object) {
  return TheKernelObjects().Add(std::move(object));
}

std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle) {
  return TheKernelObjects().Find(handle);
}

bool CloseHandle(HANDLE handle) {
  // The object may do real work as it dies (flush, join); let that happen outside the table's lock.
  std::shared_ptr<KernelObject> object = TheKernelObjects().Remove(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  object.reset();
  return true;
}

}  // namespace platform
