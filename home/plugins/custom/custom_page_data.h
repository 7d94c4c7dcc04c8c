#pragma once

// A page of a custom plug-in: its commands and the values of its layout's elements come from one
// registry key (HKLM), read at the first request or when the model asks. UI thread only.

#include <string>
#include <string_view>

#include "home/plugins/custom/element_paths.h"
#include "home/plugins/page.h"

namespace home {

class CCustomPageData final : public CPage {
 public:
  CCustomPageData() = default;

  // E_INVALIDARG for an empty path. `paths` is the model's and outlives the page.
  platform::HRESULT SetKeyPath(std::u16string_view key_path, const ElementPathMap* paths);
  // The commands, then every bound element's value; E_FAIL when the key cannot be opened, else the first
  // failure to keep a value.
  platform::HRESULT LoadValues();

  // The values are read first when they have not been, so that every reader of the page sees them; while
  // they cannot be read every property is absent (and the read is tried again next time).
  const PageProperty* FindProperty(PropertyId id) const override;
  // Select, soft key 2 and talk launch their commands; E_NOTIMPL for another action or no command.
  platform::HRESULT DoAction(PageAction action) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;

 private:
  ~CCustomPageData() override = default;

  const ElementPathMap* paths_ = nullptr;
  bool loaded_ = false;
  std::u16string key_path_;
};

}  // namespace home
