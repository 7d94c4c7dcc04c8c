#pragma once

// CControl: the base of every visible thing of the framework. A control wraps exactly one element of the
// element library (platform/lattice/lattice.h), which owns the real tree, geometry, drawing and animation
// and points back to its control through its owner. The control adds a name and a type id (CComponent),
// events, lookup of descendants by name, gesture dispatch, initialisation from layout descriptions and the
// UIAL registry snapshot.
//
// Ownership: controls are reference counted. A control attached to a parent holds one reference on
// itself, which the parent releases when it dies; the parent link is weak. Lookups (GetParent, GetChild,
// GetChildAt, FindDescendant, FindChild) lend a pointer; creating calls (Clone, CreateInstance) hand out
// a reference. UI thread only.
//
// Failures: without its element a setter or animation answers E_POINTER and a getter 0; element errors
// are returned unchanged.

#include <cstdint>
#include <string_view>

#include "framework/core/base/component.h"
#include "framework/core/base/delegate.h"
#include "framework/core/base/event.h"
#include "framework/core/base/event_args.h"
#include "framework/core/base/hash_map.h"
#include "framework/core/base/inline_string.h"
#include "framework/core/base/vector.h"
#include "framework/core/element/attached_object.h"
#include "framework/core/element/control_types.h"
#include "framework/core/element/event_handler.h"
#include "framework/core/element/gesture_context.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"
#include "platform/registry/registry.h"

namespace framework {

class CResourceControl;

// The type id by which the window host's control is known.
constexpr TypeId kCanvasTypeId = MakeTypeId(u"CCanvas");

class CControl : public CComponent {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CControl");

  // A control with no element, anchors 0, message-enabled, and the nine event names registered.
  CControl();

  bool IsKindOf(TypeId type) const override;

  // Visibility ('vISi') and opacity ('aLPh'), 0 to 1. Negative values, durations and delays count as 0.
  virtual float GetVisibility() const;
  virtual platform::HRESULT AnimateVisibility(float from, float to, float duration, float delay, AnimationCurve curve,
                                              const AnimationCompletion* completion);
  virtual platform::HRESULT AnimateVisibilityTo(float to, float duration, float delay, AnimationCurve curve,
                                                const AnimationCompletion* completion);
  virtual platform::HRESULT SetVisibility(float visibility);
  virtual float GetOpacity() const;
  virtual platform::HRESULT AnimateOpacity(float from, float to, float duration, float delay, AnimationCurve curve,
                                           const AnimationCompletion* completion);
  virtual platform::HRESULT AnimateOpacityTo(float to, float duration, float delay, AnimationCurve curve,
                                             const AnimationCompletion* completion);
  virtual platform::HRESULT SetOpacity(float opacity);

  // Geometry: the element's rectangle, relative to the parent, in pixels. Getters give the current
  // animated value.
  virtual int GetX() const;
  virtual platform::HRESULT AnimateX(int from, int to, float duration, float delay, AnimationCurve curve,
                                     const AnimationCompletion* completion);
  virtual platform::HRESULT AnimateXTo(int to, float duration, float delay, AnimationCurve curve,
                                       const AnimationCompletion* completion);
  // Moves the rectangle, keeping its width.
  virtual platform::HRESULT SetX(int x);
  virtual int GetY() const;
  virtual platform::HRESULT AnimateY(int from, int to, float duration, float delay, AnimationCurve curve,
                                     const AnimationCompletion* completion);
  virtual platform::HRESULT AnimateYTo(int to, float duration, float delay, AnimationCurve curve,
                                       const AnimationCompletion* completion);
  virtual platform::HRESULT SetY(int y);
  virtual PointF GetPosition() const;
  // The completion goes with the second (y) animation; it starts only when the first did.
  virtual platform::HRESULT AnimatePosition(float from_x, float from_y, float to_x, float to_y, float duration,
                                            float delay, AnimationCurve curve, const AnimationCompletion* completion);
  virtual platform::HRESULT AnimatePositionTo(float x, float y, float duration, float delay, AnimationCurve curve,
                                              const AnimationCompletion* completion);
  // Truncates toward zero.
  virtual platform::HRESULT SetPosition(float x, float y);
  virtual platform::HRESULT SetPosition(int x, int y);
  virtual int GetWidth() const;
  // With a non-zero anchor on the axis, a position animation keeps the anchor point in place.
  virtual platform::HRESULT AnimateWidth(int from, int to, float duration, float delay, AnimationCurve curve,
                                         const AnimationCompletion* completion);
  virtual platform::HRESULT AnimateWidthTo(int to, float duration, float delay, AnimationCurve curve,
                                           const AnimationCompletion* completion);
  // Keeps the anchor point where it was (the left edge with anchor 0).
  virtual platform::HRESULT SetWidth(int width);
  virtual int GetHeight() const;
  virtual platform::HRESULT AnimateHeight(int from, int to, float duration, float delay, AnimationCurve curve,
                                          const AnimationCompletion* completion);
  virtual platform::HRESULT AnimateHeightTo(int to, float duration, float delay, AnimationCurve curve,
                                            const AnimationCompletion* completion);
  virtual platform::HRESULT SetHeight(int height);
  virtual SizeF GetSize() const;
  // The completion goes with the second (height) animation.
  virtual platform::HRESULT AnimateSize(float from_width, float from_height, float to_width, float to_height,
                                        float duration, float delay, AnimationCurve curve,
                                        const AnimationCompletion* completion);
  virtual platform::HRESULT AnimateSizeTo(float width, float height, float duration, float delay, AnimationCurve curve,
                                          const AnimationCompletion* completion);
  // Keeps the top left corner; truncates toward zero.
  virtual platform::HRESULT SetSize(float width, float height);
  virtual platform::HRESULT SetSize(int width, int height);
  // The anchor in pixels from the top left corner, kept as fractions of the current size (0 on an axis
  // of size 0).
  virtual platform::HRESULT SetAnchor(float x, float y);
  virtual platform::HRESULT SetAnchor(int x, int y);

