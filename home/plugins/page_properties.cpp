// Setting a page's properties, and reading its image properties.

#include <new>
#include <string>

#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/page.h"

namespace home {

// Records are applied in order and the first failure ends the call, so the ones before it stay
// applied.
platform::HRESULT CPage::SetProperties(std::span<const PropertyRecord> records) {
  if (!properties_) {
    return platform::E_FAIL;
  }
  platform::HRESULT hr = platform::S_OK;
  for (const PropertyRecord& record : records) {
    const std::uint32_t key = static_cast<std::uint32_t>(record.id);
    const auto existing = properties_->Find(key);
    // A null text deletes just as kPropertyDeleted does, while an empty string is stored as a
    // value. Deletion only sets the flag: the entry keeps its old text, and a tag that was never
    // set gains no entry.
    if ((record.flags & kPropertyDeleted) != 0 || !record.text) {
      if (existing != properties_->End()) {
        existing->value.flags |= kPropertyDeleted;
      }
      continue;
    }
    // The copy is complete before the map is touched, so running out of memory leaves the old
    // value whole. Its flags replace the old ones, which brings a deleted property back.
    PageProperty copy;
    try {
      copy = PageProperty{record.flags, std::u16string(record.text)};
    } catch (const std::bad_alloc&) {
      return platform::E_OUTOFMEMORY;
    }
    if (existing != properties_->End()) {
      existing->value = std::move(copy);
    } else if (properties_->Insert(key, std::move(copy)) == properties_->End()) {
      return platform::E_FAIL;
    }
    hr = platform::S_OK;
  }
  return hr;
}

platform::HRESULT SetPageString(CPage* page, std::u16string_view text, PropertyId id, std::size_t capacity) {
  // The capacity counts the terminator, and zero would wrap capacity - 1 to a huge length. With
  // capacity 8, "Sunday", a tab and "Trip" are cut to seven characters and stored as "Sunday" and
  // a space.
  if (capacity == 0) {
    return platform::E_INVALIDARG;
  }
  std::u16string clean;
  try {
    clean.assign(text.substr(0, capacity - 1));
  } catch (const std::bad_alloc&) {
    return platform::E_OUTOFMEMORY;
  }
  for (char16_t& c : clean) {
    if (c == u'\t' || c == u'\n' || c == u'\r') {
      c = u' ';
    }
  }
  const PropertyRecord record{id, 0, clean.c_str()};
  return page->SetProperties(std::span(&record, 1));
}

platform::HRESULT SetPageProperty(CPage* page, PropertyId id, const char16_t* text) {
  const PropertyRecord record{id, 0, text};
  return page->SetProperties(std::span(&record, 1));
}

// Text that does not parse as a resource reference is taken as a file path, so the result is S_OK
// for any text. A file image borrows `text`, which must outlive it.
platform::HRESULT ParseImageText(const char16_t* text, ImageRef* image) {
  *image = ImageRef{};
  if (!text || text[0] == 0) {
    return platform::S_OK;
  }
  platform::DWORD id = 0;
  std::u16string_view module;
  if (platform::Succeeded(ParseResourceReference(text, &id, &module))) {
    image->kind = ImageKind::kModuleResource;
    image->resource_id = static_cast<platform::WORD>(id);
    image->resource_type = platform::ResourceType(kPageImageResourceType);
    image->module = GetStyleResourceModule(module);
    return platform::S_OK;
  }
  image->kind = ImageKind::kFile;
  image->path = text;
  return platform::S_OK;
}

platform::HRESULT GetImageOfTag(CPage* page, ImageRef* image, PropertyId id) {
  *image = ImageRef{};
  const PageProperty* property = page->FindProperty(id);
  if (!property || (property->flags & kPropertyNoImage) != 0) {
    return platform::S_OK;
  }
  // The path borrowed by a file image points into the property itself.
  return ParseImageText(property->text.c_str(), image);
}

}  // namespace home
