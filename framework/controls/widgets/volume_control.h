#pragma once

// CVolumeControl: the "Volume" element. It takes the volume keys, which arrive as hot keys, steps the
// system volume once per key release and hands the new level to ShowLevel, which a subclass that shows
// the level overrides. It keeps no state of its own. UI thread only.

#include "framework/core/element/control.h"

namespace framework {

// The hot-key codes of the volume keys (the high word of WM_HOTKEY's lParam), and the key-up bit of its
// low word.
constexpr platform::WORD kVolumeUpKey = 0x75;
constexpr platform::WORD kVolumeDownKey = 0x76;
constexpr platform::LPARAM kHotKeyReleased = 0x1000;

class CVolumeControl : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CVolumeControl");

  CVolumeControl() = default;

  bool IsKindOf(TypeId type) const override;
  // Answers 1 for both volume keys, pressed or released, without passing them to the children; every
  // other message goes the control way.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  // The volume changed to `level`; nothing here.
  virtual void ShowLevel(platform::DWORD level);

 protected:
  ~CVolumeControl() override = default;
};

}  // namespace framework
