#pragma once

// CPagesModel: the model of the plug-ins whose pages are described entirely in the registry. Its pages
// are the sub keys named by the plug-in key's "Pages", each made by the page type its "GUID" names; the
// key's "ICONPATHS" gives the pages' icon (item 0) and the row's icon (item 1). The models built on it say
// what the row's title is. UI thread only.

#include <array>

#include "home/host/util/registry_key.h"
#include "home/plugins/plugin_model.h"

namespace home {

// Pages a pages model reads at most.
constexpr int kMaxRegistryPages = 20;

class CPagesModel : public CPluginModel {
 public:
  // The base's Initialize, then the row's title.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;

  // Reads the pages once, from the plug-in's key. Fails without two valid icons or without "Pages";
  // pages that cannot be made are left out, and E_NO_PAGES when none is left.
  virtual platform::HRESULT LoadPages(CRegistryKey* key);
  // Sets the row's title on the condensed page.
  virtual platform::HRESULT PublishTitle() = 0;
  // The file name of the plug-in type's own icon.
  virtual const char16_t* GetPluginIconName() const = 0;

 protected:
  CPagesModel() : CPluginModel(nullptr) {}
  ~CPagesModel() override = default;

 private:
  platform::HRESULT LoadPage(CRegistryKey* key, std::u16string_view name);

  std::array<char16_t, kPageIconPathChars> page_icon_{};
  std::array<char16_t, kPageIconPathChars> condensed_icon_{};
};

// The model of the link plug-ins: its row's title is the key's "CONDENSEDTITLE", empty when absent.
class CLinksModel final : public CPagesModel {
 public:
  static platform::RefPtr<CLinksModel> Create();

  platform::HRESULT LoadPages(CRegistryKey* key) override;
  platform::HRESULT PublishTitle() override;
  const char16_t* GetPluginIconName() const override { return u"PlazaGeneric_Links_PluginIcon.png"; }

 private:
  CLinksModel() = default;
  ~CLinksModel() override = default;

  std::u16string condensed_title_;
};

}  // namespace home
