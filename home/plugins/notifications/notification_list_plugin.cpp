#include "home/plugins/notifications/notification_list_plugin.h"

#include "framework/controls/data/keyed_data_binder.h"
#include "home/host/wrapper/wrapper_data_source.h"
#include "include/home/mapi_source.h"
#include "include/home/pim_source.h"
#include "include/home/player_source.h"

namespace home {
namespace {

constexpr char16_t kLayoutBase[] = u"VioletNotification";
constexpr platform::CLSID kNotificationListClassId{
    0x7D91E036, 0x4511, 0x4E59, {0x83, 0x92, 0x9A, 0x58, 0x61, 0xBF, 0x55, 0x1E}};
constexpr char16_t kSoftKey2Text[] = u"Dismiss";
constexpr float kShown = 1.0F;

}  // namespace

platform::RefPtr<IPlugin> CNotificationListPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CNotificationListPlugin());
}

CNotificationListPlugin::CNotificationListPlugin()
    : CDataBoundPlugin(kLayoutBase, nullptr, &kNotificationListClassId) {}

CNotificationListPlugin::~CNotificationListPlugin() = default;

platform::HRESULT CNotificationListPlugin::QueryInterface(const platform::IID& iid, void** object) {
  const bool model_sink =
      iid == IRegistrySink::kIid || iid == IMapiSink::kIid || iid == IPlayerSink::kIid || iid == IPimSink::kIid;
  if (model_sink && model_ && object) {
    return model_->QueryInterface(iid, object);
  }
  return CDataBoundPlugin::QueryInterface(iid, object);
}

platform::HRESULT CNotificationListPlugin::Initialize(IHomeFrame* frame, ITimerService* host,
                                                      framework::CControl* container, CRegistryKey* key) {
  model_ = CNotificationModel::Create(0, 0, NOTIFY_TYPE_ALL, kNotificationImageClass);
  if (!model_) {
    return platform::E_OUTOFMEMORY;
  }
  platform::HRESULT result = model_->Initialize(host, this);
  if (platform::Succeeded(result)) {
    model_->ResetChangedFirst();
    model_->ResetChangedLast();
    result = CDataBoundPlugin::Initialize(frame, host, container, key);
  }
  if (platform::Failed(result)) {
    static_cast<void>(model_->Uninitialize());
  }
  return result;
}

platform::HRESULT CNotificationListPlugin::Uninitialize() {
  if (model_) {
    static_cast<void>(model_->Uninitialize());
    model_.Reset();
  }
  return CDataBoundPlugin::Uninitialize();
}

platform::HRESULT CNotificationListPlugin::BindData() {
  auto source = platform::MakeRef<CWrapperDataSource>();
  RETURN_IF_FAILED(source->ReplaceModel(model_.Get()));
  platform::RefPtr<framework::CDataSet> set;
  RETURN_IF_FAILED(source->GetDataSet(framework::CInlineString(kExpandedDataSetName), 0, &set));
  RETURN_IF_FAILED(AddListener(set.Get()));
  auto binder = platform::RefPtr<framework::CBinder>::Adopt(new framework::CKeyedDataBinder());
  SetBinder(binder.Get());
  return binder->SetDataSet(set.Get());
}

platform::HRESULT CNotificationListPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  if (event != HostEvent::kActivated && event != HostEvent::kFrameActivation) {
    return CDataBoundPlugin::OnHostEvent(event, argument);
  }
  if (model_ && !model_->IsMerged()) {
    // Both records start with the word that keeps the page (or says the frame is active).
    const auto* first_word = reinterpret_cast<const std::uint32_t*>(argument);
    if (!first_word || *first_word == 0) {
      RETURN_IF_FAILED(model_->SetCurrentPage(0, PositionMode::kFirstNew));
    }
    model_->MarkCurrentPageSeen();
    if (framework::CBaseListView* list = List()) {
      static_cast<void>(list->SetVisibility(kShown));
      list->Invalidate();
    }
  }
  return Frame() ? Frame()->SetSoftKey2Text(kSoftKey2Text) : platform::S_OK;
}

platform::HRESULT CNotificationListPlugin::HandleCommand(PluginCommand command) {
  if (command != PluginCommand::kAction && command != PluginCommand::kSoftKey2 && command != PluginCommand::kTalk) {
    return CDataBoundPlugin::HandleCommand(command);
  }
  framework::CBaseListView* list = List();
  if (!list || !model_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model_->GetPage(list->GetFocusIndex(), PositionMode::kAbsolute, &page));
  return page->DoAction(static_cast<PageAction>(command));
}

bool CNotificationListPlugin::HasContent() {
  const framework::CBaseListView* list = List();
  return list && list->GetItemCount() > 0;
}

void CNotificationListPlugin::OnTimer(TimerId id, TimerArgument /*argument*/) {
  if (!model_) {
    return;
  }
  const platform::RefPtr<CNotificationModel> model = model_;
  if (id == model->GetAuxTimerId()) {
    model->ClearAuxTimerId();
    return;
  }
  if (model->TakeMissedCallTimer(id)) {
    static_cast<void>(model->RefreshMissedCalls());
  } else if (model->TakeSummaryTimer(id)) {
    static_cast<void>(model->UpdateSummary());
  } else if (model->TakeNotifyFrameTimer(id) || !model->TakeRefreshTimer(id)) {
    return;
  }
  ToggleExpanded();
}

}  // namespace home
