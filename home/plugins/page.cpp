#include "home/plugins/page.h"

#include <new>
#include <span>

#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// The plug-in's icon for its normal state.
constexpr int kPageIconIndex = 0;

// What CPage::SaveToRegistry writes, in order.
struct SavedProperty {
  const char16_t* name;
  PropertyId id;
};
constexpr SavedProperty kSavedProperties[] = {
    {kPictureNameValue, PropertyId::kPicture},     {kIconNameValue, PropertyId::kIconName},
    {kActionUrlValue, PropertyId::kActionCommand}, {kSoftKey2UrlValue, PropertyId::kSoftKey2Command},
    {kTalkUrlValue, PropertyId::kTalkCommand},     {kLine2IconNameValue, PropertyId::kSmallIcon},
};

// The text lines of the expanded view's text panel, "TextPanel.Text 1" to "TextPanel.Text 6".
constexpr PropertyId kTextPanelLines[] = {PropertyId::kText1, PropertyId::kText2, PropertyId::kText3,
                                          PropertyId::kText4, PropertyId::kText5, PropertyId::kText6};

}  // namespace

CPage::CPage(const char16_t* icon_source) : icon_source_(icon_source) {}

CPage::~CPage() = default;

platform::HRESULT CPage::Initialize() {
  properties_.reset(new (std::nothrow) PropertyMap());
  if (!properties_) {
    return platform::E_OUTOFMEMORY;
  }
  if (!properties_->IsUsable()) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(LoadDefaultIcon());
  if (icon_path_ && icon_path_[0] != 0) {
    return SetPageProperty(this, PropertyId::kIconName, icon_path_.get());
  }
  return platform::S_OK;
}

std::u16string_view CPage::GetTitle() {
  return GetString(PropertyId::kTitle);
}

std::u16string_view CPage::GetText1() {
  return GetString(PropertyId::kText1);
}

std::u16string_view CPage::GetText2() {
  return GetString(PropertyId::kText2);
}

std::u16string_view CPage::GetSoftKey2Text() {
  return GetString(PropertyId::kSoftKey2Text);
}

platform::HRESULT CPage::GetPicture(ImageRef* image) {
  return GetImageOfTag(this, image, PropertyId::kPicture);
}

platform::HRESULT CPage::GetSmallIcon(ImageRef* image) {
  return GetImageOfTag(this, image, PropertyId::kSmallIcon);
}

PageKind CPage::GetKind() const {
  return kPlainPage;
}

platform::HRESULT CPage::DoAction(PageAction /*action*/) {
  return platform::S_OK;
}

platform::HRESULT CPage::SaveToRegistry(platform::HKEY key) {
  platform::HRESULT hr = platform::S_OK;
  for (const SavedProperty& saved : kSavedProperties) {
    hr = platform::RegistrySetString(key, u"", saved.name, GetString(saved.id));
    RETURN_IF_FAILED(hr);
  }
  return hr;
}

std::u16string_view CPage::GetString(PropertyId id) {
  const PageProperty* property = FindProperty(id);
  return property ? std::u16string_view(property->text) : std::u16string_view(u"");
}

PropertyId CPage::GetPropertyId(ViewKind view, bool in_text_panel, int number, ElementKind element) const {
  const bool first = number == 1;
  if (view == ViewKind::kCondensed) {
    return element == ElementKind::kText && first ? PropertyId::kTitle : PropertyId::kNone;
  }
  if (view != ViewKind::kExpanded) {
    return PropertyId::kNone;
  }
  if (!in_text_panel) {
    if (first && element == ElementKind::kText) {
      return PropertyId::kTitle;
    }
    return first && element == ElementKind::kImage ? PropertyId::kPicture : PropertyId::kNone;
  }
  if (element == ElementKind::kImage) {
    return first ? PropertyId::kSmallIcon : PropertyId::kNone;
  }
  const std::span lines(kTextPanelLines);
  const auto line = static_cast<std::size_t>(number - 1);
  return number >= 1 && line < lines.size() ? lines[line] : PropertyId::kNone;
}

platform::HRESULT CPage::GetImage(PropertyId id, ImageRef* image) {
  if (id == PropertyId::kPicture) {
    return GetPicture(image);
  }
  if (id == PropertyId::kIconName || id == PropertyId::kSmallIcon || IsCustomImage(id)) {
    return GetImageOfTag(this, image, id);
  }
  *image = ImageRef{};
  return platform::S_OK;
}

const PageProperty* CPage::FindProperty(PropertyId id) const {
  if (!properties_) {
    return nullptr;
  }
  const auto entry = properties_->Find(static_cast<std::uint32_t>(id));
  if (entry == properties_->End() || (entry->value.flags & kPropertyDeleted) != 0) {
    return nullptr;
  }
  return &entry->value;
}

platform::HRESULT CPage::LoadDefaultIcon() {
  return LoadIcon();
}

platform::HRESULT CPage::LoadIcon() {
  return LoadPluginIcon(kPageIconIndex);
}

platform::HRESULT CPage::LoadPluginIcon(int index) {
  icon_path_.reset(new (std::nothrow) char16_t[kPageIconPathChars]());
  if (!icon_path_) {
    return platform::E_OUTOFMEMORY;
  }
  if (!icon_source_) {
    return platform::S_OK;
  }
  return GetPluginIconPath(icon_source_, index, std::span(icon_path_.get(), kPageIconPathChars));
}

}  // namespace home
