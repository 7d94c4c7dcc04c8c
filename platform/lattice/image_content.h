#pragma once

// Image content: a picture copied at once (from a file, a module resource or a bitmap) or an image object
// drawn from its live bitmap. A failed load leaves it empty.

#include <memory>

#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/lattice/content_base.h"
#include "platform/lattice/image_object.h"
#include "platform/lattice/lattice.h"
#include "platform/lattice/picture.h"
#include "platform/modules/resource.h"

namespace platform::lattice {

class ImageContent final : public ComObject<ILatticeImageContent>, public ContentBase {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override;
  HRESULT LoadFromFile(std::u16string_view path, DWORD reserved) override;
  HRESULT SetImageFromModule(HMODULE module, WORD id, WORD index, const ResourceType& type) override;
  HRESULT SetImage(ILatticeImage* image) override;
  HRESULT SetBitmap(HBITMAP bitmap) override;
  HRESULT SetIcon(HICON icon) override;
  HRESULT GetImageSize(LONG* width, LONG* height) override;

  std::uint64_t Version() const override;
  bool IsOpaque(const DrawPlace& place) const override;
  void Draw(Element& element, pixman_image_t* target, const DrawPlace& place) override;

 private:
  // Shows the result of a load: the picture on success, nothing on failure.
  HRESULT Show(HRESULT loaded, std::shared_ptr<const Picture> picture);
  bool ShowsResource(const Resource& resource) const;
  pixman_image_t* Source() const;

  std::shared_ptr<const Picture> picture_;
  RefPtr<ImageObject> live_;
  // The module resource that the picture was decoded from: the same resource again decodes nothing
  // (a page view sets its images anew at every step of a drag).
  std::weak_ptr<const void> resource_owner_;
  const BYTE* resource_bytes_ = nullptr;
  // Whether the live bitmap is opaque, as of its write count.
  mutable std::uint32_t opaque_checked_at_ = 0;
  mutable bool live_checked_ = false;
  mutable bool live_opaque_ = false;
};

}  // namespace platform::lattice
