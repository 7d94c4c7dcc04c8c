#pragma once

// CForm: the control at the top of every layout file. Loaded under a canvas from its file, it turns the
// window messages that the canvas's hook hands it into framework behaviour: gestures and other messages
// go down the tree, the two soft keys and the sixteen entries of soft key 2's menu raise events, and the
// UIAL messages write the tree's registry snapshot. It keeps the window properties its file declares,
// which it stores, copies and reports but does not apply: whoever creates the canvas makes the window.
//
// Ownership: the owner's tree holds the form once it is loaded; the caller releases its own reference.
// Handlers bound from the file are kept for as long as the form lives. UI thread only.

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/list.h"
#include "framework/core/element/control.h"
#include "framework/core/layout/resource_reader.h"
#include "framework/core/layout/resource_with_events.h"
#include "platform/base/ref_ptr.h"

namespace framework {

// WM_COMMAND ids of the soft keys and of the first entry of soft key 2's menu.
constexpr platform::WORD kSoftKey1Command = 40001;
constexpr platform::WORD kSoftKey2Command = 40002;
constexpr platform::WORD kFirstMenuItemCommand = 40101;

// The window properties of a form, with their defaults.
struct FormWindowProperties {
  platform::DWORD instance = 0;
  platform::DWORD menu_id = 0;
  CInlineString window_name;
  platform::DWORD ex_style = 0;
  platform::DWORD style = 0;
  platform::DWORD owner = 0;
  bool set_foreground = true;
  bool close_on_activation_loss = true;
  bool no_command_bar = false;
  std::int16_t sk_buttons = 0;
  std::int16_t id_sk1 = 1;
  std::int16_t id_sk2 = 2;
  std::int16_t id_sk_default = 2;
  std::int32_t window_timeout = 0;
};

class CForm : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CForm");

  CForm();

  bool IsKindOf(TypeId type) const override;
  // Binds the soft-key and menu handlers that the file names; a handler that does not resolve binds
  // nothing. E_INVALIDARG for a description without soft-key handlers.
  platform::HRESULT BindEvents(const CResourceControl* resource) override;
  // Requires a CResourceForm: the common part, then the window properties the file gives.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // The window properties, then the control part, always with the children.
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // Requires a CForm: the window properties, then the control part. Events and handlers stay behind.
  platform::HRESULT CopyTo(CControl* target) override;
  platform::RefPtr<CControl> CreateInstance() const override;

  // Builds this form and its tree from the layout file under `owner`, which must be in a canvas tree.
  // E_INVALIDARG for an empty name or a null owner; E_OUTOFMEMORY without a canvas; the reader's and the
  // build's failures; E_FAIL when the file made no form of this one (no form element, or its
  // initialisation failed). May succeed with EVENT_RESULT_DEFAULT: test the sign. The form starts
  // transparent.
  virtual platform::HRESULT Load(CControl* owner, std::u16string_view file_name, ReaderFlags flags);
  // Answers window messages for the tree: the UIAL messages, soft-key and menu commands, the rest down the
  // tree. Non-zero when handled; 0 while the form is invisible, message-disabled or without element.
  virtual platform::LRESULT OnWindowMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                            platform::LPARAM lparam);

  ControlEvent& OnSK1() { return on_sk1_; }
  ControlEvent& OnSK2() { return on_sk2_; }
  // `index` below kSoftKeyMenuItems.
  ControlEvent& OnMenuItem(std::size_t index) { return menu_items_[index]; }

 protected:
  ~CForm() override = default;

 private:
  void TakeWindowProperties(const CResourceForm& resource);
  platform::HRESULT SaveWindowProperties(platform::HKEY key, std::u16string_view prefix) const;
  void WriteSnapshot();
  // The events of a WM_COMMAND id, or null for an id that is not the form's.
  ControlEvent* CommandEvent(platform::WORD id);

  ControlEvent on_sk1_;
  ControlEvent on_sk2_;
  std::array<ControlEvent, kSoftKeyMenuItems> menu_items_;
  FormWindowProperties properties_;
};

}  // namespace framework
