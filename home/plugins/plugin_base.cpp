/*
 * Takes a plug-in from its registry key to a working model with views, and back again. Initialize
 * reads the settings, makes the model, then has the views, icons and display name set up; a
 * failure there drops the model. The views receive pointers to the settings members, so those are
 * filled before any view is made. The icon and name lookups read what loading left behind, and
 * SaveState writes the name, the views and the model's state in that order.
 */
#include "home/plugins/plugin_base.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/core/element/registry_utilities.h"
#include "home/host/util/image_references.h"
#include "home/host/util/tokenizer.h"
#include "home/plugins/view_factory.h"
#include "include/home/errors.h"
#include "include/home/home_frame.h"
#include "platform/base/bounded_string.h"
#include "platform/base/com.h"
#include "platform/base/format.h"
#include "platform/files/special_folder.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kDisabledValue[] = u"Disabled";
constexpr char16_t kDisablePageCounterValue[] = u"DisablePageCounter";
constexpr char16_t kIconPathsValue[] = u"ICONPATHS";
constexpr char16_t kLocNameValue[] = u"LocName";
constexpr char16_t kNameValue[] = u"Name";
constexpr char16_t kCondensedSubKey[] = u"Condensed";
constexpr char16_t kSecuredSettingsKey[] = u"Security\\Plaza";
constexpr char16_t kIconCountValue[] = u"IconCount";

// Limits in characters with the terminator.
constexpr platform::DWORD kIconPathsChars = 1040;
constexpr platform::DWORD kDisplayNameChars = 48;
constexpr std::size_t kLayoutNameChars = 260;
constexpr std::size_t kClassIdTextChars = 40;
// Icons a plug-in must list when the secured settings do not say.
constexpr platform::DWORD kDefaultIconCount = 2;

}  // namespace

// The size check turns away data that is not exactly four bytes, for example a two-byte value,
// which the zeros in the buffer would otherwise pad out.
bool ReadKeyDword(CRegistryKey* key, std::u16string_view name, platform::DWORD* value) {
  std::array<platform::BYTE, sizeof(platform::DWORD)> bytes{};
  platform::DWORD size = 0;
  if (platform::Failed(key->QueryValue(name, bytes, &size)) || size != bytes.size()) {
    return false;
  }
  std::memcpy(value, bytes.data(), bytes.size());
  return true;
}

CPlugin::CPlugin(const platform::CLSID* class_id, const char16_t* name) : class_id_(class_id), name_(name) {}

CPlugin::~CPlugin() = default;

platform::HRESULT CPlugin::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (iid == ITimerSink::kIid) {
    *object = static_cast<ITimerSink*>(this);
    AddRef();
    return platform::S_OK;
  }
  // A model receives the event sources' notifications through its plug-in.
  if (iid == IRegistrySink::kIid && model_) {
    return model_->QueryInterface(iid, object);
  }
  return platform::E_NOINTERFACE;
}

std::uint32_t CPlugin::AddRef() {
  return count_.Increment();
}

std::uint32_t CPlugin::Release() {
  // The count is kept in a local because count_ no longer exists once the object has deleted
  // itself.
  const std::uint32_t remaining = count_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

platform::HRESULT CPlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                      CRegistryKey* key) {
  if (!key) {
    return platform::E_INVALIDARG;
  }
  // A missing or unreadable value counts as 0, so only a readable nonzero one stops the load, and
  // it does so before any member changes.
  platform::DWORD disabled = 0;
  if (ReadKeyDword(key, kDisabledValue, &disabled) && disabled != 0) {
    return E_PLUGIN_DISABLED;
  }
  platform::DWORD hide_counter = 0;
  const bool hides_counter = ReadKeyDword(key, kDisablePageCounterValue, &hide_counter) && hide_counter != 0;
  expanded_settings_ = ExpandedViewDefaults(hides_counter ? 1 : 0);
  condensed_settings_ = CondensedViewDefaults();

  frame_ = frame;
  platform::RefPtr<CPluginModel> model;
  RETURN_IF_FAILED(CreateModel(&model));
  // Models reach their own sinks through the plug-in, from their Initialize on.
  model_ = std::move(model);
  const platform::HRESULT hr = InitializeParts(host, container, key);
  // Views may already exist when this fails; they stay until Uninitialize or the destructor, while
  // the null model_ makes OnTimer ignore late requests.
  if (platform::Failed(hr)) {
    static_cast<void>(model_->Uninitialize());
    model_.Reset();
  }
  return hr;
}

