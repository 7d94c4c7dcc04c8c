#pragma once

// CResourceImage: the description of an Image (and DrmImage) element: what to show and how to load and
// scale it. A relative file name gets the resource base folder in front; special image names and
// registry references are kept as written.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/layout/resource_control.h"

namespace framework {

enum class ImageSourceType : std::uint32_t { kFile = 0, kResource = 1, kRegistryFile = 2 };

// How the picture meets the control's box.
enum class ImageScaleStyle : std::uint32_t { kFit = 0, kCover = 1, kControl = 2 };

class CResourceImage : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceImage");

  CResourceImage() : CResourceImage(ControlKind::kImage) {}

  bool IsKindOf(TypeId type) const override;
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  std::u16string_view GetSource() const { return source_.View(); }
  bool GetCache() const { return cache_; }
  ImageSourceType GetSourceType() const { return source_type_; }
  ImageScaleStyle GetScaleStyle() const { return scale_style_; }
  bool GetAsync() const { return async_; }

 protected:
  explicit CResourceImage(ControlKind kind) : CResourceControl(kind) {}

 private:
  // Puts `base_folder` in front of a relative file name.
  platform::HRESULT ResolveSource(std::u16string_view base_folder);

  CInlineString source_;
  bool cache_ = false;
  ImageSourceType source_type_ = ImageSourceType::kFile;
  ImageScaleStyle scale_style_ = ImageScaleStyle::kControl;
  bool async_ = false;
};

class CResourceDrmImage final : public CResourceImage {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceDrmImage");

  CResourceDrmImage() : CResourceImage(ControlKind::kDrmImage) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceImage::IsKindOf(type); }
};

}  // namespace framework
