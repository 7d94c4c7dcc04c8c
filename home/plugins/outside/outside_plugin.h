#pragma once

// The plug-in type that another vendor serves: a class registered with the platform under
// kOutsidePluginClassId that answers IPlugin. The home screen knows nothing else of it; it must keep the
// plug-in contract. UI thread only.

#include "include/home/plugin.h"
#include "platform/base/com.h"
#include "platform/base/ref_ptr.h"

namespace home {

inline constexpr platform::CLSID kOutsidePluginClassId{
    0x3BA1B2A6, 0xCFE8, 0x4220, {0x91, 0xC1, 0x52, 0x6C, 0xB9, 0xF0, 0x03, 0x37}};

// A new object of the class with its one reference, or null when the class is not installed or does not
// answer IPlugin (the plug-in is then left out).
platform::RefPtr<IPlugin> CreateOutsidePlugin();

}  // namespace home
