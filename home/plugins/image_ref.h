#pragma once

// ImageRef: what a page hands to its views for an image. Pages make kinds none, file and module resource;
// derived pages and the background loader the others.

#include <cstdint>

#include "platform/base/handle.h"
#include "platform/modules/resource_type.h"

namespace home {

enum class ImageKind : std::uint32_t {
  kNone = 0,
  kFile = 1,
  kModuleResource = 2,
  kBitmap = 3,
  kIcon = 4,
};

// The resource type of the module resources that pages name.
constexpr platform::WORD kPageImageResourceType = platform::RT_RCDATA;

struct ImageRef {
  ImageKind kind = ImageKind::kNone;
  // kModuleResource: a number, or a type name such as "GIF".
  platform::ResourceType resource_type{kPageImageResourceType};
  // kFile: borrowed from the page's property, valid while the page holds that property.
  const char16_t* path = nullptr;
  // kModuleResource.
  platform::WORD resource_id = 0;
  platform::HMODULE module;
  // kBitmap and kIcon.
  platform::HBITMAP bitmap;
  platform::HICON icon;
  // Kept by derived pages: the picture pages keep the file's last-write time here.
  std::uint64_t stamp = 0;
};

}  // namespace home
