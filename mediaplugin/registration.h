#pragma once

// The library's registration as an in-process server of its class, under HKCR "CLSID". Any thread.

#include "platform/base/hresult.h"

namespace mediaplugin {

// Writes the class's name and its server: this library's device path, threading model "Free". E_FAIL
// when the library's path cannot be found or any registry write fails; what was written stays.
platform::HRESULT RegisterServer();

}  // namespace mediaplugin
