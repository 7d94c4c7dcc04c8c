#pragma once

// The phone's sounds as the shell keeps them. The ring tone of line 1 is the sound file that HKCU
// kRingToneLine1Key kSoundValue names by its device path; an empty path is silence. The settings panel
// (the simulator, a test) writes that value; these calls read it on every call. Any thread.

#include <string_view>

#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/files/device_path.h"

namespace platform {

constexpr char16_t kRingToneLine1Key[] = u"ControlPanel\\Sounds\\RingTone0";
constexpr char16_t kSoundValue[] = u"Sound";

// The events whose sound the shell answers for.
constexpr DWORD SND_EVENT_RINGTONELINE1 = 1;

// What an event plays.
constexpr DWORD SND_SOUNDTYPE_NONE = 0;
constexpr DWORD SND_SOUNDTYPE_FILE = 1;

struct SNDFILEINFO {                   // NOLINT(readability-identifier-naming): the platform's spelling.
  WCHAR szPathName[MAX_PATH] = {};     // NOLINT(readability-identifier-naming)
  WCHAR szDisplayName[MAX_PATH] = {};  // NOLINT(readability-identifier-naming)
  DWORD sstType = SND_SOUNDTYPE_NONE;  // NOLINT(readability-identifier-naming)
};

// Fills `info` with the sound of `event`: for a file its path, the name the shell shows for it
// (file_display_name.h) and SND_SOUNDTYPE_FILE; for silence empty texts and SND_SOUNDTYPE_NONE.
// E_INVALIDARG without `info` or for another event; the registry's failure when the value is absent, not
// a string or longer than the record holds. `info` is cleared first.
HRESULT SndGetSound(DWORD event, SNDFILEINFO* info);

// Whether `info` names a sound the phone can play: a file sound whose file is on the device.
bool SndIsPlayable(const SNDFILEINFO& info);

}  // namespace platform
