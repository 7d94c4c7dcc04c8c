/*
 * Loads pictures into the control's image content and records what each was made from.
 * Initialisation stores the layout's box and settings, then sends the source either to the cached
 * file load or to a module resource. File loads go through the resource manager, put the image
 * into the content and then lay out the control, because the layout depends on the picture's size;
 * an asynchronous load does those last two steps in OnContentReady. The file, bitmap, icon and
 * module setters first withdraw the pending listener, so that a late result cannot replace a newer
 * picture.
 */
#include "framework/core/host/image.h"

#include "framework/core/base/string_compare.h"
#include "framework/core/host/canvas.h"
#include "framework/core/layout/resource_image.h"
#include "framework/core/resources/resource_manager.h"

namespace framework {
namespace {

// kControl, like a value outside the enumeration, ends as kBox.
ImageScaleMode ScaleModeOf(ImageScaleStyle style) {
  switch (style) {
    case ImageScaleStyle::kFit:
      return ImageScaleMode::kFit;
    case ImageScaleStyle::kCover:
      return ImageScaleMode::kCover;
    case ImageScaleStyle::kControl:
      break;
  }
  return ImageScaleMode::kBox;
}

}  // namespace

CImage::CImage() = default;

CImage::~CImage() {
  border_.Reset();
  // The delegate on the request refers to this control, so it has to go before the members it
  // would use are destroyed.
  WithdrawPendingListener();
  content_.Reset();
  ClearFileSource();
}

bool CImage::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CImage::CreateInstance() const {
  return platform::MakeRef<CImage>();
}

platform::HRESULT CImage::CreateElement() {
  RETURN_IF_FAILED(CControl::CreateElement());
  return AttachContent();
}

platform::HRESULT CImage::AttachContent() {
  platform::RefPtr<platform::ILatticeImageContent> content;
  RETURN_IF_FAILED(platform::LatticeCreateImageContent(content.Put()));
  RETURN_IF_FAILED(Element()->SetContent(content.Get()));
  // Stored only once the element has accepted it, so a failure leaves the former content in place.
  content_ = std::move(content);
  return platform::S_OK;
}

platform::HRESULT CImage::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceImage::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& image = static_cast<const CResourceImage&>(*resource);
  RETURN_IF_FAILED(InitControlFromResource(parent, resource));
  // The box is read before any picture loads, because ApplyImageLayout later changes the control's
  // own size and position.
  max_size_ = platform::SIZE{GetWidth(), GetHeight()};
  base_position_ = platform::POINT{GetX(), GetY()};
  // The cache setting and scale mode have to be in place before LoadResourceSource, whose file
  // load reads both.
  cache_ = image.GetCache();
  scale_mode_ = ScaleModeOf(image.GetScaleStyle());
  RETURN_IF_FAILED(AttachContent());
  CInlineString path;
  RETURN_IF_FAILED(LoadResourceSource(image, &path));
  return async_ ? LoadPlaceholder(path.View()) : platform::S_OK;
}

platform::HRESULT CImage::LoadResourceSource(const CResourceImage& resource, CInlineString* path) {
  switch (resource.GetSourceType()) {
    case ImageSourceType::kFile:
      RETURN_IF_FAILED(path->Assign(resource.GetSource()) ? platform::S_OK : platform::E_OUTOFMEMORY);
      break;
    case ImageSourceType::kResource: {
      ModuleImage module;
      RETURN_IF_FAILED(GetResourceManager().LoadImageReference(resource.GetSource(), &module));
      // Returns with `path` empty and without touching `async_`: a module resource is loaded at
      // once, whatever the layout asks.
      return SetImageFromModule(module.module, module.id, module.index, platform::ResourceType(module.type));
    }
    case ImageSourceType::kRegistryFile:
      RETURN_IF_FAILED(GetResourceManager().ReadRegistryReference(resource.GetSource(), path));
      break;
  }
  if (!path->IsEmpty()) {
    // At once and cached, whatever the layout asks: an asynchronous image shows this until its own
    // request is made.
    SetImageFromFileCached(path->View());
    // Set after the load above because SetImageFromFileCached branches on this flag; when it is
    // true, later calls queue a request instead.
    async_ = resource.GetAsync();
  }
  return platform::S_OK;
}

