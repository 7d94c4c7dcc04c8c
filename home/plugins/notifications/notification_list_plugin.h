#pragma once

// CNotificationListPlugin: the notification pages as a horizontal list, "PluginDisplay" of the
// "VioletNotification" layouts. A notification model of its own fills it through the windowless data
// source's "Home.expanded" set and a keyed binder, so that list items follow their pages by id; the
// commands act on the focused item's page.
//
// Plug-in and model hold each other (the model's owner sink is the plug-in): Uninitialize ends the model
// and lets go of it, which breaks the cycle. UI thread only.

#include "home/plugins/notifications/data_bound_plugin.h"
#include "home/plugins/notifications/notification_model.h"
#include "platform/base/ref_ptr.h"

namespace home {

constexpr char16_t kNotificationListId[] = u"{7D91E036-4511-4e59-8392-9A5861BF551E}";

class CNotificationListPlugin final : public CDataBoundPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // The model's sink interfaces come from the model.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  // Ends and releases the model, then the binding; safe when called twice or after a failed start.
  platform::HRESULT Uninitialize() override;
  // Activation and frame activation: show the first page when not merged; soft key 2 reads "Dismiss".
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  // Action, soft key 2 and talk run on the focused item's page.
  platform::HRESULT HandleCommand(PluginCommand command) override;
  platform::HRESULT Scroll(int /*offset*/) override { return platform::E_NOTIMPL; }
  platform::HRESULT ResetScroll() override { return platform::E_NOTIMPL; }
  platform::HRESULT EndScroll(ScrollEnd /*gesture*/) override { return platform::E_NOTIMPL; }
  bool WantsFrameCommands() const override { return false; }
  // True while the list holds an item.
  bool HasContent() override;
  // The model's timers; without a model nothing.
  void OnTimer(TimerId id, TimerArgument argument) override;

 private:
  CNotificationListPlugin();
  ~CNotificationListPlugin() override;

  platform::HRESULT BindData() override;

  platform::RefPtr<CNotificationModel> model_;
};

}  // namespace home
