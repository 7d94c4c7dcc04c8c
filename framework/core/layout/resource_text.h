#pragma once

// CResourceText: the description of a Text element: the text (the Text attribute, else the element's
// first run of text content), its colour, format word, font and the text passes of its TextStage
// children. A TextStage is matched by exact name; its content counts as content of the Text.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/vector.h"
#include "framework/core/layout/resource_control.h"
#include "framework/core/resources/cached_font.h"

namespace framework {

// The text colour of a Text without ForeColor: light, for the dark backgrounds of the screens.
constexpr std::uint32_t kDefaultTextColor = 0xFFFFFF;

// How the text is read: as written, as a string-resource reference or as a registry reference.
enum class InnerTextType : std::uint32_t { kLiteral = 0, kResource = 1, kRegistryString = 2 };

enum class TextOffsetType : std::uint32_t {
  kNone = 0,
  kOutline = 1,
  kDropBottomRight = 2,
  kDropBottom = 3,
};

// One pass drawn under the text.
struct TextStage {
  TextOffsetType type = TextOffsetType::kNone;
  std::int32_t offset = 0;
  std::int32_t blur_factor = 0;
  std::uint8_t alpha = 0xFF;
  std::uint32_t color = 0xFFFFFF;
};

class CResourceText final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceText");

  CResourceText();

  bool IsKindOf(TypeId type) const override;
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;
  // Takes the first text content while the text is empty, and TextStage children as passes.
  platform::HRESULT OnChildElement(CResourceParseContext* context, const IResourceNode* node) override;

  std::u16string_view GetText() const { return text_.View(); }
  std::uint32_t GetForeColor() const { return fore_color_; }
  // kLatticeText* bits.
  std::uint32_t GetTextFormat() const { return format_; }
  std::u16string_view GetFontFamily() const { return font_family_.View(); }
  float GetFontSize() const { return font_size_; }
  // kFontStyle* bits (cached_font.h).
  std::uint32_t GetFontStyle() const { return font_style_; }
  FontQuality GetFontQuality() const { return font_quality_; }
  InnerTextType GetInnerTextType() const { return inner_text_type_; }
  // In document order.
  const CVector<TextStage>& GetTextStages() const { return stages_; }

 private:
  void ParseFormat(const IResourceNode& node);
  void ParseFont(const IResourceNode& node);
  platform::HRESULT AddTextStage(const IResourceNode& node);

  CInlineString text_;
  std::uint32_t fore_color_ = kDefaultTextColor;
  std::uint32_t format_ = 0;
  CInlineString font_family_;
  float font_size_ = 0.0F;
  std::uint32_t font_style_ = 0;
  FontQuality font_quality_ = FontQuality::kDefault;
  InnerTextType inner_text_type_ = InnerTextType::kLiteral;
  CVector<TextStage> stages_;
};

}  // namespace framework
