#pragma once

// CDrmImage: the "DrmImage" element, an image control that can also show rights-managed picture files.
// Before a file is shown it asks the platform's file-rights service whether the file is protected. An
// ordinary file goes the image control's way; a protected one is shown only with its right to be shown,
// read whole through the service, decoded from memory (it never enters the image cache) and counted as
// one use. No file handle or buffer is held between calls. UI thread only.

#include <string_view>

#include "framework/core/host/image.h"

namespace framework {

class CDrmImage : public CImage {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CDrmImage");

  CDrmImage() = default;

  bool IsKindOf(TypeId type) const override;
  // Requires a CResourceImage; E_NOTIMPL when its source is a protected file, which a layout may not name.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::RefPtr<CControl> CreateInstance() const override;
  // The cached-file way of the image control goes through SetFromFile.
  platform::HRESULT SetImageFromFileCached(std::u16string_view path) override { return SetFromFile(path); }

  // An ordinary file through the image cache. A protected one needs the control's canvas, whose window
  // asks for the right (E_OUTOFMEMORY without one, as for a cached file); the service's failures are
  // returned, E_UNEXPECTED when the file gives fewer bytes than its size, E_OUTOFMEMORY when no buffer
  // can be had, else the commit's result.
  virtual platform::HRESULT SetFromFile(std::u16string_view path);
  // An ordinary file from the decoding thread at the control's current size, as the image control's
  // SetImageFromFileAsync; E_NOTIMPL for a protected one.
  virtual platform::HRESULT SetFromFileAsync(platform::HWND window, std::u16string_view path,
                                             platform::ILatticeImage* placeholder);

 protected:
  ~CDrmImage() override = default;

 private:
  platform::HRESULT ShowProtectedFile(platform::HWND owner, std::u16string_view path);
};

}  // namespace framework
