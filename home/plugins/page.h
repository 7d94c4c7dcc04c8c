#pragma once

// CPage: one screenful of a plug-in, a bag of text properties keyed by property id that page views bind to
// the elements of a layout. The base of every page class.
//
// A page is made by its model, initialised once, filled, then shared with the views, each of which holds a
// reference while it shows the page. It has no lock: a model changes a page that views may hold only under
// the model's lock, or before it publishes the page. Texts handed out stay valid until the property is
// set again or the page goes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/base/hash_map.h"
#include "framework/core/base/ref_counted.h"
#include "home/plugins/image_ref.h"
#include "home/plugins/page_codes.h"
#include "include/home/plugin_codes.h"
#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace home {

// One property as SetProperties takes it: a null text (or kPropertyDeleted) deletes the property.
struct PropertyRecord {
  PropertyId id = PropertyId::kNone;
  PropertyFlags flags = 0;
  const char16_t* text = nullptr;
};

// A property as the page keeps it: its own copy of the text.
struct PageProperty {
  PropertyFlags flags = 0;
  std::u16string text;
};

// The capacity of the page's icon path, in characters with the terminator.
constexpr std::size_t kPageIconPathChars = 260;

class CPage : public framework::CRefCounted {
 public:
  // `icon_source` names the plug-in (its registry key) whose icon the page shows, or is null; it is not
  // copied and must outlive the page (models pass their own name).
  explicit CPage(const char16_t* icon_source = nullptr);

  // Creates the property map and loads the icon: E_OUTOFMEMORY, E_FAIL for a map that cannot be set up,
  // or the icon's failure, so a page whose plug-in has no valid icon does not initialise.
  virtual platform::HRESULT Initialize();

  // The texts; "" when absent, never null.
  virtual std::u16string_view GetTitle();
  virtual std::u16string_view GetText1();
  virtual std::u16string_view GetText2();
  virtual std::u16string_view GetSoftKey2Text();
  virtual platform::HRESULT GetPicture(ImageRef* image);
  virtual platform::HRESULT GetSmallIcon(ImageRef* image);
  virtual PageKind GetKind() const;
  // S_OK and nothing done; pages with commands override it.
  virtual platform::HRESULT DoAction(PageAction action);
  // Writes the picture, icon and command texts as strings in `key` itself; the first failing write ends
  // it and is returned.
  virtual platform::HRESULT SaveToRegistry(platform::HKEY key);
  // The property's text; "" when absent or deleted.
  virtual std::u16string_view GetString(PropertyId id);
  // Which property the element `number` of a kind shows in a view; PropertyId::kNone for none.
  virtual PropertyId GetPropertyId(ViewKind view, bool in_text_panel, int number, ElementKind element) const;
  // The image of an image property; kind none for any other id.
  virtual platform::HRESULT GetImage(PropertyId id, ImageRef* image);
  // Null when absent or deleted.
  virtual const PageProperty* FindProperty(PropertyId id) const;
  // Stores a copy of each record in order; a record that cannot be copied keeps the old value and its
  // error is returned. E_FAIL when the map does not exist or refuses the entry.
  virtual platform::HRESULT SetProperties(std::span<const PropertyRecord> records);
  virtual platform::HRESULT LoadDefaultIcon();
  // The plug-in's icon 0 (when there is an icon source) into the icon path.
  virtual platform::HRESULT LoadIcon();

 protected:
  ~CPage() override;

  const char16_t* IconSource() const { return icon_source_; }
  // Allocates the icon path, empty, and fills it with icon `index` of the icon source when there is one.
  platform::HRESULT LoadPluginIcon(int index);

 private:
  using PropertyMap = framework::CHashMap<std::uint32_t, PageProperty>;

  const char16_t* icon_source_;
  std::unique_ptr<PropertyMap> properties_;
  std::unique_ptr<char16_t[]> icon_path_;
};

// Sets a display text: tabs, line feeds and carriage returns become blanks and the text is cut to
// `capacity` − 1 characters.
platform::HRESULT SetPageString(CPage* page, std::u16string_view text, PropertyId id, std::size_t capacity);
// Sets a command, image text or field value as it stands.
platform::HRESULT SetPageProperty(CPage* page, PropertyId id, const char16_t* text);
// An image text: none for null or empty; a resource reference (a decimal id, optionally '@' and a module
// name; an id alone names the style module); any other text is a file path, borrowed from `text`.
platform::HRESULT ParseImageText(const char16_t* text, ImageRef* image);
// The image of property `id`: none when absent or flagged kPropertyNoImage.
platform::HRESULT GetImageOfTag(CPage* page, ImageRef* image, PropertyId id);

}  // namespace home
