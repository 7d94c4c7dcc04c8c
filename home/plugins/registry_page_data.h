#pragma once

// CRegistryPageData: a page whose texts come from its own registry key, described by a field table; and
// the page factory that makes a page of the type a key's "GUID" names. The settings page types extend it.

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "home/host/util/registry_key.h"
#include "home/plugins/page.h"

namespace home {

// The text fields a registry page keeps.
enum class PageField : std::size_t {
  kActionUrl,
  kSoftKey2Url,
  kTitleText,
  kText1,
  kText2,
  kSoftKey2Text,
  kPictures,
  kSpare,
  kSmallIcon,
  kCount,
};

// One row of a field table: the value, its capacity in characters with the terminator, the field it fills,
// whether it must be there, and the property it sets.
struct PageDataField {
  const char16_t* name;
  platform::DWORD capacity;
  PageField field;
  bool required;
  PropertyId id;
};

// The field tables of the page types, read TITLETEXT first and SMALLICON last.
std::span<const PageDataField> GenericPageFields();
std::span<const PageDataField> SimplePageFields();
std::span<const PageDataField> ProfilePageFields();
std::span<const PageDataField> RingtonePageFields();
std::span<const PageDataField> BackgroundPageFields();
std::span<const PageDataField> WirelessPageFields();
std::span<const PageDataField> BatteryPageFields();

class CRegistryPageData : public CPage {
 public:
  explicit CRegistryPageData(PageKind kind = kPlainPage);

  PageKind GetKind() const override { return kind_; }
  // Select launches the action command, soft key 2 its command; a page without one launches nothing.
  // E_NOTIMPL for other actions.
  platform::HRESULT DoAction(PageAction action) override;
  // The generic fields.
  virtual platform::HRESULT LoadFromRegistry(CRegistryKey* key);

  // Reads each row of `fields` from `key` into its field and property, then splits the commands into
  // target and argument. A required row that cannot be read fails (E_TOKEN_TOO_LONG when too long) and
  // frees every field; an optional one is skipped.
  platform::HRESULT LoadPageFields(CRegistryKey* key, std::span<const PageDataField> fields);

 protected:
  ~CRegistryPageData() override = default;

  // The field's text; null until loaded.
  const char16_t* Field(PageField field) const { return fields_[static_cast<std::size_t>(field)].get(); }
  char16_t* MutableField(PageField field) { return fields_[static_cast<std::size_t>(field)].get(); }
  void FreeFields();

 private:
  struct Command {
    const char16_t* target = nullptr;
    const char16_t* argument = nullptr;
  };
  // Cuts a "target;argument" field in place; anything after a second ';' is ignored.
  static Command SplitCommand(char16_t* text);

  PageKind kind_;
  Command action_;
  Command soft_key2_;
  std::array<std::unique_ptr<char16_t[]>, static_cast<std::size_t>(PageField::kCount)> fields_;
};

// A new page of the type `guid` names: E_NO_PAGES for an empty table or a GUID no row carries (compared
// exactly); E_OUTOFMEMORY; the page's Initialize failure.
using PageConstructor = platform::RefPtr<CRegistryPageData> (*)();
struct PageTypeRow {
  const char16_t* guid;
  PageConstructor construct;
};
platform::HRESULT CreatePageFromTable(std::span<const PageTypeRow> table, std::u16string_view guid,
                                      platform::RefPtr<CRegistryPageData>* page);
// The page of the key's "GUID", loaded from the key.
platform::HRESULT CreatePageFromKey(CRegistryKey* key, platform::RefPtr<CRegistryPageData>* page);

// The page types, in the one file that knows every page class.
std::span<const PageTypeRow> PageTypeTable();

}  // namespace home
