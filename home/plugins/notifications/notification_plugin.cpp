#include "home/plugins/notifications/notification_plugin.h"

#include "home/plugins/notifications/notification_pages.h"
#include "include/home/home_frame.h"

namespace home {
namespace {

constexpr platform::CLSID kNotificationPluginId{
    0xE98FBDCC, 0x6664, 0x4C5B, {0xBB, 0x62, 0x20, 0x93, 0x2E, 0xD3, 0x77, 0x62}};
constexpr platform::CLSID kPhonePluginId{0xEBB3B89E, 0xB3E5, 0x46E2, {0xBF, 0xAF, 0xF5, 0x5F, 0xBC, 0xA9, 0x8B, 0xA1}};
constexpr platform::CLSID kVoicemailPluginId{
    0xA29AD55D, 0xEE3C, 0x4721, {0x9A, 0x4C, 0x9A, 0x72, 0x0D, 0x70, 0xCA, 0x33}};
constexpr platform::CLSID kTextPluginId{0x72233649, 0x3771, 0x4770, {0xB0, 0x2F, 0x12, 0x97, 0x50, 0xB7, 0xAE, 0x6B}};
constexpr platform::CLSID kEmailPluginId{0x52CD6A6E, 0x9404, 0x4E1C, {0x82, 0xDB, 0xCD, 0x71, 0x5B, 0x88, 0x40, 0x17}};

constexpr NotificationPluginType kNotificationType{&kNotificationPluginId, u"Notification", u"Plaza", NOTIFY_TYPE_ALL};
constexpr NotificationPluginType kPhoneType{&kPhonePluginId, u"Phone", u"CPhone", NOTIFY_TYPE_MISSED_CALLS};
constexpr NotificationPluginType kVoicemailType{&kVoicemailPluginId, u"Voicemail", u"CVoicemail",
                                                NOTIFY_TYPE_VOICEMAIL};
constexpr NotificationPluginType kTextType{&kTextPluginId, u"Text", u"CText", NOTIFY_TYPE_MESSAGES};
constexpr NotificationPluginType kEmailType{&kEmailPluginId, u"Email", u"CEmail", NOTIFY_TYPE_EMAIL};

// Pages of this kind keep their marks; no notification page has it.
constexpr PageKind kUnmarkedPageKind = 4;

bool IsMarkable(CPage& page) {
  return page.GetKind() != kUnmarkedPageKind;
}

}  // namespace

platform::RefPtr<IPlugin> CNotificationPlugin::Create(const NotificationPluginType& type) {
  return platform::RefPtr<IPlugin>::Adopt(new CNotificationPlugin(type));
}

platform::RefPtr<IPlugin> CNotificationPlugin::CreateNotification() {
  return Create(kNotificationType);
}
platform::RefPtr<IPlugin> CNotificationPlugin::CreatePhone() {
  return Create(kPhoneType);
}
platform::RefPtr<IPlugin> CNotificationPlugin::CreateVoicemail() {
  return Create(kVoicemailType);
}
platform::RefPtr<IPlugin> CNotificationPlugin::CreateText() {
  return Create(kTextType);
}
platform::RefPtr<IPlugin> CNotificationPlugin::CreateEmail() {
  return Create(kEmailType);
}

CNotificationPlugin::CNotificationPlugin(const NotificationPluginType& type)
    : CPlugin(type.class_id, type.name), type_(type) {}

platform::HRESULT CNotificationPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  platform::RefPtr<CNotificationModel> notifications = CNotificationModel::Create(0, 0, type_.mask, type_.model_name);
  if (!notifications) {
    return platform::E_OUTOFMEMORY;
  }
  *model = std::move(notifications);
  return platform::S_OK;
}

platform::HRESULT CNotificationPlugin::QueryInterface(const platform::IID& iid, void** object) {
  // The event sources' sinks are the model's; the plug-in's own timer sink and identity stay the base's.
  const bool own = iid == ITimerSink::kIid || iid == IPluginModel::kIid || iid == platform::IUnknown::kIid;
  if (object && Model() && !own && platform::Succeeded(Model()->QueryInterface(iid, object))) {
    return platform::S_OK;
  }
  return CPlugin::QueryInterface(iid, object);
}

platform::HRESULT CNotificationPlugin::Initialize(IHomeFrame* frame, ITimerService* host,
                                                  framework::CControl* container, CRegistryKey* key) {
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  ExpandedSettings().reset_to_first_page = 0;
  ExpandedSettings().reset_to_first_new_page = 1;
  return platform::S_OK;
}

