#pragma once

// CProgressBar: the "ProgressBar" element, an integer value within a range shown as the length of its
// child "Foreground" laid over its child "Background", with an optional child "Head" riding at the end
// of the foreground. The foreground grows from the left ("LeftToRight") or from the top ("UpToDown") and
// stretches or crops its picture. Values become pixels by a scale fixed when the range is set; at the
// start the range runs over the background's pixels, one unit a pixel.
//
// While a value animation runs, the drawn foreground is the truth: any value operation first stops the
// animation and reads the drawn length back.
//
// Ownership: the bar keeps a reference to each of its three parts, which are also its children. UI
// thread only; ValueAnimationDone is raised from the element library's completion on that thread.
//
// Failures: E_INVALIDARG for a wrong description or copy target, and from the start when the background
// or foreground is missing, the two differ in size or position, or the head is not at (0, 0) (the load
// then drops the bar); E_POINTER from the value operations of a bar without its parts.

#include <cstdint>
#include <string_view>

#include "framework/controls/widgets/progress_range.h"
#include "framework/core/base/event.h"
#include "framework/core/element/control.h"
#include "framework/core/layout/resource_control_sequence.h"
#include "platform/base/ref_ptr.h"

namespace framework {

class CProgressBar;

// (the bar): a value animation has ended.
using ValueAnimationDoneEvent = CEvent<CProgressBar*>;

class CProgressBar : public CControl, public IProgressRange {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CProgressBar");

  CProgressBar() = default;

  bool IsKindOf(TypeId type) const override;
  // Keeps the children named "Foreground", "Background" and "Head".
  void OnChildAdded(CControl* child) override;
  // Sets the bar up from its parts instead of raising OnInitComplete, and makes the bar transparent.
  platform::HRESULT FireInitComplete() override;
  // Requires a CResourceProggressBar: style and orientation, then the common part.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // Requires a CProgressBar: the control part, then range, scale and looks; the target shows its minimum.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  platform::HRESULT SetRange(std::int32_t min, std::int32_t max) override;
  platform::HRESULT GetRange(std::int32_t* min, std::int32_t* max) const override;
  platform::HRESULT SetValue(std::int32_t value) override;
  // Read back from the drawn length, so one below the value set when the scale is not whole pixels.
  platform::HRESULT GetValue(std::int32_t* value) override;
  void Step() override;
  // The foreground ends at one pixel for the minimum and is then hidden; ValueAnimationDone follows.
  platform::HRESULT SetValueAnimated(std::int32_t value, float duration) override;
  platform::HRESULT StopAnimation() override;

  ValueAnimationDoneEvent& ValueAnimationDone() { return value_animation_done_; }

 protected:
  // Freezes the value animations, whose completion points at the bar.
  ~CProgressBar() override;

 private:
  // Along the orientation: the width and x, or the height and y.
  int Length(const CControl& control) const;
  int Start(const CControl& control) const;
  float DrawnLength() const;
  bool InRange(std::int32_t value) const { return min_ <= value && value <= max_; }
  float PixelsOf(std::int32_t value) const;
  void StopAnimations(StopMode mode);
  platform::HRESULT Layout();
  platform::HRESULT AnimateTo(float target, float duration);
  platform::HRESULT CheckParts() const;
  platform::HRESULT OnValueAnimationDone();

  ValueAnimationDoneEvent value_animation_done_;
  std::int32_t max_ = 0;
  std::int32_t min_ = 0;
  float position_ = 0.0F;
  float pixels_per_unit_ = 0.0F;
  bool position_current_ = true;
  ProgressBarOrientation orientation_ = ProgressBarOrientation::kLeftToRight;
  ProgressBarStyle style_ = ProgressBarStyle::kCrop;
  platform::RefPtr<CControl> background_;
  platform::RefPtr<CControl> foreground_;
  platform::RefPtr<CControl> head_;
};

}  // namespace framework
