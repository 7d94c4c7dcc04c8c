#pragma once

// CWrapperChangeListener: the owner sink of the windowless data source's notification model. The model's
// timers fire into it; after the missed calls or the summary were refreshed it raises DataChanged on every
// data set handed out, so that lists bound to them read their rows again. The sink interfaces that the
// event manager asks the owner for go to the model.
//
// Holds the model and the sets it was given; the data source breaks that cycle with Detach before it
// releases the listener. UI thread only.

#include <vector>

#include "framework/controls/data/data_set.h"
#include "home/plugins/notifications/notification_model.h"
#include "include/home/event_services.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/ref_ptr.h"

namespace home {

class CWrapperChangeListener final : public RefCountedObject<ITimerSink> {
 public:
  explicit CWrapperChangeListener(CNotificationModel* model) : model_(model) {}

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  void OnTimer(TimerId id, TimerArgument argument) override;

  // Holds `set` once; adding it again changes nothing. E_INVALIDARG for null.
  platform::HRESULT AddDataSet(framework::CDataSet* set);
  // Drops every set, then the model.
  void Detach();

 private:
  ~CWrapperChangeListener() override = default;

  void RaiseDataChanged();

  platform::RefPtr<CNotificationModel> model_;
  std::vector<platform::RefPtr<framework::CDataSet>> sets_;
};

}  // namespace home