bool CNotificationPlugin::HasUnseenPage() {
  CPluginModel* model = Model();
  for (int i = 0; model && i < model->GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page;
    if (platform::Succeeded(model->GetPage(i, PositionMode::kAbsolute, &page)) && IsMarkable(*page) &&
        IsUnseen(*page)) {
      return true;
    }
  }
  return false;
}

void CNotificationPlugin::ClearCurrentUnseen() {
  if (Notifications() && Notifications()->GetCount(CountKind::kPages) > 0) {
    Notifications()->MarkCurrentPageSeen();
  }
}

bool CNotificationPlugin::HasNewItems() {
  CPluginModel* model = Model();
  bool cleared = false;
  for (int i = 0; model && i < model->GetCount(CountKind::kPages); ++i) {
    platform::RefPtr<CPage> page;
    if (platform::Failed(model->GetPage(i, PositionMode::kAbsolute, &page))) {
      cleared = true;
      continue;
    }
    if (IsMarkable(*page) && IsNew(*page)) {
      ClearNew(*page);
      cleared = true;
    }
  }
  return cleared;
}

platform::HRESULT CNotificationPlugin::HandleCommand(PluginCommand command) {
  if (command == PluginCommand::kPreviousPage || command == PluginCommand::kNextPage) {
    ClearCurrentUnseen();
  }
  return CPlugin::HandleCommand(command);
}

platform::HRESULT CNotificationPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  if (event == HostEvent::kPulseIndicator) {
    const int pending = pending_index_;
    pending_index_ = -1;
    return ExpandedView() ? ExpandedView()->OnPluginEvent(event, static_cast<HostEventArg>(pending)) : platform::S_OK;
  }
  // A merged model has a page per account, so its first new page is found the usual way.
  if (event != HostEvent::kActivated || !Notifications() || Notifications()->IsMerged() || !HasUnseenPage() ||
      !ExpandedView()) {
    return CPlugin::OnHostEvent(event, argument);
  }
  SetExpandedActive(true);
  const auto* record = reinterpret_cast<const ActivationRecord*>(argument);
  if (!record || record->keep_page == 0) {
    RETURN_IF_FAILED(Notifications()->SetCurrentPage(0, PositionMode::kFirstNew));
  }
  ClearCurrentUnseen();
  return ExpandedView()->ShowPage(Model(), ExpandedSettings().show_transition, ViewKind::kExpanded);
}

void CNotificationPlugin::OnTimer(TimerId id, TimerArgument argument) {
  CNotificationModel* model = Notifications();
  if (!model) {
    return;
  }
  if (model->TakeMissedCallTimer(id)) {
    static_cast<void>(model->RefreshMissedCalls());
    return;
  }
  if (model->TakeSummaryTimer(id)) {
    static_cast<void>(OnSummaryTimer());
    return;
  }
  if (id != 0 && id == model->GetAuxTimerId()) {
    model->ClearAuxTimerId();
    if (argument != 0) {
      static_cast<void>(OnPageListTimer());
    }
    return;
  }
  CPlugin::OnTimer(id, argument);
}

platform::HRESULT CNotificationPlugin::OnSummaryTimer() {
  CNotificationModel* model = Notifications();
  if (CondensedView()) {
    RETURN_IF_FAILED(model->UpdateSummary());
    RETURN_IF_FAILED(CondensedView()->ShowPage(model, CondensedSettings().show_transition, ViewKind::kCondensed));
  }
  if (!HasUnseenPage() && IsUpdated()) {
    ClearUpdated();
    if (Frame()) {
      return Frame()->PostPluginUpdate(&GetClassId(), PluginUpdateKind::kIconChanged);
    }
  }
  return platform::S_OK;
}

platform::HRESULT CNotificationPlugin::OnPageListTimer() {
  // Pages came or went: both views show the list again, or removed pages would stay on screen.
  CNotificationModel* model = Notifications();
  const ViewTransition transition =
      model->TakeInsertedFlag() ? ExpandedSettings().show_transition : ViewTransition::kModelRefresh;
  if (CondensedView()) {
    RETURN_IF_FAILED(CondensedView()->ShowPage(model, CondensedSettings().show_transition, ViewKind::kCondensed));
  }
  if (!Frame() || !IsExpandedActive() || !ExpandedView()) {
    return platform::S_OK;
  }
  return ExpandedView()->ShowPage(model, transition, ViewKind::kExpanded);
}

}  // namespace home
