/*
 * Hands out one imaging factory made on demand, with a mutex around the shared pointer so that
 * simultaneous first calls create it once.
 */
#include "framework/core/host/imaging_factory.h"

#include <mutex>

namespace framework {
namespace {

struct SharedFactory {
  std::mutex lock;
  platform::RefPtr<platform::IImagingFactory> factory;
};

SharedFactory& TheFactory() {
  static SharedFactory shared;
  return shared;
}

}  // namespace

platform::HRESULT GetImagingFactory(platform::RefPtr<platform::IImagingFactory>* factory) {
  if (!factory) {
    return platform::E_INVALIDARG;
  }
  SharedFactory& shared = TheFactory();
  std::lock_guard hold(shared.lock);
  if (!shared.factory) {
    RETURN_IF_FAILED(platform::CreateImagingFactory(shared.factory.Put()));
  }
  *factory = shared.factory;
  return platform::S_OK;
}

void ReleaseImagingFactory() {
  // Declared before the lock guard and so destroyed after it: a last reference is let go outside
  // the mutex.
  platform::RefPtr<platform::IImagingFactory> released;
  SharedFactory& shared = TheFactory();
  std::lock_guard hold(shared.lock);
  released.Swap(shared.factory);
}

}  // namespace framework
