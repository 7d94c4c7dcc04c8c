// The strip's initialisation, children, geometry, layout and repopulation.

#include "framework/controls/lists/horizontal_list_view.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/controls/lists/key_repeat.h"
#include "framework/controls/lists/list_sequences.h"
#include "framework/controls/lists/list_view.h"
#include "framework/core/base/string_compare.h"
#include "framework/core/layout/resource_list_view.h"
#include "platform/clock/tick_count.h"

namespace framework {
namespace {

// The highlight's picture, whose absence puts the strip in free-scroll mode.
constexpr std::u16string_view kImageDefaultName = u"Image Default";

bool NameIs(std::u16string_view name, std::u16string_view wanted) {
  return TextEquals(name, wanted, CaseRule::kIgnore);
}

}  // namespace

CHorizontalListView::~CHorizontalListView() {
  // Each saved record releases its control; the controls themselves die with the list.
  saved_.Clear();
}

bool CHorizontalListView::IsKindOf(TypeId type) const {
  return type == kTypeId || CBaseListView::IsKindOf(type);
}

platform::HRESULT CHorizontalListView::Clone(CControl* /*parent*/, platform::RefPtr<CControl>* /*clone*/) {
  return platform::E_NOTIMPL;
}

platform::HRESULT CHorizontalListView::InitFromResource(CControl* parent, const CResourceControl* resource) {
  // The kind must be checked before the static_cast below, which does no check of its own.
  if (!resource || !resource->IsKindOf(CResourceHorizontalListView::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& strip = static_cast<const CResourceHorizontalListView&>(*resource);
  // The item width divides the strip geometry; a layout without digits gives 0.
  if (strip.GetItemSize().cx < 1) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CBaseListView::InitFromResource(parent, resource));
  // A starting value only: LayoutAt counts the realised items afresh.
  realized_count_ = strip.GetColumns();
  item_width_ = strip.GetItemSize().cx;
  item_height_ = strip.GetItemSize().cy;
  geared_ = strip.GetGearedScrolling();
  short_list_ = strip.GetShortList();
  const SizeF size = GetSize();
  list_width_ = static_cast<int>(size.width);
  list_height_ = static_cast<int>(size.height);
  RETURN_IF_FAILED(SetOpacity(0.0F));
  if (focus_highlight_) {
    focus_highlight_->SetY(0);
    focus_highlight_->SetOpacity(1.0F);
  }
  focus_ = previous_focus_ = 0;
  return platform::S_OK;
}

// Takes the child as the highlight and reads from it all that the strip needs later: its size, its
// sequences and, by the presence of the picture, the scroll mode. The sequences are kept as plain
// pointers, while the child itself is held by reference.
void CHorizontalListView::BindFocus(CControl* child) {
  focus_highlight_ = platform::RefPtr<CControl>(child);
  child->SetY(0);
  child->SetVisibility(1.0F);
  CControl* image = child->FindChild(kImageDefaultName, u"CImage");
  free_scroll_ = image == nullptr;
  if (image) {
    image->SetVisibility(1.0F);
  }
  const SizeF size = child->GetSize();
  focus_width_ = static_cast<int>(size.width);
  focus_height_ = static_cast<int>(size.height);
  move_sequence_ = FindSequence(child, kMoveSequenceName);
  skip_sequence_ = FindSequence(child, kSkipSequenceName);
  // A highlight without a skip sequence plays its move sequence instead; with neither, the pointer
  // stays null.
  skip_sequence_ = skip_sequence_ ? skip_sequence_ : move_sequence_;
  action_sequence_ = FindSequence(child, kActionSequenceName);
}

void CHorizontalListView::OnChildAdded(CControl* child) {
  if (!child) {
    return;
  }
  const std::u16string_view name = child->GetName();
  const platform::RefPtr<CControl> held(child);
  if (NameIs(name, u"Focus")) {
    BindFocus(child);
  } else if (NameIs(name, u"No Items")) {
    child->SetVisibility(1.0F);
  } else if (NameIs(name, GetItemTemplateName())) {
    // Clones of the template join the list too; only the first child of the name is the template.
    if (!item_template_) {
      item_template_ = held;
    }
  } else if (NameIs(name, u"NPILeft") || NameIs(name, u"NPIRight") || NameIs(name, u"MPILeft") ||
             NameIs(name, u"MPIRight")) {
    // The slot is a reference to the member itself, so the assignment below replaces the indicator
    // that the list holds.
    platform::RefPtr<CControl>& slot = NameIs(name, u"NPILeft")    ? npi_left_
                                       : NameIs(name, u"NPIRight") ? npi_right_
                                       : NameIs(name, u"MPILeft")  ? mpi_left_
                                                                   : mpi_right_;
    slot = held;
    child->PassThroughD(0, 0);
  } else if (NameIs(name, u"Background")) {
    background_ = held;
    child->SetVisibility(1.0F);
  } else {
    child->SetVisibility(0.0F);
  }
}

platform::HRESULT CHorizontalListView::CreateItemControl(std::u16string_view template_name,
                                                         platform::RefPtr<CControl>* control) {
  // Without a held template, or for another template name, the base decides how the control is
  // made.
  if (!control || !item_template_ || template_name != GetItemTemplateName()) {
    return CBaseListView::CreateItemControl(template_name, control);
  }
  return CloneItemControl(item_template_.Get(), control);
}

CControl* CHorizontalListView::ControlAt(int index) const {
  const CListViewItem* item = GetItem(index);
  return item ? item->GetControl() : nullptr;
}

// Derives the centre and the number of whole items that fit from the list width. With a width of
// 1000, two MPI indicators of 50 and items of 100, 900 is available, the centre is 450 + 50 = 500
// and 9 items fit. The indicators take up room only when both exist. InitFromResource guarantees a
// divisor of at least 1.
void CHorizontalListView::ComputeGeometry() {
  int left = 0;
  int right = 0;
  if (mpi_left_ && mpi_right_) {
    left = mpi_left_->GetWidth();
    right = mpi_left_->GetWidth() + mpi_right_->GetWidth();
  }
  const int available = list_width_ - right;
  centre_ = static_cast<int>(std::trunc(std::trunc(static_cast<float>(available) * 0.5F) + static_cast<float>(left)));
  fitting_ = available / item_width_;
  for (CControl* indicator : {npi_left_.Get(), npi_right_.Get()}) {
    if (indicator) {
      indicator->StopAllAnimations(StopMode::kFreeze, false);
    }
  }
}

float CHorizontalListView::GetFocusX(int index) const {
  const int count = item_count_;
  const auto w = static_cast<float>(item_width_);
  if (geared_) {
    if (count < 2) {
      // The place of a lone item is the left indicator's, when there is one.
      return npi_left_ ? static_cast<float>(npi_left_->GetX()) : 0.0F;
    }
    // The index is scaled over the span. Five items of 100 in a list of 800 with a highlight of
    // 100 give a span of 400, so index 2 is at 200. In a list of 300 the span shrinks to 200 and
    // index 2 is at 100, which keeps the highlight inside the list at the last item.
    float span = static_cast<float>(count - 1) * w;
    if (list_width_ <= focus_width_ + ((count - 1) * item_width_)) {
      span = static_cast<float>(list_width_ - focus_width_);
    }
    return (static_cast<float>(index) / static_cast<float>(count - 1)) * span;
  }
  // When all items fit, they are spread around the centre: with centre 500, items of 100 and room
  // for 9, five items get 250, 350, 450, 550 and 650. An odd block needs the extra half width so
  // that its middle item straddles the centre.
  const int block = count > fitting_ ? fitting_ : count;
  const int half_count = block / 2;
  const float half = (block % 2) != 0 ? w * 0.5F : 0.0F;
  float shift = 0.0F;
  // With more items than fit, only the ends move the highlight. For 20 items of 100, a width of
  // 1000, centre 500 and room for 9, the shift is 1000 - 950 - 25 = 25. Index 0 is at 75, indices
  // 4 to 15 all share 450 and index 19 is at 825.
  if (count > fitting_) {
    const double fitted = (static_cast<double>(fitting_) + 0.5) * static_cast<double>(w);
    shift = static_cast<float>(static_cast<double>(list_width_) - fitted + std::floor(-static_cast<double>(w) / 4.0));
  }
  const auto c = static_cast<float>(centre_);
  float x = c - half;
  if (index < half_count) {
    x = c - ((static_cast<float>(half_count - index) * w) + half - shift);
  } else if (index >= count - half_count) {
    x = c + ((static_cast<float>(index - (count - half_count)) * w) + half - shift);
  }
  return std::clamp(x, 0.0F, static_cast<float>(list_width_));
}

bool CHorizontalListView::IsInView(int x) const {
  if (geared_) {
    return true;
  }
  // With room for 9 items of 100 around centre 500 the reach is 450, so an item is in view from x
  // = 50 to x = 850. It must fit whole: one that sticks out on either side counts as out of view.
  const int half = (fitting_ % 2) != 0 ? item_width_ / 2 : 0;
  const int reach = ((fitting_ / 2) * item_width_) + half;
  return x >= centre_ - reach && x + item_width_ <= centre_ + reach;
}

platform::HRESULT CHorizontalListView::Rebuild(int focus_index) {
  item_count_ = Count();
  ComputeGeometry();
  if (focus_index == -1) {
    focus_index = FindItemById(saved_focus_id_);
    if (focus_index == -1) {
      // The unsigned comparison covers two cases at once. A saved index of 7 with 5 items left
      // becomes 4, and a saved -1 turns into a huge number and gives the last item too. For an
      // empty list the result does not matter, as LayoutAt then sets the focus to -1.
      const auto last = static_cast<unsigned>(item_count_ - 1);
      focus_index = static_cast<unsigned>(saved_focus_index_) >= last ? item_count_ - 1 : saved_focus_index_;
    }
  }
  LayoutAt(focus_index, true);
  moving_ = true;
  PlayMoveSequence(kRebuildMoveDuration);
  platform::HRESULT result = ShowNoItems(item_count_ == 0);
  if (focus_highlight_) {
    focus_highlight_->StopAllAnimations(StopMode::kFreeze, false);
    result = focus_highlight_->SetVisibility(item_count_ == 0 ? 0.0F : 1.0F);
  }
  return result;
}

// Places the focused item first and works outwards from it, left and then right, because every
// other x is counted from the focus. Unless the list is empty, `index` must be a valid item.
void CHorizontalListView::LayoutAt(int index, bool animate) {
  const float duration = key_repeat_ ? GetRepeatDuration(platform::GetTickCount()) : kFirstKeyMoveDuration;
  // A fresh press or a layout by program restarts the clock from which GetRepeatDuration measures
  // how long the key has been held.
  if (!key_repeat_) {
    key_down_time_ = platform::GetTickCount();
    repeat_duration_ = kFirstKeyMoveDuration;
  }
  if (Count() == 0) {
    focus_ = -1;
  } else {
    if (geared_) {
      for (int i = 0; i < Count(); ++i) {
        ReleaseItemControl(GetItem(i));
      }
    }
    focus_ = previous_focus_ = index;
    const float x0 = GetFocusX(index);
    PlaceItem(index, x0, duration, animate);
    first_realized_ = index;
    float x = x0;
    for (int i = index - 1; i >= 0; --i) {
      x -= static_cast<float>(item_width_);
      if (!PlaceItem(i, x, duration, animate)) {
        break;
      }
      first_realized_ = i;
    }
    realized_count_ = index - first_realized_ + 1;
    x = x0;
    int last = index;
    for (; last < Count() - 1; ++last) {
      // The item under the highlight takes the highlight's width, so only the first step to the
      // right differs. With the focus at 450, a highlight of 140 and items of 100, the right
      // neighbours are at 590 and 690 and the left ones at 350 and 250.
      x += static_cast<float>(last == index ? focus_width_ : item_width_);
      if (!PlaceItem(last + 1, x, duration, animate)) {
        break;
      }
      ++realized_count_;
    }
    PlaceItem(last + 1, x + static_cast<float>(item_width_), duration, animate);
    UpdateIndicators(focus_, duration);
    // Must follow the placing, since PlaceItem uses the state to tell items that appear from items
    // that slide.
    for (int i = 0; i < Count(); ++i) {
      Item(i)->SetState(CHorizontalListItem::State::kPlaced);
    }
    if (focus_highlight_) {
      focus_highlight_->SetX(static_cast<int>(x0));
    }
  }
  // Saved items that were not taken back leave the screen, also when the list became empty.
  for (const std::unique_ptr<CListViewItem>& saved : saved_) {
    if (CControl* control = saved->GetControl()) {
      animate ? control->AnimateVisibilityTo(0.0F, duration, 0.0F, AnimationCurve::kSharpOut, nullptr)
              : control->SetVisibility(0.0F);
    }
  }
  previous_focus_ = focus_;
}

bool CHorizontalListView::PlaceItem(int index, float x, float duration, bool animate) {
  if (index < 0 || index >= Count()) {
    return false;
  }
  CHorizontalListItem* item = Item(index);
  ShowItem(item);
  CControl* control = item->GetControl();
  if (!control) {
    return true;
  }
  const int left = static_cast<int>(std::trunc(x));
  const float shown = IsInView(left) ? 1.0F : 0.0F;
  // A new item has no earlier place to slide from, so it is set down at its x and fades in there
  // if it is in view. Records taken back by AppendItem are already marked as placed and slide.
  if (item->GetState() == CHorizontalListItem::State::kNew) {
    control->SetPosition(left, 0);
    if (short_list_) {
      control->SetVisibility(1.0F);
    } else if (shown != 0.0F) {
      control->AnimateVisibility(0.0F, 1.0F, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
    }
  } else if (animate) {
    control->AnimatePositionTo(static_cast<float>(left), 0.0F, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
    short_list_ ? control->SetVisibility(1.0F)
                : control->AnimateVisibilityTo(shown, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  } else {
    control->SetPosition(left, 0);
  }
  return true;
}

platform::HRESULT CHorizontalListView::RemoveAllItems() {
  // Records left over from the previous call stay in saved_ until now, which lets their controls
  // fade out after LayoutAt. They go back to the pool before the current records take their place.
  for (const std::unique_ptr<CListViewItem>& saved : saved_) {
    ReleaseItemControl(saved.get());
  }
  saved_.Clear();
  saved_focus_index_ = focus_;
  // The focused id has to be read before the loop below empties the records.
  const CListViewItem* focused = GetItem(focus_);
  saved_focus_id_ = focused ? focused->GetId() : -1;
  CPtrVector<std::unique_ptr<CListViewItem>>& records = Records();
  for (std::unique_ptr<CListViewItem>& record : records) {
    saved_.PushBack(std::move(record));
  }
  records.Clear();
  moving_ = false;
  key_repeat_ = false;
  return platform::S_OK;
}

platform::HRESULT CHorizontalListView::AppendItem(std::int32_t id) {
  std::unique_ptr<CListViewItem> record;
  for (std::size_t index = 0; index < saved_.Size(); ++index) {
    if (saved_[index]->GetId() == id) {
      record = std::move(saved_[index]);
      // The emptied slot must go, because the loops over saved_ use each entry without a null
      // check. It also means that a second append of the same id finds nothing here and makes a
      // new record.
      saved_.Erase(index);
      break;
    }
  }
  if (!record) {
    record.reset(new (std::nothrow) CHorizontalListItem(id));
    if (!record) {
      return platform::E_OUTOFMEMORY;
    }
  }
  return Records().PushBack(std::move(record)) ? platform::S_OK : platform::E_UNEXPECTED;
}

int CHorizontalListView::FindItemById(std::int32_t id) const {
  for (int index = 0; index < Count(); ++index) {
    if (GetItem(index)->GetId() == id) {
      return index;
    }
  }
  return -1;
}

float CHorizontalListView::GetRepeatDuration(platform::DWORD now) {
  // The unsigned difference stays right when the tick count wraps: a key pressed at 0xFFFFFFF0 and
  // read at 0x10 has been held for 32 ms.
  repeat_duration_ = HeldKeyMoveDuration(now - key_down_time_);
  return repeat_duration_;
}

}  // namespace framework
