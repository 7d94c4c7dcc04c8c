#include "framework/controls/widgets/volume_control.h"

#include "platform/base/types.h"
#include "platform/feedback/volume.h"
#include "platform/windowing/message_ids.h"

namespace framework {
namespace {

constexpr int kVolumeStepUp = 1;
constexpr int kVolumeStepDown = -1;

}  // namespace

bool CVolumeControl::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CVolumeControl::CreateInstance() const {
  return platform::MakeRef<CVolumeControl>();
}

platform::LRESULT CVolumeControl::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (message != platform::WM_HOTKEY) {
    return CControl::OnMessage(message, wparam, lparam);
  }
  const platform::WORD key = platform::HiWord(static_cast<platform::DWORD>(lparam));
  if (key != kVolumeUpKey && key != kVolumeDownKey) {
    return CControl::OnMessage(message, wparam, lparam);
  }
  if ((lparam & kHotKeyReleased) != 0) {
    platform::DWORD level = 0;
    // The level is shown whatever the service answered, as it was left.
    static_cast<void>(platform::StepVolume(key == kVolumeUpKey ? kVolumeStepUp : kVolumeStepDown, &level));
    ShowLevel(level);
  }
  return 1;
}

void CVolumeControl::ShowLevel(platform::DWORD /*level*/) {}

}  // namespace framework
