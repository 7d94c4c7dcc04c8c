/*
 * Binds a photo page to the elements of a layout, loading "Image 1" itself and leaving the others
 * to the base. SetData calls ApplyPicture, which compares the page's picture with the remembered
 * record, swaps a rights-managed file for a placeholder, and loads the result from a file or a
 * module. If that fails, the border is hidden and the base binds the whole page. The number of
 * moved elements follows the outcome: picture and border for a file, the picture alone otherwise.
 * The expanded view supplies two such page views and the transitions between pages.
 */
#include "home/plugins/photos/photo_views.h"

#include <array>
#include <vector>

#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/photos/picture_pages.h"
#include "home/plugins/views/visibility.h"
#include "platform/files/file_rights.h"

namespace home {
namespace {

constexpr char16_t kPictureElement[] = u"Image 1";
constexpr char16_t kPictureExclusions[] = u";Image 1;";
constexpr char16_t kBorderElement[] = u"Border";
// How many of the element array move in slides.
constexpr std::size_t kPictureAndBorder = 2;
// This count works only because CreateElementArray puts the picture first and the border second.
constexpr std::size_t kPictureOnly = 1;
constexpr char16_t kDrmPictureKey[] = u"pzMyPhotos_DRM";
// The style module's placeholder when none is configured.
constexpr platform::WORD kDrmPictureResource = 2453;

}  // namespace

// A null path or a failed query counts as not rights-managed, and the picture is then handled as
// an ordinary file.
bool IsRightsManaged(const char16_t* path) {
  bool is_protected = false;
  return path && platform::Succeeded(platform::IsFileProtected(path, &is_protected)) && is_protected;
}

platform::RefPtr<CPhotoPageView> CPhotoPageView::Create() {
  return platform::RefPtr<CPhotoPageView>::Adopt(new CPhotoPageView());
}

platform::HRESULT CPhotoPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  // ApplyPicture must come before HoldPage: IsSamePicture needs the page held so far, and a view
  // without one loads its picture afresh.
  if (page && platform::Succeeded(ApplyPicture(*page))) {
    HoldPage(page, current_index, page_count);
    // "Image 1" is excluded so that the base's binding does not replace the picture just applied.
    return Refresh(kPictureExclusions, kind);
  }
  HideBorder();
  return CPageView::SetData(page, current_index, page_count, kind);
}

// The count goes back to two because HideBorder may have lowered it. With the page dropped, the
// next SetData loads its picture even if the path and stamp are unchanged.
platform::HRESULT CPhotoPageView::Detach() {
  SetMovedElementCount(kPictureAndBorder);
  HoldPage(nullptr, 0, 0);
  return CPageView::Detach();
}

platform::HRESULT CPhotoPageView::CreateElementArray() {
  std::vector<platform::RefPtr<framework::CControl>>& elements = ElementArray();
  elements.clear();
  SetMovedElementCount(kPictureAndBorder);
  framework::CImage* image = FindImage(kPictureElement);
  // A layout without "Image 1" is allowed: the array stays empty, and a border alone is not added.
  if (!image) {
    return platform::S_OK;
  }
  elements.emplace_back(image);
  if (framework::CControl* border = Root()->FindDescendant(kBorderElement)) {
    elements.emplace_back(border);
    static_cast<void>(image->SetBorder(border));
  }
  return platform::S_OK;
}

bool CPhotoPageView::IsSamePicture(const ImageRef& record) const {
  return GetPage() && shown_.kind == ImageKind::kFile && record.kind == ImageKind::kFile && record.path &&
         shown_path_ == record.path && shown_.stamp == record.stamp;
}

void CPhotoPageView::HideBorder() {
  SetMovedElementCount(kPictureOnly);
  // Root() is tested because SetData can come here for a null page or a failed picture, whether or
  // not a layout is loaded.
  if (framework::CControl* border = Root() ? Root()->FindDescendant(kBorderElement) : nullptr) {
    static_cast<void>(border->StopAllAnimations(framework::StopMode::kComplete, false));
    static_cast<void>(border->SetVisibility(kHidden));
  }
}

