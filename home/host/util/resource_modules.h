#pragma once

// The resource modules the host and the plug-ins read strings and pictures from, loaded as data files on
// first use and kept until the Today item's teardown frees them. A failed load leaves nothing cached, so
// the next call tries again. UI thread: the caches have no lock.

#include <string_view>

#include "platform/base/handle.h"

namespace home {

constexpr char16_t kResourceModuleName[] = u"atriumres.dll";
constexpr char16_t kDefaultStyleModuleName[] = u"slateres.dll";
// The default style module and up to this many others, in the order they were first asked for.
constexpr std::size_t kStyleModuleSlots = 4;

// "atriumres.dll"; a null handle when it cannot be loaded.
platform::HMODULE GetResourceModule();
void FreeResourceModule();

// The style module of that name (empty: the default one, "slateres.dll"), loaded only under the Slate
// and Quartz styles; a null handle under Lumen, when it cannot be loaded, or when every slot holds
// another name.
platform::HMODULE GetStyleResourceModule(std::u16string_view name);
// Frees every cached style module; false when freeing one of them failed. Every slot is emptied.
bool FreeStyleResourceModules();

}  // namespace home
