#pragma once

// The descriptions of ControlSequence and ProgressBar elements.

#include <cstdint>
#include <string_view>

#include "framework/core/layout/resource_control.h"

namespace framework {

class CResourceControlSequence final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceControlSequence");

  CResourceControlSequence() : CResourceControl(ControlKind::kControlSequence) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
  // A non-zero LoopCount also sets Loop.
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  float GetFramesPerSecond() const { return frames_per_second_; }
  bool GetLoop() const { return loop_; }
  std::int32_t GetLoopCount() const { return loop_count_; }

 private:
  float frames_per_second_ = 0.0F;
  bool loop_ = false;
  std::int32_t loop_count_ = 0;
};

enum class ProgressBarStyle : std::uint32_t { kStretch = 0, kCrop = 1 };
enum class ProgressBarOrientation : std::uint32_t { kLeftToRight = 0, kUpToDown = 1 };

// The class name keeps the spelling by which the progress bar asks for it.
class CResourceProggressBar final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceProggressBar");

  CResourceProggressBar() : CResourceControl(ControlKind::kProgressBar) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
  // Style and Orientation must be exactly one of their keywords: E_INVALIDARG otherwise.
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  ProgressBarStyle GetStyle() const { return style_; }
  ProgressBarOrientation GetOrientation() const { return orientation_; }

 private:
  ProgressBarStyle style_ = ProgressBarStyle::kCrop;
  ProgressBarOrientation orientation_ = ProgressBarOrientation::kLeftToRight;
};

}  // namespace framework
