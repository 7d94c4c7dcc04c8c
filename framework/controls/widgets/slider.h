#pragma once

// CSlider: the "Slider" element, slide to act. The finger drags the handle, the child "Slide", along the
// slider; released at the right or left end it raises OnSlideRightFinal or OnSlideLeftFinal and stays
// there, released within kPressSlack of its start it raises OnPress, and otherwise it glides back to its
// start. "Orientation" ("Left", "Middle" or "Right", any case) gives the start. The looks are optional
// children: "Slide.SlideDown" shows while the handle is held, "Slide.SlideUp" and the track "SlidePath"
// (with "SlidePath.SlidePathLeft" and "SlidePath.SlidePathRight") while it is not. OnMoving is bound and
// copied but never raised. The slider draws nothing of its own (opacity 0).
//
// While visible it takes every mouse message and gesture, so nothing under it sees them. Without a
// handle it takes them and does nothing.
//
// Ownership: holds a reference to each child it uses. UI thread only.
//
// Failures: E_INVALIDARG for a wrong description or copy target; E_UNEXPECTED from FireInitComplete
// without "Slide".

#include <cstdint>

#include "framework/core/element/control.h"
#include "platform/base/ref_ptr.h"

namespace framework {

enum class SliderStart : std::uint32_t { kLeft = 0, kMiddle = 1, kRight = 2 };

// Which ways the pointer may pull the handle, by where on the handle it holds it.
using HandleMoves = std::uint32_t;
constexpr HandleMoves kHandleMayMoveLeft = 0x1;
constexpr HandleMoves kHandleMayMoveRight = 0x2;
constexpr HandleMoves kHandleMayMoveEither = kHandleMayMoveLeft | kHandleMayMoveRight;

class CSlider : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CSlider");

  // A release this close to the start, in pixels, is a press.
  static constexpr int kPressSlack = 10;
  // During a drag the pointer may leave the handle by this much above or below it.
  static constexpr int kDragBand = 10;

  CSlider();

  bool IsKindOf(TypeId type) const override;
  // Raises OnInitComplete, then finds the children and puts the handle at its start.
  platform::HRESULT FireInitComplete() override;
  // Requires a CResourceSlider: the start mode; the slider becomes transparent.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // "fMoving", then the control part.
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;
  // Requires a CSlider: the subscriptions of the four events and the start mode, then the control part.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  // Moves the handle by `dx`, kept on the slider and to the directions `moves` allows, and draws at once.
  virtual platform::HRESULT MoveHandleBy(int dx, HandleMoves moves);

  ControlEvent& OnSlideRightFinal() { return on_slide_right_final_; }
  ControlEvent& OnSlideLeftFinal() { return on_slide_left_final_; }
  ControlEvent& OnPress() { return on_press_; }
  ControlEvent& OnMoving() { return on_moving_; }
  SliderStart GetStartMode() const { return start_mode_; }
  int GetStartX() const { return start_x_; }
  bool IsDragging() const { return dragging_; }

 protected:
  ~CSlider() override = default;

 private:
  platform::LRESULT OnPointerDown(int x, int y);
  platform::LRESULT OnPointerMove(int x, int y);
  // Inclusive bounds, `tolerance` pixels wider on each side; x only with `test_x`. On a hit `moves`, when
  // given, tells the directions the pointer's place on the handle allows.
  bool HitTestHandle(int x, int y, int tolerance, bool test_x, HandleMoves* moves) const;
  void EndDrag();
  // The end of a drag: report an end or a press, or send the handle home.
  platform::HRESULT ReleaseHandle();
  platform::HRESULT ReturnHandle();
  // The looks of a held handle (`held`) or of one at rest.
  void ShowLooks(bool held);

  ControlEvent on_slide_right_final_;
  ControlEvent on_slide_left_final_;
  ControlEvent on_press_;
  ControlEvent on_moving_;
  platform::RefPtr<CControl> handle_;
  platform::RefPtr<CControl> pressed_look_;
  platform::RefPtr<CControl> released_look_;
  platform::RefPtr<CControl> track_;
  platform::RefPtr<CControl> track_left_;
  platform::RefPtr<CControl> track_right_;
  int handle_width_ = 0;
  bool dragging_ = false;
  int last_x_ = 0;
  SliderStart start_mode_ = SliderStart::kLeft;
  int start_x_ = 0;
  int reference_x_ = 0;
  float return_factor_ = 0.5F;
};

}  // namespace framework
