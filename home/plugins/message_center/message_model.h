#pragma once

// CMessage: the model of the message centre. It shows one page per messaging account (texts, multimedia
// messages, the mail synchronised with a server and every other e-mail account), each with its unread
// count, and last a page that invites the user to add an account. It follows the stores through the
// event manager's MAPI source and two registry watches: the multimedia unread count and the
// synchronisation flag.
//
// UI thread only: the notifications arrive through the event window. Made by CMessageCenterPlugin,
// which initialises it with the event manager as host and itself as owner.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "home/plugins/message_center/message_account_page_data.h"
#include "home/plugins/message_center/message_add_account_page_data.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "include/home/mapi_source.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/messaging/mapi.h"

namespace home {

class CMessage final : public CPluginModel, public IMapiSink, public IRegistrySink {
 public:
  static platform::RefPtr<CMessage> Create();

  // IMapiSink and IRegistrySink are the model's own; anything else goes to the base.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }
  // The base; the mail resources and the general module (E_UNEXPECTED without either); the stores'
  // notifications and the two watches; the add-account page when it is enabled; the account pages and
  // the row's title. The first failure is returned.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  // Ends the registrations, each when present; safe on a half-built model and when called twice.
  platform::HRESULT Uninitialize() override;
  platform::HRESULT OnMapiNotify(MapiConnection connection, const platform::MapiNotification& notification) override;
  void OnRegistryChange(WatchCookie cookie) override;

  // On the plug-in's activation: reads the accounts again when the text page is missing although the
  // phone now sends texts. S_OK when nothing was to be done or an enumeration is under way.
  platform::HRESULT Refresh();
  // Rebuilds the page list from the store table. Stops at the first store that cannot be read (its
  // error returned); the pages inserted so far stay.
  platform::HRESULT EnumerateAccounts();
  platform::HRESULT AddAccountPage();
  // Drops the add-account page and keeps it away across restarts.
  platform::HRESULT ClearAddNewAccount();
  bool IsAddAccountHidable() const;
  MessageAccountType ClassifyAccount(std::u16string_view display_name) const;

 private:
  CMessage() : CPluginModel(kMessageCenterModelName) {}
  ~CMessage() override;

  platform::HRESULT Connect(ITimerService& host);
  void ReadMultimediaAccount();
  platform::HRESULT PublishTitle();
  // The pages of an enumeration that take fixed places at the front, and the stores that count
  // toward the add-account limit.
  struct AccountCandidates {
    platform::RefPtr<CMessageAccountPageData> sms;
    platform::RefPtr<CMessageAccountPageData> multimedia;
    platform::RefPtr<CMessageAccountPageData> activesync;
    int counted_stores = 0;
  };

  platform::HRESULT EnumerateLocked();
  platform::HRESULT ReadStores(AccountCandidates* candidates);
  platform::HRESULT PlaceCandidates(AccountCandidates& candidates);
  platform::HRESULT NewAccountPage(platform::RefPtr<CMessageAccountPageData>* page);
  platform::HRESULT CreateAccountPage(std::span<const platform::BYTE> store_id, std::u16string_view display_name,
                                      platform::RefPtr<CMessageAccountPageData>* page);
  // A multimedia page of `type` on the inbox of `source`.
  platform::HRESULT CreateMmsPage(const CMessageAccountPageData& source, MessageAccountType type,
                                  platform::RefPtr<CMessageAccountPageData>* page);
  platform::HRESULT AddSecondMmsPage(const CMessageAccountPageData& mms_page);
  platform::HRESULT OnStoreNotify(const platform::MapiNotification& notification);
  platform::HRESULT OnFolderModified(std::span<const platform::BYTE> folder_id);
  platform::HRESULT RefreshMultimediaPages();
  bool ActiveSyncChanged() const;

  platform::RefPtr<CMessageAddAccountPageData> add_account_page_;
  platform::RefPtr<CMessageAccountPageData> activesync_page_;
  platform::RefPtr<CMessageAccountPageData> sms_page_;
  platform::RefPtr<platform::IMAPISession> session_;
  platform::RefPtr<IMapiSource> mapi_source_;
  platform::RefPtr<IRegistryNotifier> notifier_;
  MapiConnection connection_ = 0;
  bool advised_ = false;
  WatchCookie multimedia_cookie_ = 0;
  WatchCookie activesync_cookie_ = 0;
  // Loaded as data by Initialize, freed by the destructor.
  platform::HMODULE mail_resources_;
  platform::HMODULE resource_module_;
  std::u16string activesync_store_name_;
  bool multimedia_over_sms_ = false;
  std::u16string multimedia_account_name_;
  platform::EntryId activesync_store_id_;
  bool enumerating_ = false;
};

}  // namespace home
