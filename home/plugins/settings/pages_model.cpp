/*
 * Builds a plug-in's pages from its registry key: two icons are picked from one list, then each
 * name in a second list is opened as a sub key and turned into a page. Initialize must come before
 * LoadPages, which refuses to run without the condensed page. The title is published by both
 * through the virtual PublishTitle, so a derived model must cope with being asked before its own
 * data is loaded. A page that cannot be made is skipped, whereas a missing icon or an empty result
 * fails the load.
 */
#include "home/plugins/settings/pages_model.h"

#include <memory>

#include "home/host/util/image_references.h"
#include "home/host/util/settings_keys.h"
#include "home/host/util/tokenizer.h"
#include "home/plugins/registry_page_data.h"
#include "include/home/errors.h"

namespace home {
namespace {

constexpr char16_t kPagesValue[] = u"Pages";
constexpr char16_t kCondensedTitleValue[] = u"CONDENSEDTITLE";
// Capacities in characters with the terminator.
constexpr platform::DWORD kIconListReadChars = 1040;
constexpr platform::DWORD kPageNamesChars = 800;
constexpr platform::DWORD kCondensedTitleChars = 260;
// The row's icon and the pages' icon in the plug-in's list.
constexpr int kPageIconItem = 0;
constexpr int kCondensedIconItem = 1;

}  // namespace

// The base goes first because PublishTitle fails with E_UNEXPECTED while there is no condensed
// page.
platform::HRESULT CPagesModel::Initialize(ITimerService* host, ITimerSink* owner) {
  RETURN_IF_FAILED(CPluginModel::Initialize(host, owner));
  return PublishTitle();
}

platform::HRESULT CPagesModel::LoadPages(CRegistryKey* key) {
  if (!key || !CondensedPage()) {
    return platform::E_UNEXPECTED;
  }
  std::unique_ptr<char16_t[]> icons;
  // Both icons are settled before a page is inserted, so a bad icon list fails the load with no
  // page added.
  RETURN_IF_FAILED(key->QueryStringAlloc(kIconPathsValue, kIconListReadChars, &icons, nullptr));
  RETURN_IF_FAILED(PickListImage(icons.get(), kPageIconItem, page_icon_));
  RETURN_IF_FAILED(PickListImage(icons.get(), kCondensedIconItem, condensed_icon_));

  std::unique_ptr<char16_t[]> names;
  RETURN_IF_FAILED(key->QueryStringAlloc(kPagesValue, kPageNamesChars, &names, nullptr));
  Tokenizer tokens = MakeTokenizer(names.get(), kPluginNameTokenLength, kListSeparator);
  // One element more than the longest token, for the terminator.
  std::array<char16_t, kPluginNameTokenLength + 1> name{};
  // The limit counts names, not pages: with 21 names of which one is refused, 19 pages result and
  // the last name is not read.
  for (int taken = 0; taken < kMaxRegistryPages; ++taken) {
    // The end of the names, or a name too long: the rest is ignored.
    if (platform::Failed(NextToken(&tokens, name))) {
      break;
    }
    // A skipped page comes back as S_OK, so this returns early only when the icon of an inserted
    // page could not be set.
    RETURN_IF_FAILED(LoadPage(key, name.data()));
  }
  ResetChangedFirst();
  ResetChangedLast();
  if (GetCount(CountKind::kPages) == 0) {
    return E_NO_PAGES;
  }
  RETURN_IF_FAILED(SetPageProperty(CondensedPage(), PropertyId::kIconName, condensed_icon_.data()));
  return PublishTitle();
}

platform::HRESULT CPagesModel::LoadPage(CRegistryKey* key, std::u16string_view name) {
  // A page that cannot be had is left out; only a page that loaded without its icon ends the load.
  platform::RefPtr<CRegistryKey> page_key;
  // An empty name is passed over here, before it reaches the registry.
  if (name.empty() || platform::Failed(key->OpenSubKey(name, &page_key))) {
    return platform::S_OK;
  }
  platform::RefPtr<CRegistryPageData> page;
  // InsertPage is reached only when the page was made and loaded.
  if (platform::Failed(CreatePageFromKey(page_key.Get(), &page)) ||
      platform::Failed(InsertPage(0, PositionMode::kFromEnd, page.Get(), true))) {
    return platform::S_OK;
  }
  return SetPageProperty(page.Get(), PropertyId::kIconName, page_icon_.data());
}

platform::RefPtr<CLinksModel> CLinksModel::Create() {
  return platform::RefPtr<CLinksModel>::Adopt(new CLinksModel());
}

// The base already publishes, but with the title held until then, which is empty on a first load.
// The title is therefore read afterwards and published a second time.
platform::HRESULT CLinksModel::LoadPages(CRegistryKey* key) {
  RETURN_IF_FAILED(CPagesModel::LoadPages(key));
  std::unique_ptr<char16_t[]> title;
  if (platform::Succeeded(key->QueryStringAlloc(kCondensedTitleValue, kCondensedTitleChars, &title, nullptr))) {
    condensed_title_.assign(title.get());
  } else {
    // An unreadable title is no error; clearing it keeps a title from an earlier load from staying
    // on the row.
    condensed_title_.clear();
  }
  return PublishTitle();
}

platform::HRESULT CLinksModel::PublishTitle() {
  CPage* page = CondensedPage();
  if (!page) {
    return platform::E_UNEXPECTED;
  }
  return SetPageString(page, condensed_title_, PropertyId::kTitle, kCondensedTitleChars);
}

}  // namespace home
