#pragma once

// CResourceManager: the process-wide cache behind the framework's texts and images. It shares platform
// fonts, keeps resource modules open by file name, resolves reference strings, caches decoded pictures
// by source name and box, and decodes pictures on a thread of its own.
//
// Threads. Everything is called on the UI thread (the thread that pumps the canvas windows). The image
// list is guarded by the image lock and the request queue by the request lock, never held together; the
// decoding thread takes only the request lock. Listeners run on the UI thread with the image lock held
// (the lock may be re-entered, so a listener may call the manager, but must not wait for the decoder).
//
// Reference strings are split at commas; runs of commas make no empty fields and spaces stay part of a
// field:
//   string    "module.dll,12"                     module file name, decimal string id
//   image     "module.dll,100,RT_ICON[,index]"    module, decimal id, type name, optional decimal index
//   registry  "HKLM,Software\Key,Value"           root (HKCU, HKLM, HKU, HKCR), key path, value name
//
// Failures: malformed arguments and references, unknown root or type names, modules that cannot be
// loaded and registry values that cannot be read give E_INVALIDARG; exhausted memory E_OUTOFMEMORY.
// A failed call leaves the caches as they were.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/base/hash_map.h"
#include "framework/core/base/inline_string.h"
#include "framework/core/base/list.h"
#include "framework/core/resources/cached_font.h"
#include "framework/core/resources/cached_image.h"
#include "framework/core/resources/gdi_handles.h"
#include "framework/core/resources/image_listener.h"
#include "framework/core/resources/image_request.h"
#include "framework/core/resources/scaled_size.h"
#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/modules/resource_type.h"
#include "platform/threads/critical_section.h"

namespace framework {

// Where CImage loads a module picture from, as an image reference resolves it.
struct ModuleImage {
  platform::HMODULE module;
  platform::WORD id = 0;
  platform::WORD index = 0;
  platform::WORD type = 0;
};

// The longest string resource or registry text read, in characters.
constexpr std::size_t kMaxResourceTextChars = 259;

class CResourceManager {
 public:
  CResourceManager() = default;
  // Shutdown.
  ~CResourceManager();
  CResourceManager(const CResourceManager&) = delete;
  CResourceManager& operator=(const CResourceManager&) = delete;

  // Fonts. A font of equal face (ignoring case), size, style and quality is shared; the first request's
  // face text is kept. E_INVALIDARG for an empty face or a size not above 0.
  platform::HRESULT GetFont(std::u16string_view face, float size, std::uint32_t style, std::uint32_t quality,
                            platform::RefPtr<CCachedFont>* font);

  // Resource modules, opened as data files and kept by file name (case kept) until FreeResourceModules.
  // A handle is valid only for the call in which it is used.
  platform::HRESULT GetResourceModule(std::u16string_view module_name, platform::HMODULE* module);
  void FreeResourceModules();

  // Strings: at most kMaxResourceTextChars characters; a missing string reads as empty text.
  platform::HRESULT LoadStringResource(platform::HMODULE module, platform::UINT id, CInlineString* text);
  platform::HRESULT LoadModuleString(std::u16string_view module_name, platform::UINT id, CInlineString* text);
  platform::HRESULT LoadModuleStringById(std::u16string_view module_name, std::u16string_view id, CInlineString* text);
  platform::HRESULT LoadStringReference(std::u16string_view reference, CInlineString* text);

  // Module pictures: resolves, loads nothing. Type names RT_GROUP_ICON, RT_ICON, RT_BITMAP, RT_RCDATA
  // (ignoring case); id and index are cut to 16 bits.
  platform::HRESULT LoadModuleImage(std::u16string_view module_name, std::u16string_view id, std::int32_t index,
                                    std::u16string_view type_name, ModuleImage* image);
  platform::HRESULT LoadImageReference(std::u16string_view reference, ModuleImage* image);

  // Registry texts of any value type.
  platform::HRESULT ReadRegistryString(std::u16string_view root, std::u16string_view key,
                                       std::u16string_view value_name, CInlineString* text);
  platform::HRESULT ReadRegistryReference(std::u16string_view reference, CInlineString* text);

