#include "framework/core/layout/resource_image.h"

#include <array>

#include "framework/core/element/resource_paths.h"
#include "framework/core/layout/keyword.h"
#include "framework/core/resources/special_image_name.h"

namespace framework {

namespace {

constexpr std::array kSourceTypeKeywords{
    Keyword{u"File", static_cast<std::uint32_t>(ImageSourceType::kFile)},
    Keyword{u"Resource", static_cast<std::uint32_t>(ImageSourceType::kResource)},
    Keyword{u"RegistryFile", static_cast<std::uint32_t>(ImageSourceType::kRegistryFile)}};
constexpr std::array kScaleStyleKeywords{Keyword{u"Fit", static_cast<std::uint32_t>(ImageScaleStyle::kFit)},
                                         Keyword{u"Cover", static_cast<std::uint32_t>(ImageScaleStyle::kCover)}};

}  // namespace

bool CResourceImage::IsKindOf(TypeId type) const {
  return type == kTypeId || CResourceControl::IsKindOf(type);
}

platform::HRESULT CResourceImage::ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) {
  ParseSizeOnly(node);
  node.GetStringAttribute(AttributeName(u"Source"), &source_);
  node.GetBoolAttribute(AttributeName(u"Cache"), &cache_);
  node.GetBoolAttribute(AttributeName(u"Async"), &async_);
  constexpr auto kFile = static_cast<std::uint32_t>(ImageSourceType::kFile);
  constexpr auto kControl = static_cast<std::uint32_t>(ImageScaleStyle::kControl);
  source_type_ = static_cast<ImageSourceType>(
      ReadKeywordAttribute(node, AttributeName(u"SourceType"), kSourceTypeKeywords, kFile));
  scale_style_ = static_cast<ImageScaleStyle>(
      ReadKeywordAttribute(node, AttributeName(u"ScaleStyle"), kScaleStyleKeywords, kControl));
  RETURN_IF_FAILED(ResolveSource(base_folder));
  return ParseCommonAttributes(node);
}

platform::HRESULT CResourceImage::ResolveSource(std::u16string_view base_folder) {
  // A registry reference starts with its root's name, which a folder in front would hide from its reader.
  if (source_.IsEmpty() || source_type_ == ImageSourceType::kRegistryFile || IsSpecialImageName(source_.View()) ||
      !IsRelativePath(source_.View())) {
    return platform::S_OK;
  }
  CInlineString full(base_folder);
  if (full.Length() != base_folder.size() || !full.Append(source_.View())) {
    return platform::E_OUTOFMEMORY;
  }
  source_.Swap(full);
  return platform::S_OK;
}

}  // namespace framework
