#include "home/plugins/test_ui/test_ui_plugin.h"

#include "home/plugins/test_ui/test_ui_model.h"

namespace home {

platform::RefPtr<IPlugin> CTestPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CTestPlugin());
}

platform::HRESULT CTestPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CTestUIPlugin::Create();
  return *model ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace home
