#pragma once

// The element: a node of a window's tree with a rectangle, flags, visibility, opacity, a colour, a
// content, an owner, animated properties and a frame callback. A parent holds its children (index 0 in
// front); the parent link and the owner are weak. UI thread only.

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/content_base.h"
#include "platform/lattice/lattice.h"
#include "platform/lattice/property_animations.h"
#include "platform/lattice/property_index.h"
#include "platform/lattice/scaled_picture.h"

namespace platform::lattice {

class Window;

// What an element drew in the last frame, to find what changed.
struct DrawnState {
  RECT bounds;  // rectangle cut by the clip, window pixels; empty when nothing is drawn
  RECT rect;
  BYTE alpha = 0;
  DWORD color = 0;
  DWORD flags = 0;
  bool filled = false;
  bool transformed = false;
  std::uint64_t content_version = 0;
  const ContentBase* content = nullptr;

  friend bool operator==(const DrawnState&, const DrawnState&) = default;
};

class Element final : public ILatticeElement {
 public:
  Element();
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  static Element* From(ILatticeElement* element);

  HRESULT QueryInterface(const IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  HRESULT GetClock(ILatticeClock** clock) override;
  HRESULT SetFlags(DWORD flags) override;
  DWORD GetFlags() override { return flags_; }
  HRESULT SetParent(ILatticeElement* parent) override;
  HRESULT GetParent(ILatticeElement** parent) override;
  UINT GetChildCount() override { return static_cast<UINT>(children_.size()); }
  HRESULT GetChild(UINT index, ILatticeElement** child) override;
  LatticeValue XToValue(LONG x) override { return ToValue(x); }
  LatticeValue YToValue(LONG y) override { return ToValue(y); }
  LatticeValue WidthToValue(LONG width) override { return ToValue(width); }
  LatticeValue HeightToValue(LONG height) override { return ToValue(height); }
  HRESULT StopAnimation(LatticePropertyCode code, LatticeStopScope scope, LatticeStopMode mode) override;
  HRESULT PassThroughC(DWORD first, DWORD second) override;
  HRESULT PassThroughD(DWORD value, DWORD word) override;
  HRESULT SetProperty(LatticePropertyCode code, LatticeValue value) override;
  HRESULT GetProperty(LatticePropertyCode code, LatticeValue* value) override;
  HRESULT SetRect(const RECT& rect) override;
  HRESULT GetRect(RECT* rect) override;
  HRESULT GetCanvasRect(RECT* rect) override;
  HRESULT SetColor(DWORD color) override;
  HRESULT GetColor(DWORD* color) override;
  HRESULT SetContent(ILatticeContent* content) override;
  HRESULT GetContent(ILatticeContent** content) override;
  HRESULT PassThroughB(DWORD first, DWORD second) override;
  HRESULT SetOwner(void* owner) override;
  void* GetOwner() override { return owner_; }
  HRESULT PassThroughA(DWORD first, DWORD second) override;
  HRESULT SetFrameCallback(LatticeFrameCallback callback, void* context) override;

  static constexpr LatticeValue ToValue(LONG pixels) { return static_cast<LatticeValue>(pixels) * kLatticeOne; }

  // For the library itself.
  void MakeRoot(Window* window);
  void LeaveWindow();
  Window* OwningWindow() const { return window_; }
  Element* Parent() const { return parent_; }
  const std::vector<RefPtr<Element>>& Children() const { return children_; }
  const PropertyValues& Values() const { return values_; }
  // The rectangle from the current values, relative to the parent.
  RECT CurrentRect() const;
  bool HasColor() const { return has_color_; }
  DWORD Color() const { return color_; }
  ContentBase* Content() const { return content_base_; }
  // The children's scale on each axis while size animations are attached.
  double ChildScale(PropertyIndex axis) const;
  bool IsSizeAnimating() const;

  // Writes the animated values at `now`; false when no binding is left.
  bool SampleAnimations(DWORD now);
  void AddBinding(Binding binding);
  void StopBindingsOf(const ILatticeAnimation* animation);
  void RunFrameCallback(DWORD frame_time, int* changed, int* animating);

  // Asks the element's window for a frame.
  void Changed();
  DrawnState& Drawn() { return drawn_; }
  ScaledPicture& Scaled() { return scaled_; }
  // Forgets what the subtree drew, damaging it in its window.
  void ForgetDrawn();

 private:
  bool IsAncestorOrSelf(const Element* element) const;
  void Detach();
  void SetWindow(Window* window);
  void SetValue(PropertyIndex property, LatticeValue value);

  std::atomic<std::uint32_t> count_{1};
  DWORD flags_ = kLatticeShown;
  PropertyValues values_{0, 0, 0, 0, kLatticeOne, kLatticeOne};
  DWORD color_ = 0;
  bool has_color_ = false;
  bool is_root_ = false;
  Element* parent_ = nullptr;
  Window* window_ = nullptr;
  std::vector<RefPtr<Element>> children_;
  RefPtr<ILatticeContent> content_;
  ContentBase* content_base_ = nullptr;
  void* owner_ = nullptr;
  LatticeFrameCallback frame_callback_ = nullptr;
  void* frame_context_ = nullptr;
  PropertyAnimations animations_;
  DrawnState drawn_;
  ScaledPicture scaled_;
};

}  // namespace platform::lattice
