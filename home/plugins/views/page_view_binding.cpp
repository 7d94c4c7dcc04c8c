// Binding the numbered elements of a page's subtree to the page's properties, and filling them.

#include <array>
#include <string>

#include "framework/core/base/string_compare.h"
#include "framework/core/host/text.h"
#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/views/page_view.h"
#include "home/plugins/views/visibility.h"
#include "platform/base/message_format.h"
#include "platform/shell/shell.h"

namespace home {
namespace {

constexpr char16_t kTextPrefix[] = u"Text ";
constexpr char16_t kImagePrefix[] = u"Image ";
// The dotted form names an element inside the panel, for example "TextPanel.Text 3".
constexpr char16_t kPanelTextPrefix[] = u"TextPanel.Text ";
constexpr char16_t kPanelImagePrefix[] = u"TextPanel.Image ";
constexpr char16_t kTextPanelName[] = u"TextPanel";
constexpr char16_t kPageCounterName[] = u"PageCounter";
constexpr char16_t kIconName[] = u"Icon";
constexpr char16_t kExclusionSeparator = u';';

// The style module's picture shown in place of one that cannot be.
constexpr char16_t kFallbackImage[] = u"2100";
// The page counter: "%1 of %2" in the general resource module.
constexpr platform::UINT kPageCounterStringId = 1701;
constexpr std::size_t kPageCounterChars = 260;

// A module resource whose type was left 0 is a bitmap.
constexpr platform::WORD kUnsetResourceType = 0;
constexpr platform::WORD kBitmapResourceType = 2;

// Leaves the output untouched when the reference cannot be parsed. On success the whole ImageRef
// is reset first, so no path, bitmap or icon from earlier use is left beside the module resource.
platform::HRESULT FallbackImage(ImageRef* image) {
  platform::DWORD id = 0;
  std::u16string_view module;
  RETURN_IF_FAILED(ParseResourceReference(kFallbackImage, &id, &module));
  *image = ImageRef{};
  image->kind = ImageKind::kModuleResource;
  image->resource_type = platform::ResourceType(kPageImageResourceType);
  image->resource_id = static_cast<platform::WORD>(id);
  image->module = GetStyleResourceModule(module);
  return platform::S_OK;
}

// Compares paths without regard to case. An element whose source is not a file, or cannot be read,
// counts as different and gets loaded.
bool IsSameFile(const framework::CImage& element, const char16_t* path) {
  const framework::ImageSource* source = nullptr;
  return platform::Succeeded(element.GetSource(&source)) && source &&
         source->kind == framework::ImageSourceKind::kFile &&
         framework::TextEquals(source->path.View(), path, framework::CaseRule::kIgnore);
}

}  // namespace

// Keeps an existing map as long as the exclusions are equal, so later pages are filled through the
// same bindings. The kind is not part of that comparison; ClearTagMap forces a new binding. The
// root must be set, which Refresh checks beforehand.
platform::HRESULT CPageView::BindNumberedElements(std::u16string_view exclusions, ViewKind kind) {
  if (tag_map_ && exclusions == exclusions_) {
    return platform::S_FALSE;
  }
  if (!page_) {
    return platform::E_POINTER;
  }
  exclusions_.assign(exclusions);
  tag_map_ = std::make_unique<TagElementMap>();
  // The plain elements are bound before those in the panel. As the first element of an id wins, a
  // plain "Text 1" is preferred when a panel element maps to the same id.
  for (int number = 1; number <= kNumberedElements; ++number) {
    RETURN_IF_FAILED(BindName(kTextPrefix, number, ElementKind::kText, false, exclusions, kind));
    RETURN_IF_FAILED(BindName(kImagePrefix, number, ElementKind::kImage, false, exclusions, kind));
  }
  if (!root_->FindDescendant(kTextPanelName)) {
    return platform::S_OK;
  }
  for (int number = 1; number <= kNumberedElements; ++number) {
    RETURN_IF_FAILED(BindName(kPanelTextPrefix, number, ElementKind::kText, true, exclusions, kind));
    RETURN_IF_FAILED(BindName(kPanelImagePrefix, number, ElementKind::kImage, true, exclusions, kind));
  }
  return platform::S_OK;
}

platform::HRESULT CPageView::BindName(std::u16string_view prefix, int number, ElementKind element, bool in_text_panel,
                                      std::u16string_view exclusions, ViewKind kind) {
  std::u16string name(prefix);
  for (const char digit : std::to_string(number)) {
    name.push_back(static_cast<char16_t>(digit));
  }
  const PropertyId id = page_->GetPropertyId(kind, in_text_panel, number, element);
  // The separators on both sides make the match exact: ";Text 1;" is not found in ";Text 12;".
  // Neighbours in the list may share one separator, as in ";Text 1;Image 2;".
  const std::u16string marked = kExclusionSeparator + name + kExclusionSeparator;
  if (exclusions.find(marked) != std::u16string_view::npos) {
    return platform::S_OK;
  }
  framework::CControl* control = root_->FindDescendant(name);
  if (!control) {
    return platform::S_OK;
  }
  // Only the first element of an id is bound, and only what is stored is held.
  for (const auto& entry : *tag_map_) {
    if (entry.first == id) {
      return platform::S_OK;
    }
  }
  tag_map_->emplace_back(id, control);
  return platform::S_OK;
}

// The binding has to come first because the loop reads its map. S_FALSE from the binding counts as
// success, so a reused map is still filled with the current page's values. A failure in any step
// skips those after it, the soft key included.
platform::HRESULT CPageView::Refresh(std::u16string_view exclusions, ViewKind kind) {
  if (!root_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(BindNumberedElements(exclusions, kind));
  // The map is dereferenced untested, so an override of BindNumberedElements that succeeds must
  // leave one behind, if only an empty one.
  for (const auto& [id, element] : *tag_map_) {
    RETURN_IF_FAILED(FillElement(id, element.Get()));
  }
  RETURN_IF_FAILED(UpdatePageCounter());
  RETURN_IF_FAILED(UpdateIcon());
  if (kind == ViewKind::kExpanded && frame_ && page_) {
    const std::u16string soft_key(page_->GetSoftKey2Text());
    RETURN_IF_FAILED(frame_->SetSoftKey2Text(soft_key.c_str()));
  }
  return platform::S_OK;
}

// An element without content is hidden rather than blanked: an empty string, id kNone or an image
// of kind kNone all end that way. Text is set before the element is shown, so the previous page's
// text does not flash up.
platform::HRESULT CPageView::FillElement(PropertyId id, framework::CControl* element) {
  if (element->IsKindOf(framework::CText::kTypeId)) {
    const std::u16string text(id == PropertyId::kNone ? std::u16string_view() : page_->GetString(id));
    if (text.empty()) {
      return element->SetVisibility(kHidden);
    }
    RETURN_IF_FAILED(static_cast<framework::CText*>(element)->SetText(text));
    return element->SetVisibility(kShown);
  }
  if (!element->IsKindOf(framework::CImage::kTypeId)) {
    return platform::S_OK;
  }
  ImageRef image;
  if (id != PropertyId::kNone) {
    RETURN_IF_FAILED(page_->GetImage(id, &image));
  }
  RETURN_IF_FAILED(element->SetVisibility(kHidden));
  if (image.kind == ImageKind::kNone) {
    return platform::S_OK;
  }
  return ApplyImageWithFallback(image, static_cast<framework::CImage*>(element));
}

// A picture that cannot be shown gives way to the style's stand-in; when that fails too the element
// stays hidden and the caller goes on.
platform::HRESULT CPageView::ApplyImageWithFallback(const ImageRef& image, framework::CImage* element) {
  if (platform::Failed(ApplyImageRef(image, element))) {
    ImageRef fallback;
    if (platform::Failed(FallbackImage(&fallback)) || platform::Failed(ApplyImageRef(fallback, element))) {
      return platform::S_OK;
    }
  }
  // Needed even though ApplyImageRef shows what it loads: for a file the element already holds it
  // returns early without touching visibility, and the callers have hidden the element by then.
  return element->SetVisibility(kShown);
}

// A null element gives S_FALSE, which lets ApplyNamedImageRef pass on the result of a failed
// lookup. A file that is already loaded is not loaded again, and the element's visibility is then
// left to the caller.
platform::HRESULT CPageView::ApplyImageRef(const ImageRef& image, framework::CImage* element) {
  if (!element) {
    return platform::S_FALSE;
  }
  switch (image.kind) {
    case ImageKind::kNone:
      return element->SetVisibility(kHidden);
    case ImageKind::kFile:
      if (!image.path || IsSameFile(*element, image.path)) {
        return platform::S_OK;
      }
      // Hiding comes before loading so that a file that fails to load leaves no outdated picture
      // visible. The other kinds are not hidden here, so their failure leaves visibility as it
      // was.
      RETURN_IF_FAILED(element->SetVisibility(kHidden));
      RETURN_IF_FAILED(element->SetImageFromFileCached(image.path));
      break;
    case ImageKind::kModuleResource: {
      const bool unset = image.resource_type.Key() == platform::ResourceType(kUnsetResourceType).Key();
      RETURN_IF_FAILED(
          element->SetImageFromModule(image.module, image.resource_id, 0,
                                      unset ? platform::ResourceType(kBitmapResourceType) : image.resource_type));
      break;
    }
    case ImageKind::kBitmap:
      RETURN_IF_FAILED(element->SetBitmap(image.bitmap, nullptr));
      break;
    case ImageKind::kIcon:
      RETURN_IF_FAILED(element->SetIcon(image.icon));
      break;
    default:
      return platform::S_OK;
  }
  return element->SetVisibility(kShown);
}

platform::HRESULT CPageView::ApplyNamedImageRef(const ImageRef& image, std::u16string_view name) {
  if (!root_) {
    return platform::E_POINTER;
  }
  return ApplyImageRef(image, FindImage(name));
}

// Hiding works on a counter element of any class, while filling needs a CText. With no pages, or
// when the settings hide the counter, the old text stays in the hidden element.
platform::HRESULT CPageView::UpdatePageCounter() {
  framework::CControl* counter = root_ ? root_->FindDescendant(kPageCounterName) : nullptr;
  if ((settings_ && settings_->hide_page_counter != 0) || page_count_ < 1) {
    return counter ? counter->SetVisibility(kHidden) : platform::S_OK;
  }
  if (!counter || !counter->IsKindOf(framework::CText::kTypeId)) {
    return platform::S_OK;
  }
  std::array<char16_t, kPageCounterChars> text{};
  RETURN_IF_FAILED(FormatPageCounter(text, page_index_, page_count_));
  RETURN_IF_FAILED(static_cast<framework::CText*>(counter)->SetText(text.data()));
  return counter->SetVisibility(kShown);
}

// The index is zero-based and the shown number is not: index 2 of count 5 gives "3 of 5" with the
// format "%1 of %2".
platform::HRESULT CPageView::FormatPageCounter(std::span<char16_t> buffer, int index, int count) {
  if (buffer.empty()) {
    return platform::E_INVALIDARG;
  }
  // Terminates the buffer up front, so the early returns for no pages or a missing format string
  // still hand back a valid empty string.
  buffer[0] = 0;
  if (count == 0) {
    return platform::S_OK;
  }
  const std::u16string format = platform::SHGetResourceString(GetResourceModule(), kPageCounterStringId);
  if (format.empty()) {
    return platform::S_OK;
  }
  return platform::FormatMessageInserts(buffer, format, nullptr, index + 1, count);
}

platform::HRESULT CPageView::UpdateIcon() {
  framework::CImage* icon = FindImage(kIconName);
  if (!icon || !page_) {
    return platform::S_OK;
  }
  ImageRef image;
  RETURN_IF_FAILED(page_->GetImage(PropertyId::kIconName, &image));
  // Same order as in FillElement: fetch, hide, apply, show. If GetImage fails, the icon keeps its
  // present state and Refresh stops.
  RETURN_IF_FAILED(icon->SetVisibility(kHidden));
  if (image.kind == ImageKind::kNone) {
    return platform::S_OK;
  }
  return ApplyImageWithFallback(image, icon);
}

platform::HRESULT CPageView::BindGeneric(std::vector<std::pair<PropertyId, std::u16string>>* paths) {
  if (!paths) {
    return platform::E_INVALIDARG;
  }
  paths->clear();
  // Views of custom layouts only make the empty map here.
  RETURN_IF_FAILED(BindNumberedElements(u"", static_cast<ViewKind>(0)));
  // One pair of counters serves the whole recursion, so ids keep running across branches instead
  // of starting again in each subtree.
  BindCounters counters;
  return BindElementTree(u"", root_.Get(), &counters, paths);
}

// Visits an element before its children. The root adds no name to the path, so a "Text 2" inside
// "TextPanel" is recorded as "TextPanel.Text 2" however the root is called.
platform::HRESULT CPageView::BindElementTree(std::u16string_view prefix, framework::CControl* element,
                                             BindCounters* counters,
                                             std::vector<std::pair<PropertyId, std::u16string>>* paths) {
  if (!element) {
    return platform::E_INVALIDARG;
  }
  if (!tag_map_) {
    return platform::E_FAIL;
  }
  std::u16string path(prefix);
  if (element != root_.Get()) {
    if (!path.empty()) {
      path.push_back(u'.');
    }
    if (const char16_t* name = element->GetName()) {
      path.append(name);
    }
  }
  PropertyId id = PropertyId::kNone;
  if (element->IsKindOf(framework::CImage::kTypeId)) {
    // Once the ids are used up, the element is left out together with its children. S_FALSE is no
    // failure, so the caller's loop goes on with the siblings, and elements of the other class can
    // still get ids.
    if (counters->images == kCustomProperties) {
      return platform::S_FALSE;
    }
    id = CustomImage(counters->images++);
  } else if (element->IsKindOf(framework::CText::kTypeId)) {
    if (counters->texts == kCustomProperties) {
      return platform::S_FALSE;
    }
    id = CustomText(counters->texts++);
  }
  if (id != PropertyId::kNone) {
    tag_map_->emplace_back(id, element);
    paths->emplace_back(id, path);
  }
  // Children are read by index until GetChild returns null. The path is passed as a view of this
  // call's string, which outlives the nested calls.
  for (std::uint32_t index = 0; framework::CControl* child = element->GetChild(index); ++index) {
    RETURN_IF_FAILED(BindElementTree(path, child, counters, paths));
  }
  return platform::S_OK;
}

}  // namespace home
