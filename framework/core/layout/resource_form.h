#pragma once

// CResourceForm: the description of a Form or Canvas element, the root of a layout and the form it is
// loaded into. It keeps the window properties that the file declares, each with whether it was given,
// since the form applies only the given ones.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/layout/resource_with_events.h"
#include "platform/base/types.h"

namespace framework {

// Extended window style bit of WsExAboveStartup.
constexpr platform::DWORD WS_EX_ABOVESTARTUP = 0x20000000;

class CResourceForm final : public CResourceWithEvents {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceForm");

  CResourceForm();

  bool IsKindOf(TypeId type) const override;
  // The window properties, then the soft-key and common attributes. E_FAIL for a negative soft-key
  // identifier or button value.
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  // Names a form that has no ID: S_OK when it took `name`, S_FALSE when it kept its own.
  platform::HRESULT SetNameIfEmpty(std::u16string_view name);

  std::u16string_view GetWindowName() const { return window_name_.View(); }
  platform::DWORD GetExStyle() const { return ex_style_; }
  platform::DWORD GetStyle() const { return style_; }
  bool GetSetForeground() const { return set_foreground_; }
  bool GetCloseOnActivationLoss() const { return close_on_activation_loss_; }
  bool GetNoCommandBar() const { return no_command_bar_; }
  std::int16_t GetIdSK1() const { return id_sk1_; }
  std::int16_t GetIdSK2() const { return id_sk2_; }
  std::int16_t GetIdSKDefault() const { return id_sk_default_; }
  std::int16_t GetSKButtons() const { return sk_buttons_; }
  std::int32_t GetWindowTimeout() const { return window_timeout_; }

  bool HasWindowName() const { return Has(Property::kWindowName); }
  bool HasExStyle() const { return Has(Property::kExStyle); }
  bool HasStyle() const { return Has(Property::kStyle); }
  bool HasSetForeground() const { return Has(Property::kSetForeground); }
  bool HasCloseOnActivationLoss() const { return Has(Property::kCloseOnActivationLoss); }
  bool HasNoCommandBar() const { return Has(Property::kNoCommandBar); }
  bool HasIdSK1() const { return Has(Property::kIdSK1); }
  bool HasIdSK2() const { return Has(Property::kIdSK2); }
  bool HasIdSKDefault() const { return Has(Property::kIdSKDefault); }
  bool HasSKButtons() const { return Has(Property::kSKButtons); }
  bool HasWindowTimeout() const { return Has(Property::kWindowTimeout); }

 private:
  enum class Property : std::uint32_t {
    kWindowName = 1U << 0,
    kExStyle = 1U << 1,
    kStyle = 1U << 2,
    kSetForeground = 1U << 3,
    kCloseOnActivationLoss = 1U << 4,
    kNoCommandBar = 1U << 5,
    kIdSK1 = 1U << 6,
    kIdSK2 = 1U << 7,
    kIdSKDefault = 1U << 8,
    kSKButtons = 1U << 9,
    kWindowTimeout = 1U << 10,
  };

  bool Has(Property property) const { return (present_ & static_cast<std::uint32_t>(property)) != 0; }
  void MarkPresent(Property property) { present_ |= static_cast<std::uint32_t>(property); }
  // Reads a flag attribute; marks it when given.
  void ParseFlag(const IResourceNode& node, std::uint32_t name, Property property, bool* value);
  // Reads a soft-key value; marks it when given. E_FAIL when it is negative.
  platform::HRESULT ParseSoftKey(const IResourceNode& node, std::uint32_t name, Property property, std::int16_t* value);
  // Sets or clears `bit` of `word` as the attribute says; marks it when given.
  void ParseStyleBit(const IResourceNode& node, std::uint32_t name, Property property, platform::DWORD bit,
                     platform::DWORD* word);

  CInlineString window_name_;
  platform::DWORD ex_style_ = 0;
  platform::DWORD style_ = 0;
  bool set_foreground_ = true;
  bool close_on_activation_loss_ = true;
  bool no_command_bar_ = false;
  std::int16_t sk_buttons_ = 0;
  std::int16_t id_sk1_ = 0;
  std::int16_t id_sk2_ = 0;
  std::int16_t id_sk_default_ = 0;
  std::int32_t window_timeout_ = 0;
  std::uint32_t present_ = 0;
};

}  // namespace framework