platform::HRESULT CImage::LoadPlaceholder(std::u16string_view path) {
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  return GetResourceManager().GetImageInterface(path, platform::SIZE{GetWidth(), GetHeight()}, scale_mode_,
                                                canvas->GetSurfaceFormat(), &placeholder_);
}

// In the other modes the control may have shrunk to its last picture, so the remembered box is
// used. If a fit left the control at 100 by 100 in a box of 200 by 100, its own size would limit
// the next picture to 100 by 100.
platform::SIZE CImage::RequestedSize() const {
  return scale_mode_ == ImageScaleMode::kBox ? platform::SIZE{GetWidth(), GetHeight()} : max_size_;
}

platform::HRESULT CImage::SetImageFromFileCached(std::u16string_view path) {
  const platform::SIZE size = RequestedSize();
  if (!content_) {
    return platform::E_POINTER;
  }
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  if (async_) {
    return SetImageFromFileAsync(canvas->GetHostedWindow(), path, size, placeholder_.Get());
  }
  WithdrawPendingListener();
  platform::RefPtr<platform::ILatticeImage> image;
  platform::HRESULT result =
      GetResourceManager().GetImageInterface(path, size, scale_mode_, canvas->GetSurfaceFormat(), &image);
  if (platform::Succeeded(result)) {
    result = SetImageObject(image.Get(), path);
  }
  if (platform::Succeeded(result)) {
    source_.kind = ImageSourceKind::kFile;
    // The layout comes after SetImageObject because it asks the content for the picture's size.
    result = source_.path.Assign(path) ? ApplyImageLayout(scale_mode_) : platform::E_OUTOFMEMORY;
  }
  if (cache_) {
    // With caching on, the control holds its own reference to the last image loaded here; a failed
    // load drops it.
    kept_image_ = platform::Succeeded(result) ? image : nullptr;
  }
  if (platform::Failed(result)) {
    // Reached by a failure of any step above, so a layout error also leaves the source kNone
    // although the picture is already set.
    ClearFileSource();
  }
  return result;
}

platform::HRESULT CImage::SetImageFromFileAsync(platform::HWND window, std::u16string_view path, platform::SIZE size,
                                                platform::ILatticeImage* placeholder) {
  if (!content_) {
    return platform::E_POINTER;
  }
  // Comes before the new path is stored, since withdrawing also resets `requested_path_`.
  WithdrawPendingListener();
  if (placeholder) {
    // The placeholder is shown under the path being requested, so GetImageName gives the new path
    // while the decode is still running.
    RETURN_IF_FAILED(SetImageObject(placeholder, path));
  }
  // Stored before the request is made, because OnContentReady compares each result with it.
  if (!requested_path_.Assign(path) || !source_.path.Assign(path)) {
    return platform::E_OUTOFMEMORY;
  }
  source_.kind = ImageSourceKind::kFile;
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  // `pending_` receives the event listened on, which WithdrawPendingListener needs to take the
  // delegate off again.
  return GetResourceManager().RequestImageAsync(window, path, size, scale_mode_, canvas->GetSurfaceFormat(),
                                                MakeDelegate(this, &CImage::OnContentReady), &pending_);
}

platform::HRESULT CImage::OnContentReady(platform::ILatticeImage* image, std::u16string_view name) {
  pending_.Reset();
  // Only the path asked for last counts, however its requests spelt it.
  if (!TextEquals(name, requested_path_.View(), CaseRule::kIgnore)) {
    return platform::E_INVALIDARG;
  }
  const platform::HRESULT result = SetImageObject(image, name);
  if (platform::Succeeded(result)) {
    // The layout waits until here because the size of the decoded picture was not known when the
    // request was queued.
    ApplyImageLayout(scale_mode_);
  }
  return result;
}

void CImage::WithdrawPendingListener() {
  if (pending_) {
    // Built anew from the same object and method as in RequestImageAsync; the two have to match
    // for the removal to find it.
    pending_->Listeners().Remove(MakeDelegate(this, &CImage::OnContentReady));
    pending_.Reset();
  }
  requested_path_.Assign(u"");
}

