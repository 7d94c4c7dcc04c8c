#include "home/host/wrapper/wrapper_exports.h"

#include <vector>

#include "framework/core/element/registry_utilities.h"
#include "home/host/config/config_import.h"
#include "home/host/util/settings_keys.h"
#include "home/host/wrapper/wrapper_data_sets.h"
#include "home/host/wrapper/wrapper_data_source.h"
#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/notification_pages.h"

namespace home {
namespace {

// Present once the configuration was imported.
constexpr char16_t kImagesKey[] = u"Software\\Zerizozed\\Plaza\\Plaza\\Images";

bool IsImported() {
  framework::ScopedRegistryKey images;
  return platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kImagesKey, platform::KEY_READ, images.Put()) ==
         platform::ERROR_SUCCESS;
}

platform::HRESULT ImportConfiguration() {
  framework::ScopedRegistryKey settings;
  framework::ScopedRegistryKey defaults;
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(platform::HKEY_LOCAL_MACHINE, kSettingsKey, &settings));
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(platform::HKEY_LOCAL_MACHINE, kDefaultSettingsKey, &defaults));
  if (platform::Failed(InitializeFromRegKey(settings.Get(), kExtensibilityXmlValue, defaults.Get(), settings.Get()))) {
    RETURN_IF_FAILED(InitializeFromRegKey(defaults.Get(), kDefaultXmlValue, defaults.Get(), settings.Get()));
  }
  return platform::S_OK;
}

CNotificationModel* ModelOf(framework::CDataSet* set) {
  auto* expanded = dynamic_cast<CExpandedDataSet*>(set);
  return expanded ? expanded->Model() : nullptr;
}

}  // namespace

platform::HRESULT CreateWrapperDataSource(framework::CDataSource** source) {
  if (!source) {
    return platform::E_INVALIDARG;
  }
  if (!IsImported()) {
    RETURN_IF_FAILED(ImportConfiguration());
  }
  auto created = platform::MakeRef<CWrapperDataSource>();
  RETURN_IF_FAILED(created->Init());
  *source = created.Detach();
  return platform::S_OK;
}

platform::HRESULT RunPageAction(framework::CDataSet* set, int index, std::int32_t action) {
  CNotificationModel* model = ModelOf(set);
  if (!model) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model->GetPage(index, PositionMode::kAbsolute, &page));
  return page->DoAction(static_cast<PageAction>(action));
}

platform::HRESULT ClearMessagePages(framework::CDataSet* set, std::uint32_t item_type) {
  CNotificationModel* model = ModelOf(set);
  if (!model || !model->StoreWatcher()) {
    return model ? platform::S_OK : platform::E_INVALIDARG;
  }
  const auto type = static_cast<NotificationItemType>(item_type);
  platform::HRESULT result = platform::S_OK;
  int position = 0;
  while (position < model->GetCount(CountKind::kPages)) {
    platform::RefPtr<CPage> page;
    RETURN_IF_FAILED(model->GetPage(position, PositionMode::kAbsolute, &page));
    CAccountPageData* account = AsAccountPage(page.Get());
    if (!account || account->Kind() != NotificationPageKind::PAGE_KIND_ACCOUNT || account->ItemType() != type) {
      ++position;
      continue;
    }
    // The store id belongs to a page that the clearing removes.
    const std::vector<platform::BYTE> store_id(account->StoreId().begin(), account->StoreId().end());
    const int count = model->GetCount(CountKind::kPages);
    RETURN_IF_FAILED(model->StoreWatcher()->ClearStorePages(type, store_id));
    result = model->StoreWatcher()->RequestRefresh();
    RETURN_IF_FAILED(result);
    // A merged model puts an empty account page in the cleared ones' place: that one is passed over, or
    // the walk would never end.
    position = model->GetCount(CountKind::kPages) < count ? 0 : position + 1;
  }
  return result;
}

}  // namespace home
