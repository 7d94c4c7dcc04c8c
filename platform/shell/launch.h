#pragma once

// Starting another application or a shell target (names that begin with ':', such as ":MSCLOCK") the way
// the shell does, with the user's launch feedback while it starts. Any thread.

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// What to start. Only lpFile, lpParameters and nShow are read; lpFile is required.
struct SHELLEXECUTEINFO {
  DWORD cbSize = sizeof(SHELLEXECUTEINFO);
  DWORD fMask = 0;
  HWND hwnd;
  const char16_t* lpVerb = nullptr;
  const char16_t* lpFile = nullptr;
  const char16_t* lpParameters = nullptr;
  const char16_t* lpDirectory = nullptr;
  int nShow = 0;
  HINSTANCE hInstApp;
};

// How the feedback is given: the busy feedback while the application starts.
constexpr DWORD kLaunchFeedbackBusy = 1;

// Starts `info`'s file with its parameters. False (last error ERROR_INVALID_PARAMETER) for a null record,
// a wrong cbSize or a missing or empty file.
bool ShellExecuteWithFeedback(DWORD feedback, const SHELLEXECUTEINFO* info);

}  // namespace platform
