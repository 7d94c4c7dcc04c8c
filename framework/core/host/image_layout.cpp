// Where a CImage lays its picture, and the border around it.

#include "framework/core/base/string_compare.h"
#include "framework/core/host/image.h"

namespace framework {
namespace {

constexpr std::u16string_view kBorderName = u"Border";
// The pass-through that brings the image in front of its siblings, over its border.
constexpr platform::DWORD kBringToFront = 1;

}  // namespace

platform::HRESULT CImage::ComputeImageLayout(ImageScaleMode mode, platform::SIZE box, ImageLayout* layout) const {
  if (!layout) {
    return platform::E_INVALIDARG;
  }
  *layout = ImageLayout{box, platform::POINT{0, 0}};
  // S_FALSE passes RETURN_IF_FAILED, so without a picture ApplyImageLayout gives the control the
  // whole box.
  if (!content_) {
    return platform::S_FALSE;
  }
  platform::SIZE picture;
  RETURN_IF_FAILED(content_->GetImageSize(&picture.cx, &picture.cy));
  if (picture.cx <= 0 || picture.cy <= 0) {
    return platform::S_FALSE;
  }
  ScaledSize scaled;
  RETURN_IF_FAILED(ComputeScaledSize(mode, box, picture, zoom_, &scaled));
  *layout = ImageLayout{scaled.size, platform::POINT{scaled.offset_x, scaled.offset_y}};
  return platform::S_OK;
}

platform::HRESULT CImage::GetImageLayout(ImageScaleMode mode, ImageLayout* layout) const {
  return ComputeImageLayout(mode, max_size_, layout);
}

platform::HRESULT CImage::ApplyImageLayout(ImageScaleMode mode) {
  ImageLayout layout;
  RETURN_IF_FAILED(GetImageLayout(mode, &layout));
  RETURN_IF_FAILED(SetSize(layout.size.cx, layout.size.cy));
  // Measured from the remembered corner, not the current position, so repeated calls do not add
  // up: a corner at 10 and an offset of 25 give 35 each time.
  return SetPosition(base_position_.x + layout.offset.x, base_position_.y + layout.offset.y);
}

platform::HRESULT CImage::AnimateToImageLayout(ImageScaleMode mode, float duration, float delay, AnimationCurve curve,
                                               const AnimationCompletion* completion) {
  ImageLayout layout;
  RETURN_IF_FAILED(GetImageLayout(mode, &layout));
  // No completion is passed here, so the caller's is given to one animation only, the position's.
  RETURN_IF_FAILED(AnimateSizeTo(static_cast<float>(layout.size.cx), static_cast<float>(layout.size.cy), duration,
                                 delay, curve, nullptr));
  return AnimatePositionTo(static_cast<float>(base_position_.x + layout.offset.x),
                           static_cast<float>(base_position_.y + layout.offset.y), duration, delay, curve, completion);
}

void CImage::OnChildAdded(CControl* child) {
  border_.Reset();
  if (child && TextEquals(child->GetName(), kBorderName, CaseRule::kIgnore)) {
    // The border lies beside the picture, not inside it, so that it is not cut at the picture's edge.
    if (CControl* parent = GetParent()) {
      // Changing the parent may drop the old parent's reference, and `child` is still used
      // afterwards.
      const platform::RefPtr<CControl> held(child);
      child->SetParent(parent, ParentGeometry::kKeep);
      SetBorder(child);
    }
  }
  // Comes after the move, when the border has become a sibling that the picture has to cover.
  PassThroughD(kBringToFront, 0);
}

platform::HRESULT CImage::SetBorder(CControl* border) {
  if (!border) {
    return platform::E_UNEXPECTED;
  }
  // Stops a second call from measuring a border that LayBorder has already resized.
  if (border == border_.Get()) {
    return platform::S_FALSE;
  }
  border_ = platform::RefPtr<CControl>(border);
  RETURN_IF_FAILED(border->SetOpacity(1.0F));
  RETURN_IF_FAILED(border->SetVisibility(0.0F));
  // The size as designed around the full box, kept because LayBorder changes the border's own.
  // `max_size_` has to hold the box by now. A border of 220 by 120 around a box of 200 by 100
  // gives an offset of -10, -10.
  border_size_ = platform::SIZE{border->GetWidth(), border->GetHeight()};
  border_offset_ = platform::POINT{-((border_size_.cx - max_size_.cx) / 2), -((border_size_.cy - max_size_.cy) / 2)};
  return platform::S_OK;
}

// Keeps the designed margin around the picture's actual size. With that border and a picture of
// 150 by 80, the width is 220 - 200 + 150 = 170 and the height 120 - 100 + 80 = 100, placed 10 up
// and left of the picture. The caller checks that `border_` is set.
void CImage::LayBorder() {
  const float width = static_cast<float>(border_size_.cx - max_size_.cx + GetWidth());
  const float height = static_cast<float>(border_size_.cy - max_size_.cy + GetHeight());
  border_->SetSize(width, height);
  border_->SetPosition(static_cast<float>(GetX() + border_offset_.x), static_cast<float>(GetY() + border_offset_.y));
}

}  // namespace framework