platform::HRESULT CPlugin::InitializeParts(ITimerService* host, framework::CControl* container, CRegistryKey* key) {
  RETURN_IF_FAILED(model_->Initialize(host, static_cast<ITimerSink*>(this)));
  model_->ResetChangedFirst();
  model_->ResetChangedLast();
  RETURN_IF_FAILED(CreateViews(host, container));
  RETURN_IF_FAILED(LoadIcons(key));
  std::unique_ptr<char16_t[]> display_name;
  RETURN_IF_FAILED(key->QueryStringAlloc(kLocNameValue, kDisplayNameChars, &display_name, nullptr));
  display_name_ = std::move(display_name);
  return platform::S_OK;
}

// A name of "Photos" gives the layouts "PhotosExpanded" and "PhotosCondensed". Both are built in
// one local buffer, so the text passed to a view's Initialize must not be relied on after that
// call.
platform::HRESULT CPlugin::CreateViews(ITimerService* host, framework::CControl* container) {
  std::array<char16_t, kLayoutNameChars> layout{};
  RETURN_IF_FAILED(CreateExpandedView(&expanded_view_));
  RETURN_IF_FAILED(platform::StringCchPrintf(layout, u"%sExpanded", name_));
  RETURN_IF_FAILED(expanded_view_->Initialize(this, host, frame_, container, &expanded_settings_, layout.data()));

  const platform::HRESULT hr = CreateCondensedView(&condensed_view_);
  // Having no condensed view is allowed: the load goes on, and the methods that use
  // condensed_view_ test it for null first.
  if (hr == E_NO_VIEW) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(hr);
  RETURN_IF_FAILED(platform::StringCchPrintf(layout, u"%sCondensed", name_));
  return condensed_view_->Initialize(this, host, frame_, container, &condensed_settings_, layout.data());
}

// The text is copied because a string view need not end in a terminator, and icons_ needs a buffer
// that the plug-in owns.
void CPlugin::SetDefaultIcons(std::u16string_view list) {
  auto copy = std::make_unique_for_overwrite<char16_t[]>(list.size() + 1);
  std::copy(list.begin(), list.end(), copy.get());
  copy[list.size()] = 0;
  icon_list_ = std::move(copy);
  icons_.fill(nullptr);
  SplitString(icon_list_.get(), kListSeparator, icons_);
}

// With the default of 2, a list naming one icon gives 1 < 2 and fails with E_TOO_FEW_ICONS. When
// the key has no readable list, the icons from SetDefaultIcons stay and no count is checked.
platform::HRESULT CPlugin::LoadIcons(CRegistryKey* key) {
  platform::DWORD icon_count = kDefaultIconCount;
  if (platform::Failed(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kSecuredSettingsKey, kIconCountValue,
                                                  &icon_count))) {
    icon_count = kDefaultIconCount;
  }
  std::unique_ptr<char16_t[]> list;
  if (platform::Failed(key->QueryStringAlloc(kIconPathsValue, kIconPathsChars, &list, nullptr))) {
    return platform::S_OK;
  }
  icon_list_ = std::move(list);
  // Replacing the list freed the text that the old entries pointed to, so no slot may keep its
  // pointer.
  icons_.fill(nullptr);
  const std::size_t found = SplitString(icon_list_.get(), kListSeparator, icons_);
  return found < icon_count ? E_TOO_FEW_ICONS : platform::S_OK;
}

// The views are released after the model is uninitialised, and the model's result is dropped. The
// pointers end up null, so a second call finds nothing to do.
platform::HRESULT CPlugin::Uninitialize() {
  if (model_) {
    static_cast<void>(model_->Uninitialize());
  }
  model_.Reset();
  expanded_view_.Reset();
  condensed_view_.Reset();
  return platform::S_OK;
}

