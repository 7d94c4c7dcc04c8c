#pragma once

// CAddAccountPageData: the page that offers to set up an e-mail account while there is none (merged
// mode). Made and held by the message-store watcher. UI thread only.

#include "home/plugins/notifications/notification_page_data.h"

namespace home {

// Starts the account wizard: the operator's "AccountWizardCommand" of HKLM "Security\Plaza\CMessage"
// (with its "AccountWizardParam"), else the mail application's. The start's failure is returned.
platform::HRESULT StartAccountWizard();

class CAddAccountPageData final : public CNotificationPageData {
 public:
  CAddAccountPageData(CNotificationModel* model, const char16_t* icon_source)
      : CNotificationPageData(model, icon_source) {}

  // Select starts the account wizard (the configured "AccountWizardCommand", else the mail
  // application's); soft key 2 opens the inbox; E_NOTIMPL for talk, S_OK for the others. A start that
  // fails is returned.
  platform::HRESULT DoAction(PageAction action) override;

 private:
  ~CAddAccountPageData() override = default;
};

}  // namespace home
