#pragma once

// Starting the pictures application, and what a picture page's select starts. The launch settings are
// read once per process from HKLM kPhotosLaunchKey. Any thread.

#include "platform/base/hresult.h"

namespace home {

constexpr char16_t kPhotosLaunchKey[] = u"Security\\Plaza\\CMyPhotos";

// The pictures application on My Pictures (":MSPIMG" "-directory:<folder>"), or the configured program
// with its argument; an open pictures window is first brought forward. LaunchCommand's result.
platform::HRESULT LaunchPhotos();

// Opens one picture: with the configured program and the path as its argument, else the path itself
// through the shell.
platform::HRESULT LaunchPicture(const char16_t* path);

}  // namespace home
