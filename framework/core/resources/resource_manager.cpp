/*
 * Owns the one manager of the process, shares its fonts, and tears down what the manager holds.
 * Clearing empties the caches and the waiting queue while the decoding thread may go on; shutting
 * down ends that thread first, then clears, then frees the posted requests that are left. Lists
 * are swapped out under their lock and destroyed after it is left.
 */
#include "framework/core/resources/resource_manager.h"

#include "framework/core/base/string_compare.h"
#include "platform/threads/event.h"
#include "platform/threads/wait.h"
#include "platform/windowing/window.h"

namespace framework {
namespace {

CResourceManager*& Instance() {
  static CResourceManager* instance = nullptr;
  return instance;
}

}  // namespace

CResourceManager::~CResourceManager() {
  Shutdown();
}

CResourceManager& GetResourceManager() {
  CResourceManager*& instance = Instance();
  if (!instance) {
    instance = new CResourceManager();
  }
  return *instance;
}

void DestroyResourceManager() {
  // The pointer is cleared before the destructor runs, and deleting null does nothing when no
  // manager was made.
  delete std::exchange(Instance(), nullptr);
}

platform::HRESULT CResourceManager::GetFont(std::u16string_view face, float size, std::uint32_t style,
                                            std::uint32_t quality, platform::RefPtr<CCachedFont>* font) {
  // Written as a negated comparison so that a NaN size is refused too.
  if (face.empty() || !(size > 0.0F) || !font) {
    return platform::E_INVALIDARG;
  }
  for (const platform::RefPtr<CCachedFont>& cached : fonts_) {
    // Sizes are compared exactly, so 12.0 and 12.5 are two fonts.
    if (cached->GetSize() == size && cached->GetStyle() == style && cached->GetQuality() == quality &&
        TextEquals(cached->GetFaceName(), face, CaseRule::kIgnore)) {
      *font = cached;
      return platform::S_OK;
    }
  }
  auto made = platform::MakeRef<CCachedFont>();
  RETURN_IF_FAILED(made->Create(face, size, style, quality));
  if (!fonts_.PushBack(made)) {
    return platform::E_OUTOFMEMORY;
  }
  *font = std::move(made);
  return platform::S_OK;
}

void CResourceManager::ClearCaches() {
  fonts_.Clear();
  {
    // Released outside the lock: an image object's end may call back into the manager.
    CPtrList<platform::RefPtr<CCachedImage>> dropped;
    // Taken after the list is declared, so leaving the scope unlocks first and destroys the
    // pictures second.
    platform::CriticalSectionLock hold(image_lock_);
    std::swap(dropped, images_);
  }
  FreeResourceModules();
  RequestList dropped_requests;
  {
    platform::CriticalSectionLock hold(request_lock_);
    std::swap(dropped_requests, queue_);
  }
  FreeDeadPostedRequests();
}

void CResourceManager::FreeDeadPostedRequests() {
  // A message to a window that died is never handed back; its request, picture included, ends here.
  platform::CriticalSectionLock hold(request_lock_);
  // Erase gives the element after the removed one, so the walk goes on without skipping any.
  for (auto request = posted_.begin(); request != posted_.end();) {
    request = platform::IsWindow((*request)->window) ? std::next(request) : posted_.Erase(request);
  }
}

void CResourceManager::Shutdown() {
  // Cleared before the event is set, so that a decoding thread woken by it finds the flag already
  // down.
  running_ = false;
  if (worker_) {
    platform::SetEvent(request_event_.Get());
    // The decode in progress ends first; then the loop sees the flag.
    platform::WaitForSingleObject(worker_.Get(), platform::INFINITE);
    worker_.Reset();
  }
  // With the thread ended, nothing can move a request from the queue to the posted list during the
  // clearing. A second shutdown, such as the destructor's after an explicit one, finds no thread
  // and empty lists.
  ClearCaches();
  // Closed only now, after the thread that uses it has ended.
  request_event_.Reset();
  RequestList posted;
  {
    platform::CriticalSectionLock hold(request_lock_);
    // Takes the requests whose windows still live, which the clearing above leaves in place.
    std::swap(posted, posted_);
  }
}

}  // namespace framework
