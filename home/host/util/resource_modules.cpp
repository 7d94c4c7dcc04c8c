#include "home/host/util/resource_modules.h"

#include <array>
#include <string>

#include "home/host/util/display_style.h"
#include "platform/base/case_compare.h"
#include "platform/modules/module.h"

namespace home {
namespace {

struct StyleModule {
  std::u16string name;
  platform::HMODULE module;
};

platform::HMODULE resource_module;
std::array<StyleModule, kStyleModuleSlots> style_modules;

// The slot for `name`: 0 for the default module, else the first free one or the one that holds it.
StyleModule* FindStyleSlot(std::u16string_view name) {
  if (name.empty() || platform::CompareNoCase(name, kDefaultStyleModuleName) == 0) {
    return &style_modules[0];
  }
  for (std::size_t slot = 1; slot < style_modules.size(); ++slot) {
    StyleModule& entry = style_modules[slot];
    if (entry.name.empty() || platform::CompareNoCase(entry.name, name) == 0) {
      return &entry;
    }
  }
  return nullptr;
}

bool StyleHasModules() {
  const DisplayStyle style = GetDisplayStyle();
  return style == DisplayStyle::kSlate || style == DisplayStyle::kQuartz;
}

}  // namespace

platform::HMODULE GetResourceModule() {
  if (!resource_module) {
    resource_module = platform::LoadLibraryEx(kResourceModuleName, platform::LOAD_LIBRARY_AS_DATAFILE);
  }
  return resource_module;
}

void FreeResourceModule() {
  if (resource_module) {
    platform::FreeLibrary(resource_module);
    resource_module = platform::HMODULE();
  }
}

platform::HMODULE GetStyleResourceModule(std::u16string_view name) {
  StyleModule* entry = FindStyleSlot(name);
  if (!entry) {
    return {};
  }
  if (!entry->name.empty()) {
    return entry->module;
  }
  if (!StyleHasModules()) {
    return {};
  }
  const std::u16string_view file = name.empty() ? std::u16string_view(kDefaultStyleModuleName) : name;
  const platform::HMODULE module = platform::LoadLibraryEx(file, platform::LOAD_LIBRARY_AS_DATAFILE);
  if (!module) {
    return {};
  }
  entry->name = file;
  entry->module = module;
  return module;
}

bool FreeStyleResourceModules() {
  bool all_freed = true;
  for (StyleModule& entry : style_modules) {
    if (entry.module && !platform::FreeLibrary(entry.module)) {
      all_freed = false;
    }
    entry = StyleModule{};
  }
  return all_freed;
}

}  // namespace home
