#pragma once

// The pages of the favourites model: the browser's favourites first, one page per chosen favourite (an
// Internet shortcut file in the favourites folder) in position order, and the page that adds or removes
// favourites last. The model's worker makes and fills them before it inserts them; afterwards they are
// read on the UI thread. The texts they need are the model's, shared with each page.

#include <memory>
#include <string>
#include <string_view>

#include "home/plugins/default_condensed_page.h"
#include "home/plugins/page.h"
#include "platform/base/handle.h"

namespace home {

constexpr char16_t kFavoritesModelName[] = u"PlazaFavs";

// What every page of one model reads: the favourites folder and the model's texts.
struct FavoritesContext {
  std::u16string folder;         // the device's favourites folder, without a trailing backslash
  std::u16string name;           // the plug-in's name, also the fixed pages' name and titles
  std::u16string browser_line;   // line 1 of the browser page
  std::u16string edit_line;      // line 1 of the add/remove page
  std::u16string soft_key_text;  // soft key 2 of every page
};

class CFavoritePageData : public CPage {
 public:
  explicit CFavoritePageData(std::shared_ptr<const FavoritesContext> context, std::uint32_t position);

  // Keeps the name, initialises the page and loads its texts; E_INVALIDARG for an empty name.
  platform::HRESULT SetTarget(std::u16string_view name);
  // Select and soft key 2 as the page's kind has them; E_NOTIMPL for the others.
  platform::HRESULT DoAction(PageAction action) override;

  const std::u16string& Target() const { return name_; }
  std::uint32_t Position() const { return position_; }
  void SetPosition(std::uint32_t position) { position_ = position; }

 protected:
  ~CFavoritePageData() override = default;

  virtual platform::HRESULT LoadTexts() { return platform::S_OK; }
  virtual platform::HRESULT OnSelect() { return platform::S_OK; }
  // The browser's favourites list.
  virtual platform::HRESULT OnSoftKey2();
  // The fixed pages: title, line 1, the class picture of `image_key` and the soft key.
  platform::HRESULT SetFavoriteTexts(const std::u16string& line1, std::u16string_view image_key);

  const FavoritesContext& Context() const { return *context_; }

 private:
  std::shared_ptr<const FavoritesContext> context_;
  std::uint32_t position_;
  std::u16string name_;
};

// Opens the browser.
class CBrowserFavoritesPageData final : public CFavoritePageData {
 public:
  explicit CBrowserFavoritesPageData(std::shared_ptr<const FavoritesContext> context);

 private:
  ~CBrowserFavoritesPageData() override = default;
  platform::HRESULT LoadTexts() override;
  platform::HRESULT OnSelect() override;
};

// Opens the browser's favourites list, on select as on soft key 2.
class CEditFavoritesPageData final : public CFavoritePageData {
 public:
  explicit CEditFavoritesPageData(std::shared_ptr<const FavoritesContext> context);

 private:
  ~CEditFavoritesPageData() override = default;
  platform::HRESULT LoadTexts() override;
  platform::HRESULT OnSelect() override { return OnSoftKey2(); }
};

// One favourite: its shortcut's title and address, and its icon.
class CFavoriteLinkPageData final : public CFavoritePageData {
 public:
  explicit CFavoriteLinkPageData(std::shared_ptr<const FavoritesContext> context);

  // The picture: the page's icon while it has one, else the picture text as a file or resource. Other
  // images as every page has them.
  platform::HRESULT GetImage(PropertyId id, ImageRef* image) override;
  platform::HRESULT GetPicture(ImageRef* image) override { return GetImage(PropertyId::kPicture, image); }

 private:
  ~CFavoriteLinkPageData() override;
  // Refuses a name with a ".." element: it would leave the favourites folder.
  platform::HRESULT LoadTexts() override;
  platform::HRESULT OnSelect() override;
  platform::HRESULT LoadLinkIcon(const std::u16string& icon_file);
  std::u16string ShortcutPath() const;

  platform::HICON icon_;
};

// The row's page: the plug-in's name as its title, and the row's icon.
class CFavoritesCondensedPageData final : public CDefaultCondensedPage {
 public:
  CFavoritesCondensedPageData() : CDefaultCondensedPage(kFavoritesModelName) {}

  // Initialises the page titled `title`; E_FAIL for an empty title.
  platform::HRESULT SetTitle(std::u16string_view title);

 private:
  ~CFavoritesCondensedPageData() override = default;
};

// The index of the first match of `part` in `text` at or after `start`, case-sensitive; −1 when none.
int FindSubstring(std::u16string_view text, std::u16string_view part, std::size_t start);

// Whether one of the backslash-separated elements of `path` is "..".
bool HasParentElement(std::u16string_view path);

}  // namespace home
