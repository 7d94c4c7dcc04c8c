#include "home/plugins/favorites/favorite_pages.h"

#include <array>

#include "home/host/util/image_references.h"
#include "home/host/util/launch_command.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/system/browser_routines.h"
#include "platform/graphics/icon.h"

namespace home {
namespace {

constexpr char16_t kBrowserProgram[] = u"iexplore.exe";
constexpr char16_t kFavoritesListArgument[] = u"-hsf";
constexpr char16_t kOpenShortcutArgument[] = u"-u";
constexpr char16_t kBrowserPictureKey[] = u"pzFavorites_ie";
constexpr char16_t kEditPictureKey[] = u"pzFavorites_add_remove";
constexpr char16_t kIconExtension[] = u".ico";
constexpr char16_t kAddressStart[] = u"//";
constexpr std::size_t kFavoriteTextChars = 80;
constexpr std::size_t kShortcutTextChars = 260;
// The icon size the pages ask the browser library for.
constexpr int kLinkIconSize = 43;
constexpr std::uint32_t kBrowserPosition = 0;
constexpr std::uint32_t kLinkPosition = 1;
constexpr std::uint32_t kEditPosition = 0xFFFFFFFFu;

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
  std::u16string path(folder);
  if (!path.empty() && path.back() != u'\\') {
    path += u'\\';
  }
  return path + std::u16string(name);
}

}  // namespace

int FindSubstring(std::u16string_view text, std::u16string_view part, std::size_t start) {
  if (start > text.size() || (start == text.size() && !part.empty())) {
    return -1;
  }
  const std::size_t found = text.find(part, start);
  return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

bool HasParentElement(std::u16string_view path) {
  while (true) {
    const std::size_t end = path.find(u'\\');
    if (path.substr(0, end) == u"..") {
      return true;
    }
    if (end == std::u16string_view::npos) {
      return false;
    }
    path.remove_prefix(end + 1);
  }
}

CFavoritePageData::CFavoritePageData(std::shared_ptr<const FavoritesContext> context, std::uint32_t position)
    : CPage(kFavoritesModelName), context_(std::move(context)), position_(position) {}

platform::HRESULT CFavoritePageData::SetTarget(std::u16string_view name) {
  if (name.empty()) {
    return platform::E_INVALIDARG;
  }
  name_ = name;
  RETURN_IF_FAILED(Initialize());
  return LoadTexts();
}

platform::HRESULT CFavoritePageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect:
      return OnSelect();
    case PageAction::kSoftKey2:
      return OnSoftKey2();
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CFavoritePageData::OnSoftKey2() {
  return LaunchCommand(kBrowserProgram, kFavoritesListArgument);
}

platform::HRESULT CFavoritePageData::SetFavoriteTexts(const std::u16string& line1, std::u16string_view image_key) {
  if (line1.empty() || Context().soft_key_text.empty()) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(SetPageString(this, name_, PropertyId::kTitle, kFavoriteTextChars));
  RETURN_IF_FAILED(SetPageString(this, line1, PropertyId::kText1, kFavoriteTextChars));
  std::array<char16_t, kMaxImageTextChars> picture{};
  RETURN_IF_FAILED(GetClassImageName(kFavoritesModelName, image_key, picture));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, picture.data()));
  return SetPageString(this, Context().soft_key_text, PropertyId::kSoftKey2Text, kFavoriteTextChars);
}

CBrowserFavoritesPageData::CBrowserFavoritesPageData(std::shared_ptr<const FavoritesContext> context)
    : CFavoritePageData(std::move(context), kBrowserPosition) {}

platform::HRESULT CBrowserFavoritesPageData::LoadTexts() {
  return SetFavoriteTexts(Context().browser_line, kBrowserPictureKey);
}

platform::HRESULT CBrowserFavoritesPageData::OnSelect() {
  return LaunchCommand(kBrowserProgram, nullptr);
}

CEditFavoritesPageData::CEditFavoritesPageData(std::shared_ptr<const FavoritesContext> context)
    : CFavoritePageData(std::move(context), kEditPosition) {}

