#pragma once

// The pages of the Windows Live plug-in: a base that knows the carrier texts and the soft key, and one
// class for each page (sign-in before the first sign-in; Messenger, search, synchronisation and profile
// afterwards). Pages read the client's state when the model refreshes them. UI thread only.

#include <string_view>

#include "home/plugins/page.h"
#include "home/plugins/windows_live/carrier_resources.h"
#include "platform/base/ref_ptr.h"

namespace home {

constexpr char16_t kWindowsLiveModelName[] = u"CWindowsLive";
// The service's name: the condensed row's title, and line 1 of a Quartz page.
constexpr platform::UINT kLiveServiceTitle = 4500;

enum class LivePageId : int {
  kUnnamed = 1,
  kMessenger = 2,
  kSignIn = 3,
  kProfile = 4,
  kSync = 5,
  kSearch = 6,
};

class CWindowsLivePageData : public CPage {
 public:
  // `options`: soft key 2 opens the client's options (every page but the sign-in page).
  explicit CWindowsLivePageData(bool options) : CPage(kWindowsLiveModelName), options_(options) {}

  // Set by the model before the page is initialised; not owned, outlives the page's use.
  void SetResources(const CCarrierResources* resources) { resources_ = resources; }

  // CPage's, then the page's texts that never change.
  platform::HRESULT Initialize() override;
  // The picture property, replaced by the carrier's GIF for it when there is one.
  platform::HRESULT GetPicture(ImageRef* image) override;
  // Select runs the page's action; soft key 2 opens the options, or runs the action on the sign-in page.
  platform::HRESULT DoAction(PageAction action) override;
  // The texts that follow the client's state, ending with the soft-key label. E_OUTOFMEMORY without
  // resources; a missing string ends it with its failure.
  virtual platform::HRESULT RefreshState();
  // Which of the client's pages this is; nothing in the home screen asks.
  virtual LivePageId GetPageId() const { return LivePageId::kUnnamed; }

 protected:
  ~CWindowsLivePageData() override = default;

  virtual platform::HRESULT Refresh() { return platform::S_OK; }
  virtual platform::HRESULT RunAction() { return platform::S_OK; }
  // The client's options: "DeckLaunch" with "DeckParamOptions".
  static platform::HRESULT OpenOptions();
  // Starts the configured program `program` with the configured arguments `arguments`, none when absent.
  static platform::HRESULT LaunchConfigured(std::u16string_view program, std::u16string_view arguments);

  const CCarrierResources* Resources() const { return resources_; }
  // String `id` as the text `property`.
  platform::HRESULT SetResourceText(PropertyId property, platform::UINT id);
  // Quartz names the service in line 1 and gives no title; Slate titles the page with `title`.
  platform::HRESULT SetHeading(platform::UINT title);
  static void SetText(CPage* page, PropertyId property, std::u16string_view text);
  // The picture file `name` in the Windows folder as `property`.
  platform::HRESULT SetWindowsPicture(PropertyId property, std::u16string_view name);
  static bool IsQuartz();

 private:
  bool options_;
  const CCarrierResources* resources_ = nullptr;
};

// The page set; the model makes them in this order.
platform::RefPtr<CWindowsLivePageData> NewSignInPage();
platform::RefPtr<CWindowsLivePageData> NewMessengerPage();
platform::RefPtr<CWindowsLivePageData> NewSearchPage();
platform::RefPtr<CWindowsLivePageData> NewSyncPage();
platform::RefPtr<CWindowsLivePageData> NewProfilePage();

}  // namespace home