// Starts from the built-in resource and returns it when no name is configured. A configured name
// is tried as a resource reference, then taken as a file path.
ImageRef CPhotoPageView::GetDrmPlaceholder() {
  ImageRef record;
  record.kind = ImageKind::kModuleResource;
  record.resource_id = kDrmPictureResource;
  record.module = GetStyleResourceModule({});
  std::array<char16_t, kMaxImageTextChars> name{};
  if (platform::Failed(GetClassImageName(kPhotosModelName, kDrmPictureKey, name))) {
    return record;
  }
  platform::DWORD id = 0;
  std::u16string_view module;
  if (platform::Succeeded(ParseResourceReference(name.data(), &id, &module))) {
    record.resource_id = static_cast<platform::WORD>(id);
    record.module = GetStyleResourceModule(module);
    return record;
  }
  // The path is kept in a member because `name` ends with this call while the returned record
  // still points to the text. The next call may overwrite it.
  placeholder_path_ = name.data();
  record = ImageRef{};
  record.kind = ImageKind::kFile;
  record.path = placeholder_path_.c_str();
  return record;
}

platform::HRESULT CPhotoPageView::ApplyPicture(CPage& page) {
  ImageRef record;
  RETURN_IF_FAILED(page.GetPicture(&record));
  if (IsSamePicture(record)) {
    return platform::S_OK;
  }
  framework::CImage* image = FindImage(kPictureElement);
  // Without the element there is nothing to load, and S_OK lets SetData go on to bind the other
  // elements.
  if (!image) {
    return platform::S_OK;
  }
  // The image is shown again only on the last line, so a load that fails midway leaves it hidden
  // instead of showing the previous picture.
  static_cast<void>(image->SetVisibility(kHidden));
  if (record.kind == ImageKind::kFile && IsRightsManaged(record.path)) {
    // The placeholder record replaces the whole record, so the picture's own stamp is saved and
    // put back.
    const std::uint64_t stamp = record.stamp;
    record = GetDrmPlaceholder();
    record.stamp = stamp;
  }
  // An own copy: the page that lent the path may go before the next comparison.
  shown_ = record;
  shown_path_ = record.path ? record.path : u"";
  shown_.path = shown_path_.c_str();
  switch (record.kind) {
    case ImageKind::kFile:
      // An earlier placeholder or fallback may have left the count at one; a file picture moves
      // together with its border again.
      SetMovedElementCount(kPictureAndBorder);
      RETURN_IF_FAILED(image->SetImageFromFile(shown_path_));
      break;
    case ImageKind::kModuleResource:
      HideBorder();
      RETURN_IF_FAILED(image->SetImageFromModule(record.module, record.resource_id, 0, record.resource_type));
      RETURN_IF_FAILED(image->ApplyImageLayout(framework::ImageScaleMode::kBox));
      break;
    default:
      // Any other kind, such as a page without a picture, forgets the shown record and fails,
      // which sends SetData to the base's binding.
      shown_ = ImageRef{};
      shown_path_.clear();
      return platform::E_FAIL;
  }
  return image->SetVisibility(kShown);
}

platform::RefPtr<IPluginView> CPhotoExpandedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CPhotoExpandedView());
}

platform::HRESULT CPhotoExpandedView::CreatePageViews() {
  platform::RefPtr<CPhotoPageView> first = CPhotoPageView::Create();
  platform::RefPtr<CPhotoPageView> second = CPhotoPageView::Create();
  if (!first || !second) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(first, second);
  return platform::S_OK;
}

platform::HRESULT CPhotoExpandedView::GetTransitionSettings(PluginViewSettings* settings) {
  if (!settings) {
    return platform::E_INVALIDARG;
  }
  settings->show_transition = ViewTransition::kShow;
  settings->alt_show_transition = ViewTransition::kShow;
  settings->previous_transition = ViewTransition::kPrevious;
  settings->next_transition = ViewTransition::kNext;
  settings->reset_to_first_page = 0;
  return platform::S_OK;
}

}  // namespace home
