/*
 * Keeps a tree of elements with animated properties and turns visible changes into frame requests
 * to the window they sit in. Parents hold references to their children, children point back
 * without one, and the window pointer is handed down the tree. Reading or setting a property or
 * rectangle first samples the running animations, so that it acts on the values of this moment.
 * Animations that end put their completions in a shared queue, and the stop methods run it once
 * the values are settled, holding a reference to the element because a callback may release it.
 */
#include "platform/lattice/element.h"

#include <algorithm>

#include "platform/lattice/registry.h"
#include "platform/lattice/window_object.h"

namespace platform::lattice {
namespace {

constexpr DWORD kColorMask = 0xFFFFFF;

LatticeValue PixelsOf(LatticeValue value) {
  // 0x18000 gives 1, and -0x8000 gives -1 where a division would give 0.
  return value >> 16;  // floor, also for negative positions
}

}  // namespace

Element::Element() = default;

Element::~Element() {
  CompletionQueue& queue = CompletionQueue::Get();
  animations_.EndAll(queue);
  Registry::Get().RemoveAnimated(this);
  Registry::Get().RemoveFrameCallback(this);
  // The content lists its viewers by plain pointer, so an entry left behind would be used at its
  // next change.
  if (content_base_) {
    content_base_->RemoveViewer(this);
  }
  for (const RefPtr<Element>& child : children_) {
    // A child that someone else still references outlives its parent, so it must not keep pointers
    // to the parent or the window.
    child->parent_ = nullptr;
    child->SetWindow(nullptr);
  }
  // The dying element's completions run now: nothing else would run them for it.
  queue.Run();
}

Element* Element::From(ILatticeElement* element) {
  return dynamic_cast<Element*>(element);
}

HRESULT Element::QueryInterface(const IID& iid, void** object) {
  if (!object) {
    return E_POINTER;
  }
  *object = nullptr;
  if (iid == IUnknown::kIid || iid == ILatticeElement::kIid) {
    *object = static_cast<ILatticeElement*>(this);
    AddRef();
    return S_OK;
  }
  // Answered by the window, and only through its root element.
  if (iid == ILatticeRenderStats::kIid && is_root_ && window_) {
    return window_->QueryInterface(iid, object);
  }
  return E_NOINTERFACE;
}

std::uint32_t Element::AddRef() {
  // Relaxed order is enough, since whoever adds a reference already holds one.
  return count_.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint32_t Element::Release() {
  // The stricter order makes the writes of other threads, done before they released, visible to
  // the one that deletes.
  const std::uint32_t remaining = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

HRESULT Element::GetClock(ILatticeClock** clock) {
  if (!clock) {
    return E_POINTER;
  }
  *clock = nullptr;
  // Without a window there is no clock. S_FALSE counts as success, so callers have to check the
  // pointer.
  if (!window_) {
    return S_FALSE;
  }
  *clock = window_->Clock();
  (*clock)->AddRef();
  return S_OK;
}

HRESULT Element::SetFlags(DWORD flags) {
  if (flags != flags_) {
    flags_ = flags;
    Changed();
  }
  return S_OK;
}

// Climbs from the argument to the top. SetParent uses it to refuse a parent inside this element's
// own subtree, since a cycle would make such climbs endless and keep the references from ever
// reaching zero.
bool Element::IsAncestorOrSelf(const Element* element) const {
  for (const Element* current = element; current; current = current->parent_) {
    if (current == this) {
      return true;
    }
  }
  return false;
}

void Element::Detach() {
  Element* const parent = parent_;
  if (!parent) {
    return;
  }
  // The order matters: the damage and the frame request need the window, and SetWindow(nullptr)
  // below clears both the window and the record of what was drawn.
  ForgetDrawn();
  parent->Changed();
  parent_ = nullptr;
  SetWindow(nullptr);
  auto& siblings = parent->children_;
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const RefPtr<Element>& child) { return child.Get() == this; });
  if (found != siblings.end()) {
    siblings.erase(found);  // SetParent holds its own reference across this
  }
}

HRESULT Element::SetParent(ILatticeElement* parent) {
  Element* const new_parent = parent ? From(parent) : nullptr;
  if (parent && !new_parent) {
    return E_INVALIDARG;
  }
  if (is_root_ || (new_parent && IsAncestorOrSelf(new_parent))) {
    return E_INVALIDARG;
  }
  // The parent's list may hold the last other reference, and Detach erases it.
  const RefPtr<Element> keep(this);
  Detach();
  if (!new_parent) {
    return S_OK;
  }
  // New children go to the front, so GetChild(0) returns the latest. Setting the same parent again
  // moves the element there.
  new_parent->children_.insert(new_parent->children_.begin(), keep);
  parent_ = new_parent;
  SetWindow(new_parent->window_);
  Changed();
  return S_OK;
}

HRESULT Element::GetParent(ILatticeElement** parent) {
  if (!parent) {
    return E_POINTER;
  }
  *parent = parent_;
  if (!parent_) {
    return S_FALSE;
  }
  parent_->AddRef();
  return S_OK;
}

HRESULT Element::GetChild(UINT index, ILatticeElement** child) {
  if (!child) {
    return E_POINTER;
  }
  *child = nullptr;
  if (index >= children_.size()) {
    return E_INVALIDARG;
  }
  *child = children_[index].Get();
  (*child)->AddRef();
  return S_OK;
}

HRESULT Element::StopAnimation(LatticePropertyCode code, LatticeStopScope scope, LatticeStopMode mode) {
  // Left empty for the wider scope, where the code is not looked at.
  std::optional<PropertyIndex> property;
  if (scope == LatticeStopScope::kProperty) {
    property = IndexOf(code);
    if (!property) {
      return E_INVALIDARG;
    }
  }
  if (mode != LatticeStopMode::kEndUnlessSet && mode != LatticeStopMode::kFreeze &&
      mode != LatticeStopMode::kComplete) {
    return E_INVALIDARG;
  }
  const RefPtr<Element> keep(this);
  // Sampled first, so that the stop starts from the values of this moment and not from those of
  // the last frame.
  SampleAnimations(ClockNow());
  CompletionQueue& queue = CompletionQueue::Get();
  if (animations_.Stop(property, mode, values_, queue)) {
    Changed();
  }
  queue.Run();
  return S_OK;
}

void Element::StopBindingsOf(const ILatticeAnimation* animation) {
  const RefPtr<Element> keep(this);
  SampleAnimations(ClockNow());
  CompletionQueue& queue = CompletionQueue::Get();
  // The values are not passed along, so they stay where the sample just left them.
  animations_.StopAnimation(animation, queue);
  queue.Run();
}

HRESULT Element::PassThroughC(DWORD /*first*/, DWORD /*second*/) {
  return S_OK;
}

HRESULT Element::PassThroughD(DWORD /*value*/, DWORD /*word*/) {
  if (!parent_ || parent_->children_.front().Get() == this) {
    return S_OK;
  }
  auto& siblings = parent_->children_;
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const RefPtr<Element>& child) { return child.Get() == this; });
  // Moves the element to the front and keeps the order of the rest: A, B, C, D with C chosen
  // becomes C, A, B, D.
  std::rotate(siblings.begin(), found, found + 1);
  Changed();
  return S_OK;
}