  // Stops the animations of one property (position: x then y; size: width then height).
  virtual platform::HRESULT StopOpacityAnimation(StopMode mode);
  virtual platform::HRESULT StopVisibilityAnimation(StopMode mode);
  virtual platform::HRESULT StopXAnimation(StopMode mode);
  virtual platform::HRESULT StopYAnimation(StopMode mode);
  virtual platform::HRESULT StopWidthAnimation(StopMode mode);
  virtual platform::HRESULT StopHeightAnimation(StopMode mode);
  virtual platform::HRESULT StopPositionAnimation(StopMode mode);
  virtual platform::HRESULT StopSizeAnimation(StopMode mode);

  // Element state. The pass-throughs hand their values to the element's operations of the same names.
  virtual platform::HRESULT SetCropContent(bool crop);
  // E_UNEXPECTED without an element, else S_OK.
  virtual platform::HRESULT PassThroughA(platform::DWORD first, platform::DWORD second);
  // Every animation of the element, and of every descendant with `recurse` (children by index).
  virtual platform::HRESULT StopAllAnimations(StopMode mode, bool recurse);
  virtual platform::HRESULT PassThroughB(platform::DWORD first, platform::DWORD second);
  virtual platform::HRESULT PassThroughC();
  // The element library moves the element in front of its siblings.
  virtual platform::HRESULT PassThroughD(platform::DWORD value, platform::DWORD word);
  virtual platform::DWORD GetFlags() const;
  virtual platform::HRESULT SetFlags(platform::DWORD flags);
  // 0xRRGGBB.
  virtual platform::HRESULT SetColor(platform::DWORD color);
  virtual platform::DWORD GetColor() const;

  // A message-disabled control ignores OnMessage. With `propagate` the value climbs to the ancestors
  // until one already has it; without a parent that answers E_OUTOFMEMORY (the own flag stays set).
  virtual bool IsMessageEnabled() const;
  virtual platform::HRESULT SetMessageEnabled(bool enabled, bool propagate);

  // Tree. The children are the owners of the element's children, index 0 in front.
  virtual CControl* GetParent() const;
  // Null detaches. ParentGeometry::kKeep sets the position and size again after the move.
  virtual platform::HRESULT SetParent(CControl* parent, ParentGeometry geometry);
  // Null past the last child.
  virtual CControl* GetChild(std::uint32_t index) const;
  // Each name hash matches one level of direct children, from `start`; the first sibling that leads to a
  // full match wins.
  virtual CControl* FindDescendantByHashPath(const NamePath& path, int start) const;
  // FindDescendant, when the found control is of the class named `class_name`.
  virtual CControl* FindChild(std::u16string_view path, std::u16string_view class_name) const;
  // A dotted path of names ("List.Item"); null for an empty path.
  virtual CControl* FindDescendant(std::u16string_view path) const;
  virtual platform::HRESULT AddChild(CControl* child, ParentGeometry geometry);
  virtual platform::HRESULT RemoveChild(CControl* child);
  // Called after a child was added by copying or by layout loading; nothing here.
  virtual void OnChildAdded(CControl* child);
  virtual CControl* GetChildAt(std::uint32_t index) const;

