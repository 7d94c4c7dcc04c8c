#include "mediaplugin/registration.h"

#include <array>
#include <string_view>

#include "include/media/player_interfaces.h"
#include "platform/modules/module.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace mediaplugin {
namespace {

constexpr std::u16string_view kClassKey = u"CLSID\\{437C0B25-C91F-4a04-8115-EEC0E205125F}";
constexpr std::u16string_view kServerKey = u"CLSID\\{437C0B25-C91F-4a04-8115-EEC0E205125F}\\InprocServer32";
constexpr std::u16string_view kClassName = u"Windows Media Player Plugin - Controlled by plaza";
constexpr std::u16string_view kThreadingModelValue = u"ThreadingModel";
constexpr std::u16string_view kFreeThreading = u"Free";
constexpr std::size_t kMaxModulePathChars = 260;

platform::HRESULT AnyFailureIsFail(platform::HRESULT result) {
  return platform::Failed(result) ? platform::E_FAIL : platform::S_OK;
}

}  // namespace

platform::HRESULT RegisterServer() {
  const platform::HMODULE module = platform::GetModuleHandle(media::kPluginLibrary);
  std::array<char16_t, kMaxModulePathChars> path{};
  if (!module || platform::GetModuleFileName(module, path) == 0 || path[0] == u'\0') {
    return platform::E_FAIL;
  }
  path.back() = u'\0';
  const std::u16string_view module_path(path.data());

  const platform::HKEY root = platform::HKEY_CLASSES_ROOT;
  RETURN_IF_FAILED(AnyFailureIsFail(platform::RegistrySetString(root, kClassKey, {}, kClassName)));
  RETURN_IF_FAILED(AnyFailureIsFail(platform::RegistrySetString(root, kServerKey, {}, module_path)));
  return AnyFailureIsFail(platform::RegistrySetString(root, kServerKey, kThreadingModelValue, kFreeThreading));
}

}  // namespace mediaplugin
