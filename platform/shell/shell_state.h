#pragma once

// The shell's state values: 32-bit values by 32-bit id that the shell keeps about the device (what it can
// do, what the user has set). Any thread.

#include <string>

#include "platform/base/hresult.h"

namespace platform {

// Where they are kept: HKLM kShellStateKey, one DWORD a value, named by ShellStateValueName.
constexpr char16_t kShellStateKey[] = u"System\\State\\Shell\\Values";
// The id as eight upper-case hexadecimal digits ("C0020005").
std::u16string ShellStateValueName(DWORD id);

// The value of `id`. HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) when the shell keeps none, E_INVALIDARG for
// a null `value`.
HRESULT SHGetShellStateValue(DWORD id, DWORD* value);

// The messaging abilities of the device, and its bit for text messages.
constexpr DWORD kShellStateMessaging = 0xC0020005;
constexpr DWORD kMessagingCanSendTexts = 0x8000;

}  // namespace platform
