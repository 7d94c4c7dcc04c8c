#include "platform/lattice/image_content.h"

#include "platform/lattice/element.h"
#include "platform/lattice/scaled_picture.h"
#include "platform/lattice/solid_cache.h"
#include "platform/modules/resource.h"

namespace platform::lattice {
namespace {

constexpr DWORD kMaskColor = 0xFFFFFF;
constexpr int kVersionShift = 32;

}  // namespace

HRESULT ImageContent::QueryInterface(const IID& iid, void** object) {
  if (iid == ILatticeContent::kIid && object) {
    *object = static_cast<ILatticeContent*>(this);
    AddRef();
    return S_OK;
  }
  return ComObject::QueryInterface(iid, object);
}

HRESULT ImageContent::Show(HRESULT loaded, std::shared_ptr<const Picture> picture) {
  picture_ = Succeeded(loaded) ? std::move(picture) : nullptr;
  live_.Reset();
  resource_owner_.reset();
  resource_bytes_ = nullptr;
  Changed();
  return loaded;
}

HRESULT ImageContent::LoadFromFile(std::u16string_view path, DWORD /*reserved*/) {
  std::shared_ptr<const Picture> picture;
  const HRESULT loaded = PictureFromFile(path, &picture);
  return Show(loaded, std::move(picture));
}

bool ImageContent::ShowsResource(const Resource& resource) const {
  return picture_ && resource_bytes_ == resource.bytes.data() && resource_owner_.lock() == resource.owner;
}

HRESULT ImageContent::SetImageFromModule(HMODULE module, WORD id, WORD /*index*/, const ResourceType& type) {
  const std::optional<Resource> resource = FindResource(module, id, type);
  if (!resource) {
    return Show(HRESULT_FROM_WIN32(ERROR_RESOURCE_DATA_NOT_FOUND), nullptr);
  }
  if (ShowsResource(*resource)) {
    return S_OK;
  }
  std::shared_ptr<const Picture> picture;
  const HRESULT loaded = PictureFromEncoded(resource->bytes, &picture);
  const HRESULT shown = Show(loaded, std::move(picture));
  if (Succeeded(shown)) {
    resource_owner_ = resource->owner;
    resource_bytes_ = resource->bytes.data();
  }
  return shown;
}

HRESULT ImageContent::SetImage(ILatticeImage* image) {
  auto* object = image ? dynamic_cast<ImageObject*>(image) : nullptr;
  if (image && !object) {
    return E_INVALIDARG;
  }
  picture_.reset();
  live_ = RefPtr<ImageObject>(object);
  live_checked_ = false;
  Changed();
  return S_OK;
}

HRESULT ImageContent::SetBitmap(HBITMAP bitmap) {
  std::shared_ptr<const Picture> picture;
  const HRESULT loaded = PictureFromBitmap(bitmap, &picture);
  return Show(loaded, std::move(picture));
}

HRESULT ImageContent::SetIcon(HICON icon) {
  std::shared_ptr<const Picture> picture;
  const HRESULT loaded = PictureFromIcon(icon, &picture);
  return Show(loaded, std::move(picture));
}

HRESULT ImageContent::GetImageSize(LONG* width, LONG* height) {
  if (!width || !height) {
    return E_POINTER;
  }
  pixman_image_t* const source = Source();
  *width = source ? pixman_image_get_width(source) : 0;
  *height = source ? pixman_image_get_height(source) : 0;
  return S_OK;
}

pixman_image_t* ImageContent::Source() const {
  if (live_) {
    return live_->Bitmap().Image();
  }
  return picture_ ? picture_->image.Get() : nullptr;
}

std::uint64_t ImageContent::Version() const {
  const std::uint64_t writes = live_ ? live_->Bitmap().WriteCount() : 0;
  return (version_ << kVersionShift) + writes;
}

bool ImageContent::IsOpaque(const DrawPlace& place) const {
  pixman_image_t* const source = Source();
  if (!source) {
    return false;
  }
  bool opaque = false;
  if (live_) {
    const std::uint32_t writes = live_->Bitmap().WriteCount();
    if (!live_checked_ || opaque_checked_at_ != writes) {
      live_opaque_ = AllOpaque(source);
      opaque_checked_at_ = writes;
      live_checked_ = true;
    }
    opaque = live_opaque_;
  } else {
    opaque = picture_->opaque;
  }
  if (!opaque) {
    return false;
  }
  if ((place.flags & kLatticeCropContent) != 0) {
    return pixman_image_get_width(source) >= RectWidth(place.rect) &&
           pixman_image_get_height(source) >= RectHeight(place.rect);
  }
  return true;
}

void ImageContent::Draw(Element& element, pixman_image_t* target, const DrawPlace& place) {
  pixman_image_t* source = Source();
  const LONG width = RectWidth(place.rect);
  const LONG height = RectHeight(place.rect);
  if (!source || width <= 0 || height <= 0) {
    return;
  }
  const bool nearest = (place.flags & kLatticeFastScaling) != 0;
  const bool one_to_one = (place.flags & kLatticeCropContent) != 0 ||
                          (pixman_image_get_width(source) == width && pixman_image_get_height(source) == height);
  bool transformed = false;
  if (!one_to_one) {
    if (place.transformed) {
      StretchTransform(source, width, height, nearest);
      transformed = true;
    } else if (pixman_image_t* scaled = ScaledCopy(element.Scaled(), source, Version(), width, height, nearest)) {
      source = scaled;
    } else {
      return;
    }
  }
  RECT area = place.clip;
  if (one_to_one) {
    area = Intersect(area, RECT{place.rect.left, place.rect.top, place.rect.left + pixman_image_get_width(source),
                                place.rect.top + pixman_image_get_height(source)});
  }
  if (!IsEmpty(area)) {
    pixman_image_t* const mask = place.alpha == kOpaqueAlpha ? nullptr : SolidColor(kMaskColor, place.alpha);
    const pixman_op_t op = place.alpha == kOpaqueAlpha && IsOpaque(place) ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    pixman_image_composite32(op, source, mask, target, area.left - place.rect.left, area.top - place.rect.top, 0, 0,
                             area.left, area.top, RectWidth(area), RectHeight(area));
  }
  if (transformed) {
    ResetTransform(source);
  }
}

}  // namespace platform::lattice

namespace platform {

HRESULT LatticeCreateImageContent(ILatticeImageContent** content) {
  if (!content) {
    return E_POINTER;
  }
  *content = MakeRef<lattice::ImageContent>().Detach();
  return S_OK;
}

}  // namespace platform