HRESULT Element::PassThroughB(DWORD /*first*/, DWORD /*second*/) {
  return S_OK;
}

HRESULT Element::PassThroughA(DWORD /*first*/, DWORD /*second*/) {
  return S_OK;
}

void Element::SetValue(PropertyIndex property, LatticeValue value) {
  // Noted even when the value stays the same, because the caller has still set it.
  animations_.NoteSet(property);
  if (values_[Slot(property)] != value) {
    values_[Slot(property)] = value;
    Changed();
  }
}

HRESULT Element::SetProperty(LatticePropertyCode code, LatticeValue value) {
  const std::optional<PropertyIndex> property = IndexOf(code);
  if (!property) {
    return E_INVALIDARG;
  }
  SampleAnimations(ClockNow());
  SetValue(*property, value);
  return S_OK;
}

HRESULT Element::GetProperty(LatticePropertyCode code, LatticeValue* value) {
  if (!value) {
    return E_POINTER;
  }
  const std::optional<PropertyIndex> property = IndexOf(code);
  if (!property) {
    return E_INVALIDARG;
  }
  SampleAnimations(ClockNow());
  *value = values_[Slot(*property)];
  return S_OK;
}

HRESULT Element::SetRect(const RECT& rect) {
  SampleAnimations(ClockNow());
  // Compared in whole pixels, and only the parts that differ are set. An x of 10.5 stays 10.5 when
  // the new left is 10, and it does not count as set.
  const RECT current = CurrentRect();
  if (rect.left != current.left) {
    SetValue(PropertyIndex::kX, ToValue(rect.left));
  }
  if (rect.top != current.top) {
    SetValue(PropertyIndex::kY, ToValue(rect.top));
  }
  if (RectWidth(rect) != RectWidth(current)) {
    SetValue(PropertyIndex::kWidth, ToValue(RectWidth(rect)));
  }
  if (RectHeight(rect) != RectHeight(current)) {
    SetValue(PropertyIndex::kHeight, ToValue(RectHeight(rect)));
  }
  return S_OK;
}

RECT Element::CurrentRect() const {
  const LONG left = PixelsOf(values_[Slot(PropertyIndex::kX)]);
  const LONG top = PixelsOf(values_[Slot(PropertyIndex::kY)]);
  // Position and size are floored separately, so the pixel width does not flicker as the element
  // moves: x 1.5 and width 2.5 give 1 to 3, where flooring their sum would give 4.
  return RECT{left, top, left + PixelsOf(values_[Slot(PropertyIndex::kWidth)]),
              top + PixelsOf(values_[Slot(PropertyIndex::kHeight)])};
}

HRESULT Element::GetRect(RECT* rect) {
  if (!rect) {
    return E_POINTER;
  }
  SampleAnimations(ClockNow());
  *rect = CurrentRect();
  return S_OK;
}

