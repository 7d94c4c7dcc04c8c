/*
 * Holds the volume level in one atomic, kept from 0 to kMaxVolumeLevel by both writers.
 */
#include "platform/feedback/volume.h"

#include <algorithm>
#include <atomic>

#include "platform/feedback/control.h"

namespace platform {
namespace {

std::atomic<DWORD> volume_level{kDefaultVolumeLevel};

}  // namespace

HRESULT StepVolume(int steps, DWORD* level) {
  if (!level) {
    return E_POINTER;
  }
  DWORD current = volume_level.load();
  DWORD next = 0;
  do {
    // Widened so that stepping below zero cannot wrap: 3 with -5 steps gives -2, clamped to 0. A
    // failed exchange reloads `current`, and the step is worked out again.
    const long long moved = static_cast<long long>(current) + steps;
    next = static_cast<DWORD>(std::clamp<long long>(moved, 0, kMaxVolumeLevel));
  } while (!volume_level.compare_exchange_weak(current, next));
  *level = next;
  return S_OK;
}

void SetVolumeLevel(DWORD level) {
  volume_level = std::min(level, kMaxVolumeLevel);
}

DWORD GetVolumeLevel() {
  return volume_level.load();
}

}  // namespace platform
