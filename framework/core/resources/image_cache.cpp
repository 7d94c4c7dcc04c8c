/*
 * Answers picture requests from one list of decoded entries, decoding and appending a new entry
 * when no ordinary one matches both name and box. Requests and reloads first purge the entries
 * whose image object has no outside holder, so that object's reference count decides how long an
 * entry lives. The list is touched only under the image lock, while a new picture is decoded
 * outside it. Entry pointers are handed out without a reference, so a later purge may free an
 * entry whose image object nobody has kept.
 */
#include "framework/core/base/string_compare.h"
#include "framework/core/resources/resource_manager.h"

namespace framework {
namespace {

// Whether the entry's image object is held by anyone but the entry.
bool IsInUse(const CCachedImage& entry) {
  platform::ILatticeImage* image = entry.GetImage();
  if (!image) {
    return false;
  }
  // Release gives the count that is left, so the pair reads the count without changing it: 1 is
  // the entry's own reference, 2 means one outside holder.
  image->AddRef();
  return image->Release() != 1;
}

}  // namespace

// The scale mode and surface flags matter only when the picture is decoded; a cached entry of the
// same name and box answers whatever mode it was made with. Because the purge comes before the
// lookup, a picture nobody holds is decoded again even when the same name is asked for twice in a
// row.
platform::HRESULT CResourceManager::GetImage(std::u16string_view name, platform::SIZE size, ImageScaleMode mode,
                                             platform::DWORD surface_flags, CCachedImage** image) {
  if (name.empty() || !image) {
    return platform::E_INVALIDARG;
  }
  *image = nullptr;
  platform::RefPtr<platform::IImagingFactory> factory;
  RETURN_IF_FAILED(platform::CreateImagingFactory(factory.Put()));
  PurgeUnusedImages();
  if (CCachedImage* cached = FindImage(name, size)) {
    *image = cached;
    return platform::S_OK;
  }
  auto entry = platform::MakeRef<CCachedImage>();
  // The entry joins the list only after it has loaded, so a failed decode never leaves an entry
  // without a picture behind.
  RETURN_IF_FAILED(entry->Load(name, size, mode, surface_flags, factory.Get()));
  platform::CriticalSectionLock hold(image_lock_);
  if (!images_.PushBack(entry)) {
    return platform::E_OUTOFMEMORY;
  }
  *image = entry.Get();
  return platform::S_OK;
}

platform::HRESULT CResourceManager::GetImageInterface(std::u16string_view name, platform::SIZE size,
                                                      ImageScaleMode mode, platform::DWORD surface_flags,
                                                      platform::RefPtr<platform::ILatticeImage>* image) {
  if (!image) {
    return platform::E_INVALIDARG;
  }
  // The reference taken from this borrowed entry is what makes it count as in use at the next
  // purge.
  CCachedImage* entry = nullptr;
  RETURN_IF_FAILED(GetImage(name, size, mode, surface_flags, &entry));
  *image = platform::RefPtr<platform::ILatticeImage>(entry->GetImage());
  return platform::S_OK;
}

void CResourceManager::PurgeUnusedImages() {
  // Declared before the lock, so it is destroyed after the lock is left, and the entries moved
  // into it end then.
  CPtrList<platform::RefPtr<CCachedImage>> unused;
  platform::CriticalSectionLock hold(image_lock_);
  for (auto entry = images_.begin(); entry != images_.end();) {
    if (IsInUse(**entry)) {
      ++entry;
      continue;
    }
    // Kept alive until the lock is left; a list that cannot take it drops it here.
    static_cast<void>(unused.PushBack(std::move(*entry)));
    entry = images_.Erase(entry);
  }
}

CCachedImage* CResourceManager::FindImage(std::u16string_view name, platform::SIZE size) {
  if (name.empty()) {
    return nullptr;
  }
  platform::CriticalSectionLock hold(image_lock_);
  return FindImageLocked(name, size);
}

// The caller must hold the image lock. The box has to match exactly: an entry made for 100 x 50
// does not answer a request for 100 x 51.
CCachedImage* CResourceManager::FindImageLocked(std::u16string_view name, platform::SIZE size) {
  for (const platform::RefPtr<CCachedImage>& entry : images_) {
    // A wallpaper render carries the wallpaper file's name but not that file's plain picture.
    if (entry->GetKind() == CachedImageKind::kOrdinary && entry->GetRequestedSize() == size &&
        TextEquals(entry->GetName(), name, CaseRule::kIgnore)) {
      return entry.Get();
    }
  }
  return nullptr;
}

platform::HRESULT CResourceManager::ReloadImagesByName(std::u16string_view prefix) {
  if (prefix.empty()) {
    return platform::E_INVALIDARG;
  }
  PurgeUnusedImages();
  platform::CriticalSectionLock hold(image_lock_);
  for (const platform::RefPtr<CCachedImage>& entry : images_) {
    const std::u16string_view name = entry->GetName();
    if (!name.starts_with(prefix)) {
      continue;
    }
    const platform::HRESULT result = entry->Refresh(0);
    // S_FALSE, the answer of an entry that is no special source, is not a failure, so the walk
    // goes on past it. With the prefix "ab", an entry "abc" is refreshed and passed, while "ab"
    // ends the walk.
    if (platform::Failed(result) || name.size() == prefix.size()) {
      return result;
    }
  }
  return platform::E_FAIL;
}

platform::HRESULT CResourceManager::ReloadWallpaperImages() {
  PurgeUnusedImages();
  platform::CriticalSectionLock hold(image_lock_);
  for (const platform::RefPtr<CCachedImage>& entry : images_) {
    if (entry->GetKind() == CachedImageKind::kWallpaper) {
      RETURN_IF_FAILED(entry->Refresh(0));
    }
  }
  return platform::E_FAIL;
}

}  // namespace framework
