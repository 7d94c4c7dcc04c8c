#include "home/plugins/custom/custom_plugin.h"

#include <array>

#include "home/plugins/custom/custom_model.h"
#include "home/plugins/custom/custom_views.h"

namespace home {
namespace {

constexpr char16_t kLayoutValue[] = u"Layout";
constexpr char16_t kDataSourceValue[] = u"DataSource";
constexpr std::size_t kNameChars = 260;

}  // namespace

platform::RefPtr<IPlugin> CCustomPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CCustomPlugin());
}

platform::HRESULT CCustomPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CCustomModel::Create();
  return *model ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CCustomPlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                            CRegistryKey* key) {
  if (!key) {
    return platform::E_INVALIDARG;
  }
  std::array<char16_t, kNameChars> text{};
  RETURN_IF_FAILED(key->QueryString(kLayoutValue, text, nullptr));
  // The name points into the layout text, which is set once, before the views are made.
  layout_.assign(text.data());
  SetName(layout_.c_str());
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  RETURN_IF_FAILED(BindCustomViews());
  RETURN_IF_FAILED(key->QueryString(kDataSourceValue, text, nullptr));
  return static_cast<CCustomModel*>(Model())->SetDataSource(text.data());
}

platform::HRESULT CCustomPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  RETURN_IF_FAILED(CPlugin::OnHostEvent(event, argument));
  return event == HostEvent::kLayoutChanged ? BindCustomViews() : platform::S_OK;
}

platform::HRESULT CCustomPlugin::BindCustomViews() {
  auto* model = static_cast<CCustomModel*>(Model());
  auto* expanded = dynamic_cast<CCustomExpandedView*>(ExpandedView());
  if (!model || !expanded) {
    return platform::E_NOINTERFACE;
  }
  RETURN_IF_FAILED(expanded->BindPageViews(model->ExpandedPaths()));
  if (auto* condensed = dynamic_cast<CCustomCondensedView*>(CondensedView())) {
    return condensed->BindPageView(model->CondensedPaths());
  }
  return platform::S_OK;
}

}  // namespace home
