#pragma once

// The page of a plug-in's row when its model has no condensed page of its own: it shows the plug-in's
// second icon and saves only its icon.

#include "home/plugins/page.h"

namespace home {

class CDefaultCondensedPage : public CPage {
 public:
  using CPage::CPage;

  platform::HRESULT LoadIcon() override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;

 protected:
  ~CDefaultCondensedPage() override = default;
};

}  // namespace home