HRESULT Element::GetCanvasRect(RECT* rect) {
  if (!rect) {
    return E_POINTER;
  }
  SampleAnimations(ClockNow());
  RECT result = CurrentRect();
  // Adds up the offsets of all ancestors, the root's included: 5 inside a parent at 10 under a
  // root at 0 gives 15. Zoom from ChildScale plays no part.
  for (const Element* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    const RECT outer = ancestor->CurrentRect();
    result =
        RECT{result.left + outer.left, result.top + outer.top, result.right + outer.left, result.bottom + outer.top};
  }
  *rect = result;
  return S_OK;
}

HRESULT Element::SetColor(DWORD color) {
  // Masked before the comparison, so that a different top byte alone does not cause a frame.
  color &= kColorMask;
  // The first call counts even when it gives the colour the element already has.
  if (!has_color_ || color != color_) {
    color_ = color;
    has_color_ = true;
    Changed();
  }
  return S_OK;
}

HRESULT Element::GetColor(DWORD* color) {
  if (!color) {
    return E_POINTER;
  }
  *color = color_;
  return S_OK;
}

HRESULT Element::SetContent(ILatticeContent* content) {
  ContentBase* const base = content ? ContentOf(content) : nullptr;
  if (content && !base) {
    return E_INVALIDARG;
  }
  if (base == content_base_) {
    return S_OK;
  }
  if (content_base_) {
    // Must come before content_ is replaced, as that may drop the last reference to the old
    // content.
    content_base_->RemoveViewer(this);
  }
  content_ = RefPtr<ILatticeContent>(content);
  content_base_ = base;
  // The scaled copy was made from the old content.
  scaled_.Drop();
  if (base) {
    base->AddViewer(this);
  }
  Changed();
  return S_OK;
}

HRESULT Element::GetContent(ILatticeContent** content) {
  if (!content) {
    return E_POINTER;
  }
  content_.CopyTo(content);
  return content_ ? S_OK : S_FALSE;
}

HRESULT Element::SetOwner(void* owner) {
  owner_ = owner;
  return S_OK;
}

HRESULT Element::SetFrameCallback(LatticeFrameCallback callback, void* context) {
  frame_callback_ = callback;
  frame_context_ = context;
  if (callback) {
    Registry::Get().AddFrameCallback(this);
    Changed();
  } else {
    Registry::Get().RemoveFrameCallback(this);
  }
  return S_OK;
}

void Element::RunFrameCallback(DWORD frame_time, int* changed, int* animating) {
  if (frame_callback_) {
    frame_callback_(this, frame_context_, frame_time, changed, animating);
  }
}

// How far the size is from where its animation ends: a width now 50 on the way to 200 gives 0.25.
// The scale is 1.0 when no animation sets this size, when the flags ask for cropping, or when the
// end size is 0, which cannot be divided by.
double Element::ChildScale(PropertyIndex axis) const {
  if (animations_.Empty() || (flags_ & kLatticeCropContent) != 0) {
    return 1.0;
  }
  const std::optional<LatticeValue> end = animations_.LastEndSize(axis);
  if (!end || *end == 0) {
    return 1.0;
  }
  return static_cast<double>(values_[Slot(axis)]) / static_cast<double>(*end);
}

bool Element::IsSizeAnimating() const {
  // Tests whether an end size exists, so an animation shrinking to 0 counts too.
  return animations_.LastEndSize(PropertyIndex::kWidth) || animations_.LastEndSize(PropertyIndex::kHeight);
}

// Returns whether any animation is left after the sample. Completions are only queued here and
// wait for the next run of the queue, so a plain getter calls no callbacks.
bool Element::SampleAnimations(DWORD now) {
  if (animations_.Empty()) {
    return false;
  }
  if (animations_.Sample(now, values_, CompletionQueue::Get())) {
    Changed();
  }
  return !animations_.Empty();
}

void Element::AddBinding(Binding binding) {
  animations_.Add(std::move(binding));
  Registry::Get().AddAnimated(this);
}

void Element::MakeRoot(Window* window) {
  is_root_ = true;
  SetWindow(window);
}

void Element::LeaveWindow() {
  SetWindow(nullptr);
}

void Element::SetWindow(Window* window) {
  // Stops the walk here, on the understanding that the children already share this window.
  if (window_ == window) {
    return;
  }
  window_ = window;
  // What was drawn belongs to the old window, so its bounds must not become damage in the new one.
  drawn_ = DrawnState{};
  for (const RefPtr<Element>& child : children_) {
    child->SetWindow(window);
  }
}

void Element::Changed() {
  if (window_) {
    window_->ScheduleFrame();
  }
}

void Element::ForgetDrawn() {
  // Damages the place where the element was last drawn, which may differ from its present
  // rectangle. Children recorded bounds of their own, so the walk goes through the whole subtree.
  if (window_ && !IsEmpty(drawn_.bounds)) {
    window_->AddDamage(drawn_.bounds);
  }
  drawn_ = DrawnState{};
  for (const RefPtr<Element>& child : children_) {
    child->ForgetDrawn();
  }
}

}  // namespace platform::lattice
