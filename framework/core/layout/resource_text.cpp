#include "framework/core/layout/resource_text.h"

#include <array>

#include "framework/core/layout/keyword.h"
#include "framework/core/layout/resource_parse_context.h"
#include "platform/lattice/lattice.h"

namespace framework {

namespace {

constexpr std::u16string_view kTextStageElement = u"TextStage";
constexpr float kFullAlpha = 255.0F;
constexpr std::uint32_t kAlphaMask = 0xFF;
// 2^32: the first float that no 32-bit unsigned integer holds.
constexpr float kUnsignedLimit = 4294967296.0F;

constexpr std::array kTrimmingKeywords{Keyword{u"EllipsisCharacter", platform::kLatticeTextEllipsis}};
constexpr std::array kHorizontalKeywords{Keyword{u"Left", 0}, Keyword{u"Center", platform::kLatticeTextCenter},
                                         Keyword{u"Right", platform::kLatticeTextRight}};
constexpr std::array kVerticalKeywords{Keyword{u"Top", 0}, Keyword{u"Middle", platform::kLatticeTextMiddle},
                                       Keyword{u"Bottom", platform::kLatticeTextBottom}};
constexpr std::array kFontStyleKeywords{Keyword{u"Regular", 0}, Keyword{u"Bold", kFontStyleBold},
                                        Keyword{u"Italic", kFontStyleItalic}};
constexpr std::array kFontDecorationKeywords{Keyword{u"Underline", kFontStyleUnderline},
                                             Keyword{u"Strikeout", kFontStyleStrikeout}};
constexpr std::array kFontQualityKeywords{
    Keyword{u"Default", static_cast<std::uint32_t>(FontQuality::kDefault)},
    Keyword{u"Draft", static_cast<std::uint32_t>(FontQuality::kDraft)},
    Keyword{u"NonAntiAliased", static_cast<std::uint32_t>(FontQuality::kNonAntiAliased)},
    Keyword{u"AntiAliased", static_cast<std::uint32_t>(FontQuality::kAntiAliased)},
    Keyword{u"ClearType", static_cast<std::uint32_t>(FontQuality::kClearType)},
    Keyword{u"ClearTypeCompat", static_cast<std::uint32_t>(FontQuality::kClearTypeCompat)}};
constexpr std::array kInnerTextKeywords{
    Keyword{u"Literal", static_cast<std::uint32_t>(InnerTextType::kLiteral)},
    Keyword{u"Resource", static_cast<std::uint32_t>(InnerTextType::kResource)},
    Keyword{u"RegistryString", static_cast<std::uint32_t>(InnerTextType::kRegistryString)}};
constexpr std::array kTextOffsetKeywords{
    Keyword{u"TextOffsetNone", static_cast<std::uint32_t>(TextOffsetType::kNone)},
    Keyword{u"TextOffsetOutline", static_cast<std::uint32_t>(TextOffsetType::kOutline)},
    Keyword{u"TextOffsetDropBottomRight", static_cast<std::uint32_t>(TextOffsetType::kDropBottomRight)},
    Keyword{u"TextOffsetDropBottom", static_cast<std::uint32_t>(TextOffsetType::kDropBottom)}};

}  // namespace

CResourceText::CResourceText() : CResourceControl(ControlKind::kText) {}

bool CResourceText::IsKindOf(TypeId type) const {
  return type == kTypeId || CResourceControl::IsKindOf(type);
}

platform::HRESULT CResourceText::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  ParseSizeOnly(node);
  node.GetColorAttribute(AttributeName(u"ForeColor"), &fore_color_);
  ParseFormat(node);
  ParseFont(node);
  inner_text_type_ =
      static_cast<InnerTextType>(ReadKeywordAttribute(node, AttributeName(u"InnerTextType"), kInnerTextKeywords, 0));
  node.GetStringAttribute(AttributeName(u"Text"), &text_);
  return ParseCommonAttributes(node);
}

void CResourceText::ParseFormat(const IResourceNode& node) {
  bool wrap = false;
  node.GetBoolAttribute(AttributeName(u"Wrap"), &wrap);
  if (!wrap) {
    format_ |= platform::kLatticeTextSingleLine;
  }
  format_ |= ReadKeywordAttribute(node, AttributeName(u"Trimming"), kTrimmingKeywords, 0);
  format_ |= ReadKeywordAttribute(node, AttributeName(u"HorizontalAlignment"), kHorizontalKeywords, 0);
  format_ |= ReadKeywordAttribute(node, AttributeName(u"VerticalAlignment"), kVerticalKeywords, 0);
}

void CResourceText::ParseFont(const IResourceNode& node) {
  node.GetStringAttribute(AttributeName(u"FontFamily"), &font_family_);
  node.GetFloatAttribute(AttributeName(u"FontSize"), &font_size_);
  CInlineString words;
  if (platform::Succeeded(node.GetStringAttribute(AttributeName(u"FontStyle"), &words))) {
    AddKeywordBits(words.View(), kFontStyleKeywords, &font_style_);
  }
  if (platform::Succeeded(node.GetStringAttribute(AttributeName(u"FontDecoration"), &words))) {
    AddKeywordBits(words.View(), kFontDecorationKeywords, &font_style_);
  }
  font_quality_ =
      static_cast<FontQuality>(ReadKeywordAttribute(node, AttributeName(u"FontQuality"), kFontQualityKeywords, 0));
}

platform::HRESULT CResourceText::OnChildElement(CResourceParseContext* context, const IResourceNode* node) {
  if (!node) {
    return platform::S_OK;
  }
  if (node->GetNodeType() == ResourceNodeType::kText) {
    return text_.IsEmpty() ? node->GetText(&text_) : platform::S_OK;
  }
  std::u16string_view name;
  RETURN_IF_FAILED(node->GetName(&name));
  if (name != kTextStageElement) {
    return AddChildElement(context, *node);
  }
  if (!context) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(AddTextStage(*node));
  return context->PushElementHandler(platform::RefPtr<CResourceControl>(this));
}

platform::HRESULT CResourceText::AddTextStage(const IResourceNode& node) {
  TextStage stage;
  stage.type = static_cast<TextOffsetType>(ReadKeywordAttribute(
      node, AttributeName(u"TextOffsetType"), kTextOffsetKeywords, static_cast<std::uint32_t>(TextOffsetType::kNone)));
  node.GetIntAttribute(AttributeName(u"TextOffset"), &stage.offset);
  node.GetIntAttribute(AttributeName(u"BlurFactor"), &stage.blur_factor);
  node.GetColorAttribute(AttributeName(u"Color"), &stage.color);
  float alpha = 0.0F;
  if (platform::Succeeded(node.GetFloatAttribute(AttributeName(u"Alpha"), &alpha))) {
    // Kept to 8 bits as written: 2.0 wraps to 254. A value outside the unsigned range becomes 0 rather
    // than an undefined conversion.
    const float scaled = alpha * kFullAlpha;
    const bool representable = scaled >= 0.0F && scaled < kUnsignedLimit;
    stage.alpha = static_cast<std::uint8_t>((representable ? static_cast<std::uint32_t>(scaled) : 0U) & kAlphaMask);
  }
  return stages_.PushBack(stage) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace framework
