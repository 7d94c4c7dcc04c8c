#pragma once

// CNotificationPlugin: the notification plug-in and its single-type siblings (Phone, Voicemail, Text,
// Email), which differ only in name, class id and the kinds of notification their model shows. On
// activation the first new page comes up; paging marks pages seen; the model's timers refresh the
// summary, reload missed calls and show a changed page list. UI thread only.

#include "home/plugins/notifications/notification_codes.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/plugin_base.h"

namespace home {

// One member of the family: what its plug-in is called and what its model shows.
struct NotificationPluginType {
  const platform::CLSID* class_id;
  const char16_t* name;
  const char16_t* model_name;
  NotificationTypeMask mask;
};

class CNotificationPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> CreateNotification();
  static platform::RefPtr<IPlugin> CreatePhone();
  static platform::RefPtr<IPlugin> CreateVoicemail();
  static platform::RefPtr<IPlugin> CreateText();
  static platform::RefPtr<IPlugin> CreateEmail();

  // The model's message and registry sinks answer for the plug-in too.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  // Activation starts on the first new page.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  // Paging marks the page left as seen.
  platform::HRESULT HandleCommand(PluginCommand command) override;
  // Clears the new mark of every page; true when one was set.
  bool HasNewItems() override;
  void OnTimer(TimerId id, TimerArgument argument) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  explicit CNotificationPlugin(const NotificationPluginType& type);
  ~CNotificationPlugin() override = default;

  static platform::RefPtr<IPlugin> Create(const NotificationPluginType& type);
  CNotificationModel* Notifications() const { return static_cast<CNotificationModel*>(Model()); }
  bool HasUnseenPage();
  void ClearCurrentUnseen();
  platform::HRESULT OnSummaryTimer();
  platform::HRESULT OnPageListTimer();

  const NotificationPluginType& type_;
};

}  // namespace home
