#include "home/host/wrapper/wrapper_change_listener.h"

#include <algorithm>

#include "framework/controls/data/data_changed_event_args.h"
#include "include/home/mapi_source.h"
#include "include/home/pim_source.h"
#include "include/home/player_source.h"

namespace home {

platform::HRESULT CWrapperChangeListener::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  if (iid == ITimerSink::kIid) {
    AddRef();
    *object = static_cast<ITimerSink*>(this);
    return platform::S_OK;
  }
  const bool model_sink =
      iid == IRegistrySink::kIid || iid == IMapiSink::kIid || iid == IPlayerSink::kIid || iid == IPimSink::kIid;
  if (model_sink && model_) {
    return model_->QueryInterface(iid, object);
  }
  return RefCountedObject::QueryInterface(iid, object);
}

void CWrapperChangeListener::OnTimer(TimerId id, TimerArgument /*argument*/) {
  if (!model_) {
    return;
  }
  // The same model holds on to the listener until Detach, so it stays alive across the calls below.
  platform::RefPtr<CNotificationModel> model = model_;
  if (id == model->GetAuxTimerId()) {
    model->ClearAuxTimerId();
  } else if (model->TakeMissedCallTimer(id)) {
    static_cast<void>(model->RefreshMissedCalls());
    RaiseDataChanged();
  } else if (model->TakeSummaryTimer(id)) {
    static_cast<void>(model->UpdateSummary());
    RaiseDataChanged();
  } else if (!model->TakeNotifyFrameTimer(id)) {
    // No frame and no views exist here: the requests are only forgotten.
    static_cast<void>(model->TakeRefreshTimer(id));
  }
}

platform::HRESULT CWrapperChangeListener::AddDataSet(framework::CDataSet* set) {
  if (!set) {
    return platform::E_INVALIDARG;
  }
  const bool held = std::any_of(sets_.begin(), sets_.end(),
                                [set](const platform::RefPtr<framework::CDataSet>& each) { return each.Get() == set; });
  if (!held) {
    sets_.emplace_back(set);
  }
  return platform::S_OK;
}

void CWrapperChangeListener::Detach() {
  sets_.clear();
  model_.Reset();
}

void CWrapperChangeListener::RaiseDataChanged() {
  // A handler may hand out or drop sets: walk a copy.
  const std::vector<platform::RefPtr<framework::CDataSet>> sets = sets_;
  for (const platform::RefPtr<framework::CDataSet>& set : sets) {
    static_cast<void>(set->DataChanged().Fire(set.Get(), framework::GetEmptyDataChangedEventArgs()));
  }
}

}  // namespace home
