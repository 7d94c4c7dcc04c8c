#include "home/host/wrapper/wrapper_data_source.h"

#include "home/host/wrapper/wrapper_data_sets.h"

namespace home {

platform::HRESULT CWrapperDataSource::Init() {
  event_manager_ = CEventManager::New();
  if (!event_manager_) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(event_manager_->Create(platform::HWND(), MediaPlayerUse::kWithout));
  event_manager_created_ = true;
  model_ = CNotificationModel::Create(0, 1, NOTIFY_TYPE_ALL, kNotificationImageClass);
  if (!model_) {
    return platform::E_OUTOFMEMORY;
  }
  listener_ = platform::MakeRef<CWrapperChangeListener>(model_.Get());
  RETURN_IF_FAILED(model_->Initialize(event_manager_.Get(), listener_.Get()));
  model_initialized_ = true;
  // "Home.condensed" reads the summary page, which a plug-in would have made.
  return model_->CreateCondensedPage();
}

platform::HRESULT CWrapperDataSource::GetDataSet(const framework::CInlineString& name, int /*reserved*/,
                                                 platform::RefPtr<framework::CDataSet>* data_set) {
  if (!data_set) {
    return platform::E_INVALIDARG;
  }
  if (!model_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<framework::CDataSet> set;
  if (name.EqualsLiteral(kCondensedDataSetName)) {
    platform::RefPtr<CPage> page;
    RETURN_IF_FAILED(model_->GetItem(ViewKind::kCondensed, 0, PositionMode::kAbsolute, &page));
    set = platform::MakeRef<CCondensedDataSet>(page.Get(), listener_.Get());
  } else if (name.EqualsLiteral(kExpandedDataSetName)) {
    set = platform::MakeRef<CExpandedDataSet>(model_.Get(), listener_.Get());
  } else {
    return platform::E_NOTIMPL;
  }
  if (listener_) {
    RETURN_IF_FAILED(listener_->AddDataSet(set.Get()));
  }
  *data_set = std::move(set);
  return platform::S_OK;
}

platform::HRESULT CWrapperDataSource::ReplaceModel(CNotificationModel* model) {
  if (!model) {
    return platform::E_OUTOFMEMORY;
  }
  model_ = platform::RefPtr<CNotificationModel>(model);
  return platform::S_OK;
}

CWrapperDataSource::~CWrapperDataSource() {
  if (event_manager_created_) {
    event_manager_->Shutdown();
  }
  event_manager_.Reset();
  if (model_ && model_initialized_) {
    static_cast<void>(model_->Uninitialize());
  }
  model_.Reset();
  // The sets hold the listener and the listener the sets.
  if (listener_) {
    listener_->Detach();
  }
  listener_.Reset();
}

}  // namespace home
