#pragma once

// CWrapperDataSource: the home screen's notification data without its windows. It runs its own event
// manager (no parent window, no media player) and a notification model ("Plaza", every kind, never
// merged), and hands out "Home.condensed" (the summary lines) and "Home.expanded" (one row per page);
// the sets it hands out raise DataChanged when the model's pages changed. The notifications-list plug-in
// uses a source that was not initialised, with its own model put in by ReplaceModel.
//
// Made with one reference for the caller; the last release shuts the event manager down and ends the
// model. UI thread only.

#include "framework/controls/data/data_source.h"
#include "home/host/events/event_manager.h"
#include "home/host/wrapper/wrapper_change_listener.h"
#include "home/plugins/notifications/notification_model.h"
#include "platform/base/ref_ptr.h"

namespace home {

constexpr char16_t kCondensedDataSetName[] = u"Home.condensed";
constexpr char16_t kExpandedDataSetName[] = u"Home.expanded";

class CWrapperDataSource final : public framework::CDataSource {
 public:
  CWrapperDataSource() = default;

  // Creates the event manager, the model and its listener and initialises the model; the failure of any
  // step is returned (E_OUTOFMEMORY when an object cannot be made).
  platform::HRESULT Init();
  // A new set for each call; E_NOTIMPL for another name.
  platform::HRESULT GetDataSet(const framework::CInlineString& name, int reserved,
                               platform::RefPtr<framework::CDataSet>* data_set) override;
  // Serves `model` in place of the current one, with a reference of its own; E_OUTOFMEMORY for null.
  platform::HRESULT ReplaceModel(CNotificationModel* model);

  CNotificationModel* Model() const { return model_.Get(); }

 private:
  ~CWrapperDataSource() override;

  platform::RefPtr<CEventManager> event_manager_;
  platform::RefPtr<CWrapperChangeListener> listener_;
  platform::RefPtr<CNotificationModel> model_;
  bool model_initialized_ = false;
  bool event_manager_created_ = false;
};

}  // namespace home