platform::HRESULT CEditFavoritesPageData::LoadTexts() {
  return SetFavoriteTexts(Context().edit_line, kEditPictureKey);
}

CFavoriteLinkPageData::CFavoriteLinkPageData(std::shared_ptr<const FavoritesContext> context)
    : CFavoritePageData(std::move(context), kLinkPosition) {}

CFavoriteLinkPageData::~CFavoriteLinkPageData() {
  if (icon_) {
    platform::DestroyIcon(icon_);
  }
}

std::u16string CFavoriteLinkPageData::ShortcutPath() const {
  return JoinPath(Context().folder, Target());
}

platform::HRESULT CFavoriteLinkPageData::LoadTexts() {
  if (HasParentElement(Target())) {
    return platform::E_INVALIDARG;
  }
  std::array<char16_t, kShortcutTextChars> title{};
  std::array<char16_t, kShortcutTextChars> icon_folder{};
  std::array<char16_t, kShortcutTextChars> address{};
  const platform::HRESULT read = CallBrowserOrdinal12(ShortcutPath(), title, icon_folder, address);
  if (platform::Failed(read) && read != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    return read;
  }
  // The title is the favourite's folder under the plug-in's name: the joined path without its last element.
  const std::u16string joined = JoinPath(Context().name, Target());
  const std::u16string page_title = joined.substr(0, joined.rfind(u'\\'));
  if (page_title.size() < 2) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(SetPageString(this, page_title, PropertyId::kTitle, kFavoriteTextChars));
  RETURN_IF_FAILED(SetPageString(this, title.data(), PropertyId::kText1, kFavoriteTextChars));
  const std::u16string_view url = address.data();
  const int start = FindSubstring(url, kAddressStart, 0);
  const std::u16string_view shown = start < 0 ? url : url.substr(static_cast<std::size_t>(start) + 2);
  RETURN_IF_FAILED(SetPageString(this, shown, PropertyId::kText2, kFavoriteTextChars));
  RETURN_IF_FAILED(LoadLinkIcon(JoinPath(icon_folder.data(), title.data()) + kIconExtension));
  if (Context().soft_key_text.empty()) {
    return platform::E_FAIL;
  }
  return SetPageString(this, Context().soft_key_text, PropertyId::kSoftKey2Text, kFavoriteTextChars);
}

platform::HRESULT CFavoriteLinkPageData::LoadLinkIcon(const std::u16string& icon_file) {
  // A title that climbs out of its icon folder gets the fallback picture.
  const std::u16string_view line1 = GetString(PropertyId::kText1);
  if (!HasParentElement(line1) && CallBrowserOrdinal13(icon_file, &icon_, kLinkIconSize, kLinkIconSize)) {
    return SetPageProperty(this, PropertyId::kPicture, icon_file.c_str());
  }
  std::array<char16_t, kMaxImageTextChars> picture{};
  RETURN_IF_FAILED(GetClassImageName(kFavoritesModelName, kBrowserPictureKey, picture));
  return SetPageProperty(this, PropertyId::kPicture, picture.data());
}

platform::HRESULT CFavoriteLinkPageData::GetImage(PropertyId id, ImageRef* image) {
  if (!image) {
    return platform::E_INVALIDARG;
  }
  if (id != PropertyId::kPicture) {
    return CFavoritePageData::GetImage(id, image);
  }
  RETURN_IF_FAILED(GetImageOfTag(this, image, PropertyId::kPicture));
  // Only the icon of this page's own shortcut is shown by handle; a fallback picture is a file or resource.
  if (image->kind == ImageKind::kFile && icon_) {
    image->kind = ImageKind::kIcon;
    image->icon = icon_;
  }
  return platform::S_OK;
}

platform::HRESULT CFavoriteLinkPageData::OnSelect() {
  const std::u16string argument = std::u16string(kOpenShortcutArgument) + ShortcutPath();
  return LaunchCommand(kBrowserProgram, argument.c_str());
}

platform::HRESULT CFavoritesCondensedPageData::SetTitle(std::u16string_view title) {
  if (title.empty()) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(Initialize());
  return SetPageString(this, title, PropertyId::kTitle, kFavoriteTextChars);
}

}  // namespace home
