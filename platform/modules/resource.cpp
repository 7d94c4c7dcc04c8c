#include "platform/modules/resource.h"

#include <algorithm>
#include <limits>

#include "platform/base/last_error.h"
#include "platform/modules/loaded_module.h"

namespace platform {
namespace {

std::shared_ptr<const ResourceArchive> FindResources(HMODULE module) {
  const auto loaded = ModuleTable::Get().Find(module);
  if (!loaded) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!loaded->resources) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
  }
  return loaded->resources;
}

const std::u16string* FindString(const ResourceArchive& resources, UINT id) {
  const std::u16string* text =
      id <= std::numeric_limits<WORD>::max() ? resources.FindString(static_cast<WORD>(id)) : nullptr;
  if (!text) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  }
  return text;
}

}  // namespace

std::optional<Resource> FindResource(HMODULE module, WORD id, const ResourceType& type) {
  auto resources = FindResources(module);
  if (!resources) {
    return std::nullopt;
  }
  const auto bytes = resources->Find(type.Key(), id);
  if (!bytes) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return std::nullopt;
  }
  return Resource{std::move(resources), *bytes};
}

int LoadString(HMODULE module, UINT id, std::span<WCHAR> buffer) {
  const auto resources = FindResources(module);
  if (!resources) {
    return 0;
  }
  if (buffer.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string* text = FindString(*resources, id);
  if (!text) {
    buffer[0] = u'\0';
    return 0;
  }
  const std::size_t count = std::min(text->size(), buffer.size() - 1);
  std::copy_n(text->begin(), count, buffer.begin());
  buffer[count] = u'\0';
  return static_cast<int>(count);
}

std::u16string GetModuleString(HMODULE module, UINT id) {
  if (!module) {
    return {};
  }
  const auto resources = FindResources(module);
  const std::u16string* text = resources ? FindString(*resources, id) : nullptr;
  return text ? *text : std::u16string();
}

}  // namespace platform
