// Restoring an item control's content from the template it was cloned from.

#include "framework/controls/lists/base_list_view.h"
#include "framework/core/host/image.h"
#include "framework/core/host/text.h"

namespace framework {
namespace {

void CopyPicture(const CImage& source, CImage* target) {
  CInlineString name;
  if (platform::Failed(source.GetImageName(&name))) {
    return;
  }
  // A template without a picture name shows none: loading an empty path would fail and leave the
  // previous row's picture in place.
  if (name.View().empty()) {
    target->SetImageObject(nullptr, u"");
    return;
  }
  target->SetImageFromFileCached(name.View());
}

}  // namespace

void CopyTemplateContent(CControl* source, CControl* target) {
  if (!source || !target || source->GetNameHash() != target->GetNameHash() ||
      source->GetChildCount() != target->GetChildCount()) {
    return;
  }
  if (source->IsKindOf(CText::kTypeId) && target->IsKindOf(CText::kTypeId)) {
    CInlineString text;
    if (platform::Succeeded(static_cast<CText*>(source)->GetText(&text))) {
      static_cast<CText*>(target)->SetText(text.View());
    }
  } else if (source->IsKindOf(CImage::kTypeId) && target->IsKindOf(CImage::kTypeId)) {
    CopyPicture(*static_cast<CImage*>(source), static_cast<CImage*>(target));
  }
  for (std::uint32_t index = 0; index < source->GetChildCount(); ++index) {
    CopyTemplateContent(source->GetChildAt(index), target->GetChildAt(index));
  }
}

}  // namespace framework