platform::HRESULT CPlugin::GetExpandedContent(platform::RefPtr<framework::CControl>* content) {
  return expanded_view_ ? expanded_view_->GetContent(content) : platform::E_UNEXPECTED;
}

platform::HRESULT CPlugin::GetIconPath(int index, std::span<char16_t> path) {
  const auto slot = static_cast<std::size_t>(index);
  // An unused slot fails just like an index out of range, so a short icon list needs no separate
  // check by the caller.
  if (index < 0 || slot >= icons_.size() || !icons_[slot]) {
    return platform::E_FAIL;
  }
  return platform::StringCchPrintf(path, u"%s\\%s", GetImageFolder(), icons_[slot]);
}

platform::HRESULT CPlugin::GetDisplayName(std::span<char16_t> name) {
  return platform::StringCchCopy(name, display_name_ ? display_name_.get() : u"");
}

const platform::CLSID& CPlugin::GetClassId() const {
  return class_id_ ? *class_id_ : platform::GUID_NULL;
}

platform::HRESULT CPlugin::MarkUpdated() {
  updated_ = true;
  return platform::S_OK;
}

platform::HRESULT CPlugin::GetView(ViewKind kind, platform::RefPtr<framework::CControl>* root) {
  if (kind == ViewKind::kExpanded && expanded_view_) {
    return expanded_view_->GetRootElement(root);
  }
  if (kind == ViewKind::kCondensed && condensed_view_) {
    return condensed_view_->GetRootElement(root);
  }
  return platform::E_INVALIDARG;
}

// The expanded view writes into the plug-in's key itself and the condensed one into a sub key,
// which is created even without that view. The first failure ends the save and leaves the values
// already written.
platform::HRESULT CPlugin::SaveState(platform::HKEY key) {
  RETURN_IF_FAILED(platform::RegistrySetString(key, u"", kNameValue, display_name_ ? display_name_.get() : u""));
  if (expanded_view_) {
    RETURN_IF_FAILED(expanded_view_->SaveToRegistry(key));
  }
  framework::ScopedRegistryKey condensed;
  const platform::LONG error = platform::RegCreateKeyEx(key, kCondensedSubKey, platform::REG_OPTION_NON_VOLATILE,
                                                        platform::KEY_ALL_ACCESS, condensed.Put(), nullptr);
  // ERROR_SUCCESS is 0 and converts to S_OK, so this returns only when the key could not be
  // created or opened.
  RETURN_IF_FAILED(platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error)));
  if (condensed_view_) {
    RETURN_IF_FAILED(condensed_view_->SaveToRegistry(condensed.Get()));
  }
  return model_ ? model_->SaveState(key) : platform::S_OK;
}

platform::HRESULT CPlugin::CreateExpandedView(platform::RefPtr<IPluginView>* view) {
  std::array<char16_t, kClassIdTextChars> class_id{};
  if (platform::StringFromGUID2(GetClassId(), class_id) == 0) {
    return platform::E_FAIL;
  }
  // The qualifier picks the free function; the bare name would find this member.
  return home::CreateExpandedView(class_id.data(), view);
}

platform::HRESULT CPlugin::CreateCondensedView(platform::RefPtr<IPluginView>* view) const {
  std::array<char16_t, kClassIdTextChars> class_id{};
  if (platform::StringFromGUID2(GetClassId(), class_id) == 0) {
    return platform::E_FAIL;
  }
  return home::CreateCondensedView(class_id.data(), view);
}

// The result points into the static string, so it stays valid after the return. A failed lookup is
// kept too, as an empty folder for the rest of the process.
std::u16string_view CPlugin::GetImageFolder() {
  // Looked up once a process.
  static const std::u16string folder =
      platform::SHGetSpecialFolderPath(platform::CSIDL_WINDOWS, false).value_or(std::u16string());
  return folder;
}

}  // namespace home
