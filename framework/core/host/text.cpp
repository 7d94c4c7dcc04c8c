/*
 * Implements a text control on top of a Lattice text content object that it attaches to its
 * element. AttachContent creates that object, either from CreateElement or while InitFromResource
 * applies a resource's format, size, text, colour, font and stages in turn. Fonts come from the
 * resource manager's cache and pass through KeepFont, which holds a reference for as long as the
 * text uses the handle. CopyTo and SaveToRegistry read the same state back, for a second control
 * and for a UIAL snapshot.
 */
#include "framework/core/host/text.h"

#include <array>

#include "framework/core/element/uial_snapshot.h"
#include "framework/core/layout/resource_text.h"
#include "framework/core/resources/cached_font.h"
#include "framework/core/resources/resource_manager.h"

namespace framework {

CText::CText() = default;

// Releases the font before the content explicitly, so the order does not hang on how the members
// are declared.
CText::~CText() {
  font_.Reset();
  content_.Reset();
}

bool CText::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CText::CreateInstance() const {
  return platform::MakeRef<CText>();
}

platform::HRESULT CText::CreateElement() {
  RETURN_IF_FAILED(CControl::CreateElement());
  return AttachContent();
}

platform::HRESULT CText::AttachContent() {
  platform::RefPtr<platform::ILatticeTextContent> content;
  RETURN_IF_FAILED(platform::LatticeCreateTextContent(content.Put()));
  RETURN_IF_FAILED(Element()->SetContent(content.Get()));
  // Stored last, so a failed creation or SetContent leaves the previous content_ in place.
  content_ = std::move(content);
  return platform::S_OK;
}

platform::HRESULT CText::InitFromResource(CControl* parent, const CResourceControl* resource) {
  // The kind check is what makes the static_cast below valid.
  if (!resource || !resource->IsKindOf(CResourceText::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& text = static_cast<const CResourceText&>(*resource);
  RETURN_IF_FAILED(InitControlFromResource(parent, resource));
  RETURN_IF_FAILED(AttachContent());
  // Needs the content attached just above. The resource's flags are added to the content's own
  // defaults, so a resource can switch format bits on but not off.
  RETURN_IF_FAILED(SetFormat(content_->GetFormat() | text.GetTextFormat() | kTextFormatFramework));
  const platform::SIZE size = text.GetSize();
  RETURN_IF_FAILED(SetLayoutSize(size.cx, size.cy));
  RETURN_IF_FAILED(SetTextFromResource(text));
  RETURN_IF_FAILED(SetColor(text.GetForeColor()));
  RETURN_IF_FAILED(ApplyFont(text));
  // Stages are added in the resource's order. A failure here, as in any earlier step, returns at
  // once and leaves the control partly set up.
  for (const TextStage& stage : text.GetTextStages()) {
    RETURN_IF_FAILED(AddTextStage(platform::LatticeTextStage{
        .offset_type = static_cast<platform::LatticeTextStage::Offset>(stage.type),
        .offset = stage.offset,
        .blur = stage.blur_factor,
        .color = stage.color,
        .alpha = stage.alpha,
    }));
  }
  return platform::S_OK;
}

platform::HRESULT CText::SetTextFromResource(const CResourceText& resource) {
  CInlineString resolved;
  // A literal is used as it stands, while the other two kinds are references resolved first; if
  // resolving fails, the current text is left alone. A type outside these cases changes nothing
  // and still succeeds.
  switch (resource.GetInnerTextType()) {
    case InnerTextType::kLiteral:
      return SetText(resource.GetText());
    case InnerTextType::kResource:
      RETURN_IF_FAILED(GetResourceManager().LoadStringReference(resource.GetText(), &resolved));
      return SetText(resolved.View());
    case InnerTextType::kRegistryString:
      RETURN_IF_FAILED(GetResourceManager().ReadRegistryReference(resource.GetText(), &resolved));
      return SetText(resolved.View());
  }
  return platform::S_OK;
}

platform::HRESULT CText::ApplyFont(const CResourceText& resource) {
  platform::RefPtr<CCachedFont> font;
  RETURN_IF_FAILED(GetResourceManager().GetFont(resource.GetFontFamily(), resource.GetFontSize(),
                                                resource.GetFontStyle(),
                                                static_cast<std::uint32_t>(resource.GetFontQuality()), &font));
  return KeepFont(font.Get());
}

platform::HRESULT CText::KeepFont(CCachedFont* font) {
  if (!font) {
    return platform::E_INVALIDARG;
  }
  // The control is given just the handle, so the cached font must be kept alive beside it. font_
  // is replaced only after SetFont succeeds: until then the old font stays referenced, and a
  // failure keeps it.
  RETURN_IF_FAILED(SetFont(font->GetFontHandle()));
  font_ = platform::RefPtr<CCachedFont>(font);
  return platform::S_OK;
}

platform::LRESULT CText::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  platform::LRESULT result = CControl::OnMessage(message, wparam, lparam);
  // The base class has already seen the message, but a fully transparent text reports 0 and skips
  // the colour change below.
  if (GetVisibility() == 0.0F) {
    return 0;
  }
  if (message == platform::WM_SYSCOLORCHANGE) {
    // The platform has one system text colour: the light text of the layouts.
    SetColor(kDefaultTextColor);
    result = 1;
  }
  // A control with messages disabled still takes the new colour; just its answer is suppressed.
  return IsMessageEnabled() ? result : 0;
}

platform::HRESULT CText::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  CInlineString text;
  // A hidden text is saved as empty, while its font and type are still written.
  if (GetVisibility() > 0.0F) {
    RETURN_IF_FAILED(GetText(&text));
  }
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"", text.View()));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Text", text.View()));
  if (font_) {
    RETURN_IF_FAILED(WriteUialString(key, prefix, u"FontFamily", font_->GetFaceName()));
    RETURN_IF_FAILED(WriteUialFloat(key, prefix, u"FontSize", font_->GetSize()));
    RETURN_IF_FAILED(WriteUialDword(key, prefix, u"FontStyle", font_->GetStyle()));
  }
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CText"));
  return CControl::SaveToRegistry(key, prefix, true);
}

platform::HRESULT CText::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  auto* copy = static_cast<CText*>(target);
  CInlineString text;
  RETURN_IF_FAILED(GetText(&text));
  RETURN_IF_FAILED(copy->SetText(text.View()));
  // Replaces the target's format outright, unlike InitFromResource, which merges flags.
  RETURN_IF_FAILED(copy->SetFormat(GetFormat()));
  const TextSize layout = GetLayoutSize();
  RETURN_IF_FAILED(copy->SetLayoutSize(layout.width, layout.height));
  const std::uint32_t stages = GetTextStageCount();
  for (std::uint32_t index = 0; index < stages; ++index) {
    platform::LatticeTextStage stage;
    RETURN_IF_FAILED(GetTextStage(index, &stage));
    RETURN_IF_FAILED(copy->AddTextStage(stage));
  }
  // Asks the cache for a font with the same face, size, style and quality, so the copy holds its
  // own reference. Without a font here, the target's font is left as it was.
  if (font_) {
    platform::RefPtr<CCachedFont> font;
    RETURN_IF_FAILED(GetResourceManager().GetFont(font_->GetFaceName(), font_->GetSize(), font_->GetStyle(),
                                                  font_->GetQuality(), &font));
    RETURN_IF_FAILED(copy->KeepFont(font.Get()));
  }
  return CopyToNamed(target, NameRule::kSame);
}

}  // namespace framework