  // Class-specific bindings after the named events; S_OK here.
  virtual platform::HRESULT BindEvents(const CResourceControl* resource);
  // Fires OnInitComplete with the shared empty arguments; answers the firing's result.
  virtual platform::HRESULT FireInitComplete();

  // A deep copy of this control under `parent`, handed out with its creation reference; the parent holds
  // its own. E_INVALIDARG for a null parent or out. May answer EVENT_RESULT_DEFAULT: test the sign.
  virtual platform::HRESULT Clone(CControl* parent, platform::RefPtr<CControl>* clone);
  virtual platform::HRESULT CloneNamed(CControl* parent, platform::RefPtr<CControl>* clone, NameRule rule);

  // Adopts `element` (a reference added, null: E_INVALIDARG) or makes a new one; either replaces the
  // element held before. The element's owner becomes this control.
  virtual platform::HRESULT AttachElement(platform::ILatticeElement* element);
  virtual platform::HRESULT CreateElement();
  // Takes the common properties of a layout description and attaches to `parent`.
  virtual platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource);

  // UIAL snapshot: writes this control's values into `key`, then, with `recurse`, its visible children
  // under sub keys. The load reads nothing.
  virtual platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse);
  virtual platform::HRESULT LoadFromRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse);

  // Lends the element: no reference added. E_INVALIDARG for a null out; S_OK with null without one.
  virtual platform::HRESULT GetElement(platform::ILatticeElement** element) const;

  // Property animation on the element. The float forms take 1.0 as 0x10000 (visibility and opacity
  // below 0 as 0); the To forms start from the current value. Durations and delays are seconds.
  virtual platform::HRESULT AnimatePropertyTo(platform::LatticePropertyCode code, float to, float duration, float delay,
                                              AnimationCurve curve, const AnimationCompletion* completion,
                                              platform::DWORD flag);
  virtual platform::HRESULT AnimateProperty(platform::LatticePropertyCode code, float from, float to, float duration,
                                            float delay, AnimationCurve curve, const AnimationCompletion* completion,
                                            platform::DWORD flag);
  virtual platform::HRESULT AnimateFixedPropertyTo(platform::LatticePropertyCode code, platform::LatticeValue to,
                                                   float duration, float delay, AnimationCurve curve,
                                                   const AnimationCompletion* completion, platform::DWORD flag);
  virtual platform::HRESULT AnimateFixedProperty(platform::LatticePropertyCode code, platform::LatticeValue from,
                                                 platform::LatticeValue to, float duration, float delay,
                                                 AnimationCurve curve, const AnimationCompletion* completion,
                                                 platform::DWORD flag);

  // Carries a window message down the tree, children first; an unhandled gesture becomes this control's
  // gesture event. Non-zero means handled.
  virtual platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);

  // Copies name, geometry, flags, colour, visibility, opacity, event subscriptions (and the handler
  // objects behind them) and clones of the children into `target`. Subclasses override CopyTo, copy
  // their own state and call CopyToNamed(target, NameRule::kSame).
  virtual platform::HRESULT CopyTo(CControl* target);
  virtual platform::HRESULT CopyToNamed(CControl* target, NameRule rule);

  // A new control of this class with one reference; null when memory runs out.
  virtual platform::RefPtr<CControl> CreateInstance() const;

  virtual platform::HRESULT SaveChildrenToRegistry();
  virtual platform::HRESULT LoadChildrenFromRegistry();

  // Not virtual.
  std::uint32_t GetChildCount() const;
  platform::ILatticeElement* Element() const { return element_.Get(); }

  // What the window host adds: the canvas control answers its window and resolves the handler texts of
  // layouts through its providers. Here: no window, and every text fails (E_FAIL).
  virtual platform::HWND GetHostedWindow() const;
  virtual platform::HRESULT ResolveHandler(std::u16string_view text, platform::RefPtr<IEventHandler>* handler);

  // Gesture dispatch (UI thread, while a WM_GESTURE is handled).
  bool DispatchGesture(platform::DWORD gesture_id);
  // Canvas coordinates; both edges count as inside.
  bool HitTest(int x, int y) const;
  // Screen to the client coordinates of the nearest canvas window; E_UNEXPECTED without a canvas.
  platform::HRESULT ScreenToCanvas(int* x, int* y);

  // Names.
  // Appends decimal digits until no descendant of the parent has the name.
  platform::HRESULT SetUniqueName(std::u16string_view name);

  // Attached objects, keyed by the identity of the property constant.
  platform::HRESULT SetAttachedObject(const AttachedProperty* property, AttachedValue value);
  // E_INVALIDARG when absent.
  platform::HRESULT RemoveAttachedObject(const AttachedProperty* property);

  // Event binding from layout descriptions.
  // Replaces an earlier entry of the same name hash.
  platform::HRESULT RegisterEvent(std::u16string_view name, ControlEvent* event);
  // Binds every registered event from the description once, then forgets the names.
  platform::HRESULT BindNamedEvents(const CResourceControl* resource);
  // Resolves "provider:method" through the canvas; an unresolvable handler binds nothing and is no error.
  platform::HRESULT BindEventHandler(std::u16string_view handler, ControlEvent* event);

  // UIAL key path.
  platform::HRESULT SetRegistryKeyPath(std::u16string_view path);
  const CInlineString& GetRegistryKeyPath() const { return key_path_; }

  ControlEvent& OnInitComplete() { return on_init_complete_; }
  ControlEvent& OnAction() { return on_action_; }
  ControlEvent& OnBeginGesture() { return on_begin_gesture_; }
  ControlEvent& OnSelect() { return on_select_; }
  ControlEvent& OnDoubleSelect() { return on_double_select_; }
  ControlEvent& OnHold() { return on_hold_; }
  ControlEvent& OnPan() { return on_pan_; }
  ControlEvent& OnScroll() { return on_scroll_; }
  ControlEvent& OnEndGesture() { return on_end_gesture_; }

 protected:
  // Releases the children (last index first), detaches and releases the element, then the handlers.
  ~CControl() override;

  // The common part of InitFromResource (this class's element, name, attachment, common properties and
  // named events), which subclasses call before attaching their content to the element it made.
  platform::HRESULT InitControlFromResource(CControl* parent, const CResourceControl* resource);

 private:
  // Keeps `handler` alive as long as this control.
  platform::HRESULT KeepHandler(IEventHandler* handler);
  platform::HRESULT AnimateAxisPosition(platform::LatticePropertyCode code, int position, int size, float anchor,
                                        int from_size, int to_size, float duration, float delay, AnimationCurve curve);
  platform::HRESULT StopProperty(platform::LatticePropertyCode code, StopMode mode);
  platform::HRESULT SetFloatProperty(platform::LatticePropertyCode code, float value);
  float GetFloatProperty(platform::LatticePropertyCode code) const;
  platform::HRESULT ModifyFlags(platform::DWORD set, platform::DWORD clear);
  bool GetRect(platform::RECT* rect) const;
  platform::HRESULT SetRect(const platform::RECT& rect);
  platform::HRESULT CopyEventsTo(CControl* target);
  platform::HRESULT CopyChildrenTo(CControl* target) const;
  platform::LRESULT WalkChildren(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam,
                                 bool* complete);
  ControlEvent* GestureEvent(platform::DWORD gesture_id);
  enum class UialWalk : std::uint32_t { kSave, kRestore };
  // Gives `child` (at `index`) its key path below this control's, opens its key afresh (kSave) or as it
  // is (kRestore), and writes or re-opens the child's subtree there.
  platform::HRESULT UialChildStep(CControl* child, std::uint32_t index, UialWalk walk);
  platform::HRESULT UialChildrenWalk(UialWalk walk);
  // The children with a reference each, for walks during which handlers may change the tree.
  CPtrVector<platform::RefPtr<CControl>> ReferencedChildren() const;

  ControlEvent on_init_complete_;
  ControlEvent on_action_;
  ControlEvent on_begin_gesture_;
  ControlEvent on_select_;
  ControlEvent on_double_select_;
  ControlEvent on_hold_;
  ControlEvent on_pan_;
  ControlEvent on_scroll_;
  ControlEvent on_end_gesture_;
  platform::RefPtr<platform::ILatticeElement> element_;
  bool color_set_ = false;
  float anchor_x_ = 0;
  float anchor_y_ = 0;
  bool message_enabled_ = true;
  AttachedObjectMap attached_objects_;
  CHashMap<std::uint32_t, ControlEvent*> event_names_;
  CPtrVector<platform::RefPtr<IEventHandler>> kept_handlers_;
  CInlineString key_path_;
};

// The control itself or its nearest ancestor that is a canvas (kCanvasTypeId); lent, null when none.
CControl* FindCanvasControl(CControl* control);

}  // namespace framework
