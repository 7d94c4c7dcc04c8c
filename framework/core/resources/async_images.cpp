#include <new>

#include "framework/core/base/string_compare.h"
#include "framework/core/host/callback_messages.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/resources/special_image_name.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/messages.h"

namespace framework {
namespace {

bool IsRequestFor(const AsyncImageRequest& request, std::u16string_view name, platform::SIZE size) {
  return request.requested_size == size && TextEquals(request.name.View(), name, CaseRule::kIgnore);
}

// The number of the completion message, registered on first use; 0 when it cannot be.
platform::UINT CreateImageMessage() {
  if (const platform::UINT message = GetCallbackMessages().create_image; message != 0) {
    return message;
  }
  RegisterCallbackMessages();
  return GetCallbackMessages().create_image;
}

// Calls the listener with its own reference on the picture, so that the listener may drop the entry.
platform::HRESULT Answer(const CCachedImage& entry, std::u16string_view name, const ImageListener& listener) {
  const platform::RefPtr<platform::ILatticeImage> image(entry.GetImage());
  listener.Invoke(image.Get(), name);
  return platform::S_OK;
}

}  // namespace

platform::HRESULT CResourceManager::RequestImageAsync(platform::HWND window, std::u16string_view name,
                                                      platform::SIZE size, ImageScaleMode mode,
                                                      platform::DWORD surface_flags, const ImageListener& listener,
                                                      platform::RefPtr<CImageListenerEvent>* pending) {
  if (!pending) {
    return platform::E_INVALIDARG;
  }
  pending->Reset();
  if (name.empty() || !window) {
    return platform::E_INVALIDARG;
  }
  if (!running_) {
    return platform::E_UNEXPECTED;
  }
  // Snapshots and the wallpaper are drawn from the screen and the shell, which belong to this thread.
  if (IsSpecialImageName(name)) {
    return AnswerSpecialSource(name, size, mode, surface_flags, listener);
  }
  PurgeUnusedImages();
  {
    platform::CriticalSectionLock hold(image_lock_);
    if (const CCachedImage* cached = FindImageLocked(name, size)) {
      return Answer(*cached, name, listener);
    }
  }
  RETURN_IF_FAILED(StartWorker());
  return QueueRequest(window, name, size, mode, surface_flags, listener, pending);
}

platform::HRESULT CResourceManager::AnswerSpecialSource(std::u16string_view name, platform::SIZE size,
                                                        ImageScaleMode mode, platform::DWORD surface_flags,
                                                        const ImageListener& listener) {
  CCachedImage* entry = nullptr;
  RETURN_IF_FAILED(GetImage(name, size, mode, surface_flags, &entry));
  platform::CriticalSectionLock hold(image_lock_);
  return Answer(*entry, name, listener);
}

platform::HRESULT CResourceManager::StartWorker() {
  if (!request_event_) {
    request_event_.Reset(platform::CreateEvent(false, false));
    if (!request_event_) {
      return platform::E_OUTOFMEMORY;
    }
  }
  if (!worker_) {
    worker_.Reset(platform::CreateThread(&CResourceManager::ImageWorkerThreadProc, this));
    if (!worker_) {
      return platform::E_OUTOFMEMORY;
    }
  }
  return platform::S_OK;
}

platform::HRESULT CResourceManager::QueueRequest(platform::HWND window, std::u16string_view name, platform::SIZE size,
                                                 ImageScaleMode mode, platform::DWORD surface_flags,
                                                 const ImageListener& listener,
                                                 platform::RefPtr<CImageListenerEvent>* pending) {
  platform::CriticalSectionLock hold(request_lock_);
  for (const std::unique_ptr<AsyncImageRequest>& queued : queue_) {
    if (IsRequestFor(*queued, name, size)) {
      queued->listeners->Listeners().Add(listener);
      *pending = queued->listeners;
      return platform::S_OK;
    }
  }
  std::unique_ptr<AsyncImageRequest> request(new (std::nothrow) AsyncImageRequest());
  if (!request || !request->name.Assign(name)) {
    return platform::E_OUTOFMEMORY;
  }
  request->window = window;
  request->requested_size = size;
  request->scale_mode = mode;
  request->surface_flags = surface_flags;
  request->listeners = platform::MakeRef<CImageListenerEvent>();
  request->listeners->Listeners().Add(listener);
  platform::RefPtr<CImageListenerEvent> listeners = request->listeners;
  if (!queue_.PushBack(std::move(request))) {
    return platform::E_OUTOFMEMORY;
  }
  *pending = std::move(listeners);
  platform::SetEvent(request_event_.Get());
  return platform::S_OK;
}

platform::DWORD CResourceManager::ImageWorkerThreadProc(void* manager) {
  if (manager) {
    static_cast<CResourceManager*>(manager)->ImageWorkerLoop();
  }
  return 0;
}

void CResourceManager::ImageWorkerLoop() {
  platform::RefPtr<platform::IImagingFactory> factory;
  if (platform::Failed(platform::CreateImagingFactory(factory.Put()))) {
    return;
  }
  while (running_ &&
         platform::WaitForSingleObject(request_event_.Get(), platform::INFINITE) == platform::WAIT_OBJECT_0) {
    // The whole queue, including what arrives meanwhile: one signal may stand for many requests.
    while (running_) {
      std::unique_ptr<AsyncImageRequest> request = TakeNextRequest();
      if (!request) {
        break;
      }
      DecodeRequest(std::move(request), factory.Get());
    }
  }
}

std::unique_ptr<AsyncImageRequest> CResourceManager::TakeNextRequest() {
  // Tested and taken under one hold: ClearCaches may empty the queue in between otherwise.
  platform::CriticalSectionLock hold(request_lock_);
  if (queue_.IsEmpty()) {
    return nullptr;
  }
  std::unique_ptr<AsyncImageRequest> request = std::move(queue_.Front());
  queue_.PopFront();
  return request;
}

void CResourceManager::DecodeRequest(std::unique_ptr<AsyncImageRequest> request, platform::IImagingFactory* factory) {
  // A request that fails here is dropped: its listeners are never called.
  request->image = platform::MakeRef<CCachedImage>();
  if (platform::Failed(request->image->Load(request->name.View(), request->requested_size, request->scale_mode,
                                            request->surface_flags, factory))) {
    return;
  }
  const platform::UINT message = CreateImageMessage();
  platform::CriticalSectionLock hold(request_lock_);
  AsyncImageRequest* posted = request.get();
  // Recorded before the post, so the window's thread finds it whenever the message arrives.
  if (message == 0 || !posted_.PushBack(std::move(request))) {
    return;
  }
  if (!platform::PostMessage(posted->window, message, reinterpret_cast<platform::WPARAM>(posted), 0)) {
    posted_.PopBack();
  }
}

platform::HRESULT CResourceManager::CompleteImageRequest(platform::WPARAM request) {
  std::unique_ptr<AsyncImageRequest> completed;
  {
    platform::CriticalSectionLock hold(request_lock_);
    for (auto posted = posted_.begin(); posted != posted_.end(); ++posted) {
      if (reinterpret_cast<platform::WPARAM>(posted->get()) == request) {
        completed = std::move(*posted);
        posted_.Erase(posted);
        break;
      }
    }
  }
  FreeDeadPostedRequests();
  if (!completed) {
    return platform::E_INVALIDARG;
  }
  platform::CriticalSectionLock hold(image_lock_);
  if (!images_.PushBack(completed->image)) {
    return platform::E_OUTOFMEMORY;
  }
  const platform::RefPtr<platform::ILatticeImage> image(completed->image->GetImage());
  completed->image.Reset();
  completed->listeners->Listeners().Fire(image.Get(), completed->name.View());
  return platform::S_OK;
}

}  // namespace framework
