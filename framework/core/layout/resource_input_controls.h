#pragma once

// The descriptions of the input elements Keypad, Slider, Button and MultiStateButton. Width and Height
// are required for these: the first one missing fails the load with E_FAIL.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/layout/resource_control.h"

namespace framework {

// A keypad's text length when the layout sets none.
constexpr std::int32_t kDefaultMaxTextLength = 0x0FFFFFFF;

class CResourceKeypad final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceKeypad");

  CResourceKeypad();

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  std::int32_t GetMaxTextLength() const { return max_text_length_; }
  bool GetPasswordMode() const { return password_mode_; }

 private:
  std::int32_t max_text_length_ = kDefaultMaxTextLength;
  bool password_mode_ = false;
};

class CResourceSlider final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceSlider");

  CResourceSlider();

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  // As written; "Left" when absent.
  std::u16string_view GetOrientation() const { return orientation_.View(); }

 private:
  CInlineString orientation_;
};

class CResourceButton final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceButton");

  CResourceButton();

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  // The first character of Char; 0 when absent or empty.
  char16_t GetChar() const { return char_; }

 private:
  char16_t char_ = 0;
};

class CResourceMultiStateButton final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceMultiStateButton");

  CResourceMultiStateButton();

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  char16_t GetChar() const { return char_; }
  std::int32_t GetInitialState() const { return initial_state_; }

 private:
  char16_t char_ = 0;
  std::int32_t initial_state_ = 0;
};

}  // namespace framework