// `handle` and `resource_id` keep their old values, so a reader has to check `kind` before using
// either.
void CImage::ClearFileSource() {
  if (source_.kind == ImageSourceKind::kFile) {
    source_.path.Assign(u"");
  }
  source_.kind = ImageSourceKind::kNone;
}

platform::HRESULT CImage::SetImageObject(platform::ILatticeImage* image, std::u16string_view name) {
  if (!content_) {
    return platform::E_POINTER;
  }
  // The name follows the picture: when the content refuses the image, the old name stays.
  RETURN_IF_FAILED(content_->SetImage(image));
  return image_name_.Assign(name) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CImage::SetBitmap(platform::HBITMAP bitmap, const char16_t* name) {
  if (!content_) {
    return platform::E_POINTER;
  }
  WithdrawPendingListener();
  RETURN_IF_FAILED(content_->SetBitmap(bitmap));
  if (name) {
    return image_name_.Assign(name) ? platform::S_OK : platform::E_OUTOFMEMORY;
  }
  ClearFileSource();
  source_.kind = ImageSourceKind::kBitmap;
  // Kept as a number for GetSource; the control does not own the bitmap through it.
  source_.handle = bitmap.Id();
  return platform::S_OK;
}

platform::HRESULT CImage::SetIcon(platform::HICON icon) {
  if (!content_) {
    return platform::E_POINTER;
  }
  WithdrawPendingListener();
  // Cleared before the content is asked, so a refused icon leaves the source kNone.
  // SetImageFromModule works the same way, while SetBitmap keeps the former source when the
  // content refuses the bitmap.
  ClearFileSource();
  RETURN_IF_FAILED(content_->SetIcon(icon));
  source_.kind = ImageSourceKind::kIcon;
  source_.handle = icon.Id();
  return platform::S_OK;
}

platform::HRESULT CImage::SetImageFromModule(platform::HMODULE module, platform::WORD id, platform::WORD index,
                                             const platform::ResourceType& type) {
  if (!content_) {
    return platform::E_POINTER;
  }
  WithdrawPendingListener();
  ClearFileSource();
  RETURN_IF_FAILED(content_->SetImageFromModule(module, id, index, type));
  source_.kind = ImageSourceKind::kModule;
  source_.handle = module.Id();
  source_.resource_id = id;
  return platform::S_OK;
}

platform::HRESULT CImage::SetImageFromModuleResource(std::u16string_view module, std::u16string_view id,
                                                     std::int32_t index, std::u16string_view type_name) {
  ModuleImage image;
  RETURN_IF_FAILED(GetResourceManager().LoadModuleImage(module, id, index, type_name, &image));
  return SetImageFromModule(image.module, image.id, image.index, platform::ResourceType(image.type));
}

platform::HRESULT CImage::GetImageSize(platform::SIZE* size) const {
  if (!size) {
    return platform::E_INVALIDARG;
  }
  return content_ ? content_->GetImageSize(&size->cx, &size->cy) : platform::E_POINTER;
}

// Hands out a pointer to the member, not a copy: it is valid only while the control lives, and
// what it shows changes with later loads.
platform::HRESULT CImage::GetSource(const ImageSource** source) const {
  if (!source) {
    return platform::E_INVALIDARG;
  }
  *source = &source_;
  return content_ ? platform::S_OK : platform::E_POINTER;
}

platform::HRESULT CImage::GetImageName(CInlineString* name) const {
  if (!name) {
    return platform::E_INVALIDARG;
  }
  return name->Assign(image_name_.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CImage::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  auto* copy = static_cast<CImage*>(target);
  const platform::HRESULT result = CopyToNamed(target, NameRule::kSame);
  copy->cache_ = cache_;
  // The asynchronous setting travels only together with a placeholder; otherwise the target keeps
  // its own.
  if (placeholder_) {
    copy->placeholder_ = placeholder_;
    copy->async_ = async_;
  }
  // The box is copied as such, since this control's present size may be that of a laid-out
  // picture.
  copy->max_size_ = max_size_;
  copy->base_position_ = base_position_;
  copy->scale_mode_ = scale_mode_;
  if (!image_name_.IsEmpty()) {
    // Comes last because the load reads the settings copied above: the mode and box give the
    // requested size, and `async_` picks the route.
    copy->SetImageFromFileCached(image_name_.View());
  }
  return result;
}

}  // namespace framework
