#pragma once

// CNotificationSummaryPageData: a notification model's condensed page. It shows up to five icon-and-count
// entries (numbered icon k and numbered text k) under a title, and maps the condensed layout's numbered
// elements onto them. Written only by the model's summary update. UI thread only.

#include "home/plugins/default_condensed_page.h"

namespace home {

class CNotificationSummaryPageData final : public CDefaultCondensedPage {
 public:
  using CDefaultCondensedPage::CDefaultCondensedPage;

  // Text 1 the title, texts 2 to 5 the entries' counts; images 1 to 4 the entries' icons; in any view.
  PropertyId GetPropertyId(ViewKind view, bool in_text_panel, int number, ElementKind element) const override;
  // A numbered icon is parsed from its text; other ids as for any page.
  platform::HRESULT GetImage(PropertyId id, ImageRef* image) override;

 private:
  ~CNotificationSummaryPageData() override = default;
};

}  // namespace home
