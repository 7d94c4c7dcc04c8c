#include "home/plugins/photos/photos_plugin.h"

#include "home/plugins/photos/photos_model.h"

namespace home {
namespace {

constexpr char16_t kPhotosPluginName[] = u"Photos";

// Holds the model lock for one entry point.
class ModelLock {
 public:
  explicit ModelLock(CPluginModel* model) : model_(model) {
    if (model_) {
      model_->Lock();
    }
  }
  ModelLock(const ModelLock&) = delete;
  ModelLock& operator=(const ModelLock&) = delete;
  ~ModelLock() {
    if (model_) {
      model_->Unlock();
    }
  }

 private:
  CPluginModel* model_;
};

}  // namespace

platform::RefPtr<IPlugin> CPhotosPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CPhotosPlugin());
}

CPhotosPlugin::CPhotosPlugin() : CPlugin(nullptr, kPhotosPluginName) {}

platform::HRESULT CPhotosPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  platform::RefPtr<CMyPhotos> photos = CMyPhotos::Create();
  if (!photos) {
    return platform::E_OUTOFMEMORY;
  }
  *model = std::move(photos);
  return platform::S_OK;
}

platform::HRESULT CPhotosPlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                            CRegistryKey* key) {
  SetClassId(&kPhotosPluginId);
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  if (ExpandedView() && platform::Succeeded(ExpandedView()->GetTransitionSettings(&ExpandedSettings()))) {
    saved_show_ = ExpandedSettings().show_transition;
    saved_alt_show_ = ExpandedSettings().alt_show_transition;
  }
  return platform::S_OK;
}

void CPhotosPlugin::ChooseShowTransition() {
  auto* photos = static_cast<CMyPhotos*>(Model());
  ExpandedSettings().show_transition = photos && photos->HasPages() ? saved_show_ : saved_alt_show_;
}

platform::HRESULT CPhotosPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  const ModelLock lock(Model());
  if (event == HostEvent::kActivated) {
    ChooseShowTransition();
  }
  return CPlugin::OnHostEvent(event, argument);
}

platform::HRESULT CPhotosPlugin::HandleCommand(PluginCommand command) {
  const ModelLock lock(Model());
  return CPlugin::HandleCommand(command);
}

platform::HRESULT CPhotosPlugin::RefreshViews(RefreshKind kind) {
  const ModelLock lock(Model());
  ChooseShowTransition();
  return CPlugin::RefreshViews(kind);
}

}  // namespace home