  // The image cache. GetImage hands out the cache's own entry (no reference added); GetImageInterface
  // one reference on the entry's image object. Both first drop the entries nobody else uses.
  platform::HRESULT GetImage(std::u16string_view name, platform::SIZE size, ImageScaleMode mode,
                             platform::DWORD surface_flags, CCachedImage** image);
  platform::HRESULT GetImageInterface(std::u16string_view name, platform::SIZE size, ImageScaleMode mode,
                                      platform::DWORD surface_flags, platform::RefPtr<platform::ILatticeImage>* image);
  // Drops every entry whose image object only the entry holds.
  void PurgeUnusedImages();
  // The first ordinary entry of that name (ignoring case) and box; wallpaper renders are skipped. No
  // reference added.
  CCachedImage* FindImage(std::u16string_view name, platform::SIZE size);
  // Refreshes, in list order, the entries whose names begin with `prefix` (exactly); an entry named
  // exactly `prefix` ends the walk with its result, as does a failure. E_FAIL when the walk reaches the
  // end.
  platform::HRESULT ReloadImagesByName(std::u16string_view prefix);
  // Refreshes every wallpaper render; the first failure ends the walk. E_FAIL when the walk reaches the
  // end.
  platform::HRESULT ReloadWallpaperImages();

  // Asynchronous decoding. A cached picture is handed to `listener` before the call returns (and
  // `*pending` stays null). Otherwise the listener joins the queued request of the same name (ignoring
  // case) and box, or a new one, and `*pending` receives that request's listener event: the caller
  // removes its listener from it when it asks again or dies. Special sources are rendered here, on the
  // UI thread, and answered like a cached picture. E_INVALIDARG for an empty name or a null window;
  // E_OUTOFMEMORY when the event, the thread or the request cannot be made.
  platform::HRESULT RequestImageAsync(platform::HWND window, std::u16string_view name, platform::SIZE size,
                                      ImageScaleMode mode, platform::DWORD surface_flags, const ImageListener& listener,
                                      platform::RefPtr<CImageListenerEvent>* pending);
  // For the canvas window procedure, with the wParam of kCreateImageCallbackMessageName: caches the
  // request's picture, calls its listeners and frees the request. E_INVALIDARG for anything that is no
  // request this manager posted (already completed, or freed with its dead window).
  platform::HRESULT CompleteImageRequest(platform::WPARAM request);

  // Drops fonts, cached pictures, resource modules and queued requests, and frees posted requests whose
  // window is gone. Holders of fonts and image objects keep theirs.
  void ClearCaches();
  // Stops the decoding thread (waiting for the decode in progress to end), clears the caches and frees
  // every posted request. Afterwards asynchronous requests fail with E_UNEXPECTED.
  void Shutdown();

 private:
  using RequestList = CList<std::unique_ptr<AsyncImageRequest>>;

  static platform::DWORD ImageWorkerThreadProc(void* manager);
  void ImageWorkerLoop();
  void DecodeRequest(std::unique_ptr<AsyncImageRequest> request, platform::IImagingFactory* factory);
  std::unique_ptr<AsyncImageRequest> TakeNextRequest();
  platform::HRESULT StartWorker();
  platform::HRESULT AnswerFromCache(std::u16string_view name, platform::SIZE size, const ImageListener& listener);
  platform::HRESULT AnswerSpecialSource(std::u16string_view name, platform::SIZE size, ImageScaleMode mode,
                                        platform::DWORD surface_flags, const ImageListener& listener);
  platform::HRESULT QueueRequest(platform::HWND window, std::u16string_view name, platform::SIZE size,
                                 ImageScaleMode mode, platform::DWORD surface_flags, const ImageListener& listener,
                                 platform::RefPtr<CImageListenerEvent>* pending);
  void FreeDeadPostedRequests();
  CCachedImage* FindImageLocked(std::u16string_view name, platform::SIZE size);

  CPtrList<platform::RefPtr<CCachedFont>> fonts_;
  // Guarded by image_lock_.
  CPtrList<platform::RefPtr<CCachedImage>> images_;
  CStringHashMap<platform::HMODULE> modules_{kHashMapBuckets};
  ScopedKernelHandle worker_;
  ScopedKernelHandle request_event_;
  // Written by the UI thread, read by the decoding thread between requests.
  std::atomic<bool> running_{true};
  platform::CriticalSection request_lock_;
  platform::CriticalSection image_lock_;
  // Guarded by request_lock_: waiting, oldest first; and posted to their windows.
  RequestList queue_;
  RequestList posted_;
};

// The process's manager, made on first use; DestroyResourceManager (at library unload) shuts it down and
// frees it, and a later call makes a new one.
CResourceManager& GetResourceManager();
void DestroyResourceManager();

}  // namespace framework
