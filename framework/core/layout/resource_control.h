#pragma once

// Resource descriptions: the in-memory form of the elements of a layout file. The resource reader builds
// a tree of them from the file (resource_reader.h); each one then creates the runtime control of its kind,
// the control copies what it needs in CControl::InitFromResource, and the description builds the controls
// of its children. A description refers to no reader and no parse context, so one that a caller keeps
// stays valid after the load; the tree is freed with its last reference.
//
// CResourceElement is the counted root; CResourceControl adds the attributes that every element kind
// reads (layout format: ID, Visible, Visibility, Left, Top, Opacity, ScalingAlgorithm, Width, Height,
// Color, Clip and the event attributes) and the routing of the element's content while the file is read.
// Each kind's class (resource_form.h, resource_text.h, ...) adds its own values and getters.
//
// Counts change atomically; everything else is used on the UI thread.

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/core/base/hash_map.h"
#include "framework/core/base/inline_string.h"
#include "framework/core/base/list.h"
#include "framework/core/base/reference_count.h"
#include "framework/core/base/type_id.h"
#include "framework/core/layout/control_kind.h"
#include "framework/core/layout/resource_node.h"
#include "platform/base/geometry.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/messages.h"

namespace framework {

class CControl;
class CResourceParseContext;

// The events that every element kind (and every CControl) registers, in registration order.
inline constexpr std::array<std::u16string_view, 9> kCommonEventNames{
    u"OnInitComplete", u"OnAction", u"OnBeginGesture", u"OnSelect",    u"OnDoubleSelect",
    u"OnHold",         u"OnPan",    u"OnScroll",       u"OnEndGesture"};

class CResourceElement {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceElement");

  CResourceElement(const CResourceElement&) = delete;
  CResourceElement& operator=(const CResourceElement&) = delete;

  // Each answers the new count; the last Release deletes the description and with it its subtree.
  std::uint32_t AddRef();
  std::uint32_t Release();
  std::uint32_t GetRefCount() const;

  virtual bool IsKindOf(TypeId type) const;

  // The element's ID, terminated; empty when it has none.
  std::u16string_view GetName() const { return name_.View(); }
  // HashString of the ID; 0 when it has none.
  std::uint32_t GetNameHash() const { return name_hash_; }

 protected:
  CResourceElement() = default;
  virtual ~CResourceElement() = default;

  // E_OUTOFMEMORY keeps the old name.
  platform::HRESULT SetName(std::u16string_view name);

 private:
  ReferenceCount count_;
  CInlineString name_;
  std::uint32_t name_hash_ = 0;
};

class CResourceControl : public CResourceElement {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceControl");
  using ChildList = CList<platform::RefPtr<CResourceControl>>;

  // A new control of this description's kind, not yet initialised; null when memory runs out or the
  // kind has no control class in this build.
  virtual platform::RefPtr<CControl> CreateControl() const;

  // Builds the runtime controls of the children under `parent`, depth first in document order: each
  // child's control is initialised from its description (and so attached to `parent`), then its own
  // children are built, then `parent` hears of it through OnChildAdded. `given`, when not null, serves as
  // the control of the first child instead of a new one (a form loading its own file). A child whose
  // control cannot be created or initialised gets no subtree; the others are still built. Finally fires
  // `parent`'s OnInitComplete and answers that result. E_INVALIDARG for a null parent.
  virtual platform::HRESULT CreateChildControls(CControl* parent, CControl* given);

  // Reads the attributes of the element kind from `node`; `base_folder` is the resource base folder that
  // relative file names are taken from. The first failure that the format names ends the reading.
  virtual platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder);

  // Reads the attributes, then routes the element's content to OnChildElement until its end.
  virtual platform::HRESULT Load(CResourceParseContext* context, const IResourceNode& node);

  bool IsKindOf(TypeId type) const override;

  // One node inside the element; null is the element's end. A child element becomes a child description
  // (E_FAIL for a name that no registry knows); text is ignored.
  virtual platform::HRESULT OnChildElement(CResourceParseContext* context, const IResourceNode* node);

  float GetVisibility() const { return visibility_; }
  // Left and Top.
  platform::POINT GetPosition() const { return position_; }
  float GetOpacity() const { return opacity_; }
  bool HasOpacity() const { return has_opacity_; }
  bool IsFastScaling() const { return fast_scaling_; }
  // Width and Height; HasSize when either was given.
  platform::SIZE GetSize() const { return size_; }
  bool HasSize() const { return has_size_; }
  // 0xRRGGBB as written; HasColor when given.
  std::uint32_t GetColor() const { return color_; }
  bool HasColor() const { return has_color_; }
  // False when the children are drawn unclipped.
  bool GetClip() const { return clip_; }

  // The handler text that the layout names for the event with HashString `event_hash` (provider ":"
  // method), empty when none. E_INVALIDARG when this kind registers no such event, E_OUTOFMEMORY when the
  // copy or the event table failed.
  platform::HRESULT GetEventHandler(std::uint32_t event_hash, CInlineString* handler) const;

  // The child descriptions in document order.
  const ChildList& GetChildren() const { return children_; }
  // E_INVALIDARG for null, E_OUTOFMEMORY when the list cannot grow.
  platform::HRESULT AppendChild(platform::RefPtr<CResourceControl> child);

 protected:
  // Registers the common events.
  explicit CResourceControl(ControlKind kind);

  // Registers an event of this kind with an empty handler; E_OUTOFMEMORY when the table cannot grow.
  platform::HRESULT RegisterEvent(std::u16string_view event_name);
  // The attributes of every kind, read after the kind's own: visibility, position, opacity, scaling,
  // size, colour, clipping, the event attributes and the ID.
  platform::HRESULT ParseCommonAttributes(const IResourceNode& node);
  // Reads Width and Height into the size without marking it given (kinds that read them first).
  void ParseSizeOnly(const IResourceNode& node);
  // Width and Height for kinds that require both: E_FAIL for the first one missing.
  platform::HRESULT ParseRequiredSize(const IResourceNode& node);
  // Turns a child element into a child description: created through the context's registries, loaded
  // and appended.
  platform::HRESULT AddChildElement(CResourceParseContext* context, const IResourceNode& node);

 private:
  platform::HRESULT ParseEventAttributes(const IResourceNode& node);
  platform::HRESULT ParseId(const IResourceNode& node);

  ControlKind kind_;
  float visibility_ = 1.0F;
  platform::POINT position_;
  float opacity_ = 1.0F;
  bool fast_scaling_ = false;
  platform::SIZE size_;
  bool has_size_ = false;
  std::uint32_t color_ = 0;
  bool has_color_ = false;
  bool has_opacity_ = false;
  bool clip_ = true;
  // HashString of an event name to the handler text. Mutable because the map has no const lookup.
  mutable CHashMap<std::uint32_t, CInlineString> events_;
  ChildList children_;
};

}  // namespace framework
