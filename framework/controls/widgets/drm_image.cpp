#include "framework/controls/widgets/drm_image.h"

#include <memory>
#include <new>
#include <span>

#include "framework/core/host/canvas.h"
#include "framework/core/layout/resource_image.h"
#include "framework/core/resources/gdi_handles.h"
#include "framework/core/resources/last_error_result.h"
#include "platform/files/file.h"
#include "platform/files/file_rights.h"

namespace framework {

bool CDrmImage::IsKindOf(TypeId type) const {
  return type == kTypeId || CImage::IsKindOf(type);
}

platform::RefPtr<CControl> CDrmImage::CreateInstance() const {
  return platform::MakeRef<CDrmImage>();
}

platform::HRESULT CDrmImage::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceImage::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& image = static_cast<const CResourceImage&>(*resource);
  bool is_protected = false;
  // A source the service cannot judge is left to the image control.
  if (platform::Succeeded(platform::IsFileProtected(image.GetSource(), &is_protected)) && is_protected) {
    return platform::E_NOTIMPL;
  }
  return CImage::InitFromResource(parent, resource);
}

platform::HRESULT CDrmImage::SetFromFile(std::u16string_view path) {
  bool is_protected = false;
  RETURN_IF_FAILED(platform::IsFileProtected(path, &is_protected));
  if (!is_protected) {
    return CImage::SetImageFromFileCached(path);
  }
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  return ShowProtectedFile(canvas->GetHostedWindow(), path);
}

platform::HRESULT CDrmImage::ShowProtectedFile(platform::HWND owner, std::u16string_view path) {
  RETURN_IF_FAILED(platform::VerifyDisplayRight(owner, path));
  platform::HANDLE opened;
  RETURN_IF_FAILED(platform::OpenProtectedFile(path, &opened));
  const ScopedKernelHandle file(opened);
  const platform::DWORD size = platform::GetFileSize(file.Get(), nullptr);
  if (size == platform::INVALID_FILE_SIZE ||
      platform::SetFilePointer(file.Get(), 0, nullptr, platform::FILE_BEGIN) == platform::INVALID_SET_FILE_POINTER) {
    return LastErrorResult();
  }
  const std::unique_ptr<platform::BYTE[]> buffer(new (std::nothrow) platform::BYTE[size]);
  if (!buffer) {
    return platform::E_OUTOFMEMORY;
  }
  const std::span<platform::BYTE> bytes(buffer.get(), size);
  platform::DWORD read = 0;
  if (!platform::ReadFile(file.Get(), bytes, &read)) {
    return LastErrorResult();
  }
  if (read < size) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(SetImageFromBuffer(bytes, u""));
  return platform::CommitDisplayUse(file.Get());
}

platform::HRESULT CDrmImage::SetFromFileAsync(platform::HWND window, std::u16string_view path,
                                              platform::ILatticeImage* placeholder) {
  bool is_protected = false;
  RETURN_IF_FAILED(platform::IsFileProtected(path, &is_protected));
  if (is_protected) {
    return platform::E_NOTIMPL;
  }
  const SizeF size = GetSize();
  const platform::SIZE requested{static_cast<platform::LONG>(size.width), static_cast<platform::LONG>(size.height)};
  return SetImageFromFileAsync(window, path, requested, placeholder);
}

}  // namespace framework
