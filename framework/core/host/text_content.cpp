// The operations of CText that hand their work to the text content.

#include <algorithm>
#include <array>

#include "framework/core/host/text.h"
#include "framework/core/resources/resource_manager.h"

namespace framework {

platform::HRESULT CText::SetText(std::u16string_view text) {
  return content_ ? content_->SetText(text) : platform::E_POINTER;
}

// `text` must not be null. It is written only after the content has delivered its characters, so a
// failed read leaves the caller's string as it was.
platform::HRESULT CText::GetText(CInlineString* text) const {
  if (!content_) {
    return platform::E_POINTER;
  }
  // The buffer starts zeroed and is handed to Assign by its pointer alone, so the copy ends at the
  // first terminator and not at the array's end.
  std::array<char16_t, kTextReadChars> buffer{};
  RETURN_IF_FAILED(content_->GetText(buffer));
  return text->Assign(buffer.data()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

// Reads the registry before anything else, so a failed read keeps the text shown so far, and
// missing content is noticed only afterwards, in SetText.
platform::HRESULT CText::SetTextFromRegistry(std::u16string_view root, std::u16string_view key,
                                             std::u16string_view value) {
  CInlineString text;
  RETURN_IF_FAILED(GetResourceManager().ReadRegistryString(root, key, value, &text));
  return SetText(text.View());
}

platform::HRESULT CText::SetTextFromModuleId(std::u16string_view module, std::uint32_t id) {
  // An empty module name is reported ahead of missing content, and both are checked before the
  // string is loaded, so no load is done for a control that could not show the result. The loaded
  // string goes straight to the content; unlike the registry and decimal-id variants, this one
  // does not pass through the virtual SetText.
  if (module.empty()) {
    return platform::E_UNEXPECTED;
  }
  if (!content_) {
    return platform::E_POINTER;
  }
  CInlineString text;
  RETURN_IF_FAILED(GetResourceManager().LoadModuleString(module, id, &text));
  return content_->SetText(text.View());
}

platform::HRESULT CText::SetTextFromModule(std::u16string_view module, std::u16string_view id) {
  CInlineString text;
  RETURN_IF_FAILED(GetResourceManager().LoadModuleStringById(module, id, &text));
  return SetText(text.View());
}

// Only the content learns the handle; `font_` is not touched, so a font kept earlier stays
// referenced.
platform::HRESULT CText::SetFont(platform::HFONT font) {
  return content_ ? content_->SetFont(font) : platform::E_POINTER;
}

platform::HRESULT CText::PassThroughTextA(platform::DWORD first, platform::DWORD second) {
  return content_ ? content_->PassThroughA(first, second) : platform::E_POINTER;
}

platform::HRESULT CText::SetFormat(platform::DWORD flags) {
  return content_ ? content_->SetFormat(flags) : platform::E_POINTER;
}

platform::DWORD CText::GetFormat() const {
  return content_ ? content_->GetFormat() : 0;
}

platform::HRESULT CText::SetLayoutSize(platform::LONG width, platform::LONG height) {
  return content_ ? content_->SetLayoutSize(width, height) : platform::E_POINTER;
}

TextSize CText::GetLayoutSize() const {
  TextSize size;
  // A failing call may have filled one of the two fields, so a fresh zero size is answered instead
  // of `size`.
  if (content_ && platform::Failed(content_->GetLayoutSize(&size.width, &size.height))) {
    return TextSize{};
  }
  return size;
}

platform::HRESULT CText::GetTextRect(platform::RECT* rect) const {
  const SizeF size = GetSize();
  if (!rect) {
    return platform::E_INVALIDARG;
  }
  if (!content_) {
    return platform::E_POINTER;
  }
  // The work is done on a local, so the caller's rectangle changes only on success.
  platform::RECT laid_out;
  RETURN_IF_FAILED(content_->GetTextRect(&laid_out));
  // The corner is moved to zero first because the extents below are measured from it. With a
  // control 100 wide, left -10 and right 150 become 0 and 100. The limit applies to the extent,
  // not to the right edge: left 20 and right 150 become 20 and 120.
  laid_out.left = std::max<platform::LONG>(laid_out.left, 0);
  laid_out.top = std::max<platform::LONG>(laid_out.top, 0);
  if (static_cast<float>(laid_out.right - laid_out.left) > size.width) {
    // The cast drops the fraction: left 0 and a width of 99.5 give right 99.
    laid_out.right = static_cast<platform::LONG>(static_cast<float>(laid_out.left) + size.width);
  }
  if (static_cast<float>(laid_out.bottom - laid_out.top) > size.height) {
    laid_out.bottom = static_cast<platform::LONG>(static_cast<float>(laid_out.top) + size.height);
  }
  *rect = laid_out;
  return platform::S_OK;
}

platform::HRESULT CText::AddTextStage(const platform::LatticeTextStage& stage) {
  return content_ ? content_->AddTextStage(stage) : platform::E_POINTER;
}

std::uint32_t CText::GetTextStageCount() const {
  return content_ ? content_->GetTextStageCount() : 0;
}

platform::HRESULT CText::GetTextStage(std::uint32_t index, platform::LatticeTextStage* stage) const {
  return content_ ? content_->GetTextStage(index, stage) : platform::E_POINTER;
}

// With content present the answer is S_OK whatever PassThroughB does, whereas PassThroughTextA
// hands back the content's own result.
platform::HRESULT CText::PassThroughTextB(platform::DWORD first, platform::DWORD second) {
  if (!content_) {
    return platform::E_POINTER;
  }
  content_->PassThroughB(first, second);
  return platform::S_OK;
}

}  // namespace framework
