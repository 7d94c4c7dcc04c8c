#pragma once

// CMessageAddAccountPageData: the message centre's last page, which offers to set up an e-mail
// account. Select starts the account wizard; soft key 2 hides the page for good where the operator
// allows it, else opens the inbox. Made and held by CMessage, which it borrows; UI thread only.

#include "home/plugins/message_center/message_center_settings.h"
#include "home/plugins/page.h"

namespace home {

class CMessage;

class CMessageAddAccountPageData final : public CPage {
 public:
  explicit CMessageAddAccountPageData(CMessage* owner) : CPage(kMessageCenterModelName), owner_(owner) {}

  // The failing step's result is returned; talk is E_NOTIMPL, any other action S_OK.
  platform::HRESULT DoAction(PageAction action) override;

 private:
  ~CMessageAddAccountPageData() override = default;

  platform::HRESULT SoftKey2();

  CMessage* owner_;
};

}  // namespace home
