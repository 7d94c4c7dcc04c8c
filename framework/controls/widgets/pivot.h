#pragma once

// CPivot: the "Pivot" element, a horizontal strip of headers over a ring of data items. Its children
// "Item 1", "Item 2" ... are the headers, in ring order: the header at position p shows data item
// (data index + p) modulo the data count. VK_LEFT and VK_RIGHT turn the ring by one step: every header
// slides one position over in 0.4 s while a spare header, the cache item (built from the description of
// "Item 1"), slides in at the entering end after HeaderRealized gave it its content; the header that
// leaves is hidden and becomes the next cache item. The children "LeftArrow" and "RightArrow" stand
// beside the centre header and fade with the pivot's message-enabled state.
//
// A pivot loaded from a layout has its navigation off and no data: whoever shows it turns navigation on
// and sets the data count (and, as wanted, the centre position and the arrows) before it rotates.
//
// Ownership: the pivot keeps a reference to each header, the cache item, the arrows and "Selected", all
// of them its children. UI thread only; the slide's completion comes from the element library on that
// thread.
//
// Failures: E_INVALIDARG for a wrong description or one without "Item 1" (the pivot is then not
// attached); the cache item's failures are returned.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/core/base/event.h"
#include "framework/core/base/vector.h"
#include "framework/core/element/control.h"
#include "platform/base/ref_ptr.h"

namespace framework {

// Which way the selection moved.
enum class PivotDirection : std::int32_t {
  kPrevious = 1,
  kNext = 2,
};

// (realised, always true; data index; header): the header is about to show that data item.
using HeaderRealizedEvent = CEvent<bool, int, CControl*>;
// (the header at the centre position, direction).
using SelectionChangedEvent = CEvent<CControl*, PivotDirection>;

// What a rotation step answers, and with it the arrow key's message: a key that moved nothing (refused,
// or arriving while a slide runs) is swallowed; a key that started a slide is left to others.
constexpr platform::LRESULT kPivotKeySwallowed = 1;
constexpr platform::LRESULT kPivotRotationStarted = 0;

// The name the pivot gives its cache item.
constexpr std::u16string_view kPivotCacheItemName = u"CacheItem";

class CPivot : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CPivot");

  CPivot() = default;

  bool IsKindOf(TypeId type) const override;
  // Collects the headers in the order of their numbers from "Item 1", the arrows and "Selected".
  void OnChildAdded(CControl* child) override;
  // Requires a CResourcePivot with an "Item 1": builds the hidden cache item from it, makes the pivot
  // transparent and turns navigation off.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // The visible decorations under "<path>\<name>_<index>", then every header under "<path>\Item.<k>".
  platform::HRESULT SaveChildrenToRegistry() override;
  // A hidden or message-disabled pivot answers 0; VK_LEFT and VK_RIGHT key-downs rotate; everything else
  // goes down the tree.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;

  // One rotation step; kPivotKeySwallowed unless navigation is on, no slide runs, there are two headers
  // and the data count is at least 1.
  platform::LRESULT SelectPrevious();
  platform::LRESULT SelectNext();
  // Fades the shown arrows to the message-enabled state and places both beside the centre header (a
  // text header's text). A text header's failure to give its text rectangle is returned.
  platform::HRESULT UpdateArrows();

  void SetNavigationEnabled(bool enabled) { navigation_ = enabled; }
  // Keeps the data index below the count (0 when it was not). E_INVALIDARG below 0.
  platform::HRESULT SetDataCount(int count);
  // E_INVALIDARG outside the headers.
  platform::HRESULT SetCentrePosition(std::size_t position);
  void SetArrowsShown(bool left, bool right);
  // Added to the arrows' x.
  void SetArrowOffset(float offset) { arrow_offset_ = offset; }

  int GetDataIndex() const { return data_index_; }
  std::size_t GetHeaderCount() const { return headers_.Size(); }
  // Lent; null outside the headers.
  CControl* GetHeader(std::size_t position) const;
  // Lent; null until initialised.
  CControl* GetCacheItem() const { return cache_item_.Get(); }

  HeaderRealizedEvent& HeaderRealized() { return header_realized_; }
  SelectionChangedEvent& SelectionChanged() { return selection_changed_; }

 protected:
  // Freezes the slides, whose completion points at the pivot.
  ~CPivot() override;

 private:
  bool CanRotate() const;
  // Moves every header one position towards `direction`'s far end and slides the cache item in.
  platform::LRESULT Rotate(PivotDirection direction);
  void SlideHeaders(int shift, int spacing, const AnimationCompletion& done);
  void TurnRing(int shift);
  platform::HRESULT OnAnimationFinished();
  platform::HRESULT BuildCacheItem(CResourceControl& template_item);

  HeaderRealizedEvent header_realized_;
  SelectionChangedEvent selection_changed_;
  platform::RefPtr<CControl> left_arrow_;
  platform::RefPtr<CControl> right_arrow_;
  platform::RefPtr<CControl> selected_;
  int next_header_number_ = 1;
  CPtrVector<platform::RefPtr<CControl>> headers_;
  platform::RefPtr<CControl> cache_item_;
  bool busy_ = false;
  bool navigation_ = true;
  int data_index_ = 0;
  int data_count_ = 0;
  std::size_t centre_position_ = 0;
  bool show_left_arrow_ = false;
  bool show_right_arrow_ = false;
  float arrow_offset_ = 0.0F;
};

}  // namespace framework
