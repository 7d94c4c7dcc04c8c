/*
 * Puts notification pages into a layout whose elements are found by name. The base view tries to
 * place the page's bitmap in the picture element itself and falls back to CPageView when it
 * cannot. The summary and badge views run that step first and then adjust the counts, because they
 * read the text and visibility it leaves behind.
 */
#include "home/plugins/views/notification_page_view.h"

#include "framework/core/base/inline_string.h"
#include "home/plugins/views/visibility.h"

namespace home {
namespace {

constexpr char16_t kPictureElement[] = u"Image 1";
// Names the same element as kPictureElement, so the two must change together.
constexpr char16_t kPictureExclusions[] = u";Image 1;";
constexpr char16_t kBadgeElement[] = u"Text 2";
constexpr char16_t kLabelElement[] = u"PluginLabel";
constexpr char16_t kZeroCount[] = u"0";
// A count of nothing new stays readable, but steps back.
constexpr float kDimmed = 0.5F;
constexpr int kBadgeGap = 10;

struct SummaryPair {
  const char16_t* image;
  const char16_t* count;
};
// The numbers are one apart: Image 1 belongs to Text 2, and so on up to Image 4 and Text 5.
constexpr SummaryPair kSummaryPairs[] = {
    {u"Image 1", u"Text 2"},
    {u"Image 2", u"Text 3"},
    {u"Image 3", u"Text 4"},
    {u"Image 4", u"Text 5"},
};

}  // namespace

platform::RefPtr<CNotificationPageView> CNotificationPageView::Create() {
  return platform::RefPtr<CNotificationPageView>::Adopt(new CNotificationPageView());
}

// SetData only asks whether this succeeded; any failure, such as a picture that is not a bitmap,
// sends the page down the general path.
platform::HRESULT CNotificationPageView::ApplyBitmapPicture(CPage& page) {
  ImageRef picture;
  RETURN_IF_FAILED(page.GetPicture(&picture));
  framework::CControl* found = Root() ? Root()->FindDescendant(kPictureElement) : nullptr;
  // The type is checked first because the static_cast below does no check of its own.
  if (!found || !found->IsKindOf(framework::CImage::kTypeId)) {
    return platform::E_OUTOFMEMORY;
  }
  if (picture.kind != ImageKind::kBitmap) {
    return platform::E_FAIL;
  }
  auto* image = static_cast<framework::CImage*>(found);
  RETURN_IF_FAILED(image->SetBitmap(picture.bitmap, nullptr));
  RETURN_IF_FAILED(image->ApplyImageLayout(framework::ImageScaleMode::kFit));
  // The refresh leaves the picture out, so nothing else would show it.
  return image->SetVisibility(kShown);
}

platform::HRESULT CNotificationPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  // A null page skips the shortcut and is left to CPageView::SetData.
  if (page && platform::Succeeded(ApplyBitmapPicture(*page))) {
    HoldPage(page, current_index, page_count);
    return Refresh(kPictureExclusions, kind);
  }
  RETURN_IF_FAILED(CPageView::SetData(page, current_index, page_count, kind));
  if (framework::CImage* image = FindImage(kPictureElement)) {
    return image->ApplyImageLayout(framework::ImageScaleMode::kFit);
  }
  return platform::S_OK;
}

platform::RefPtr<CNotificationSummaryPageView> CNotificationSummaryPageView::Create() {
  return platform::RefPtr<CNotificationSummaryPageView>::Adopt(new CNotificationSummaryPageView());
}

platform::HRESULT CNotificationSummaryPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  RETURN_IF_FAILED(CNotificationPageView::SetData(page, current_index, page_count, kind));
  for (const SummaryPair& pair : kSummaryPairs) {
    framework::CText* count = FindText(pair.count);
    framework::CImage* image = FindImage(pair.image);
    if (!count || !image) {
      // S_FALSE counts as success. The loop ends at the first incomplete pair: if Text 4 is
      // absent, the first two pairs are set and Image 4 is not looked at.
      return platform::S_FALSE;
    }
    framework::CInlineString content;
    RETURN_IF_FAILED(count->GetText(&content));
    float visibility = kShown;
    // A hidden count hides its image, "0" sets both to 0.5, and any other text, such as "3", shows
    // both fully.
    if (count->GetVisibility() == kHidden) {
      visibility = kHidden;
    } else if (content.View() == kZeroCount) {
      visibility = kDimmed;
    }
    RETURN_IF_FAILED(image->SetVisibility(visibility));
    RETURN_IF_FAILED(count->SetVisibility(visibility));
  }
  return platform::S_OK;
}

platform::RefPtr<CCountBadgePageView> CCountBadgePageView::Create() {
  return platform::RefPtr<CCountBadgePageView>::Adopt(new CCountBadgePageView());
}

platform::HRESULT CCountBadgePageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  RETURN_IF_FAILED(CNotificationPageView::SetData(page, current_index, page_count, kind));
  framework::CText* badge = FindText(kBadgeElement);
  if (!badge) {
    return platform::S_FALSE;
  }
  // The refresh hides an empty count without clearing the text: the old count must not come back.
  framework::CInlineString content;
  RETURN_IF_FAILED(badge->GetText(&content));
  const bool nothing = badge->GetVisibility() == kHidden || content.IsEmpty() || content.View() == kZeroCount;
  RETURN_IF_FAILED(badge->SetVisibility(nothing ? kHidden : kShown));
  framework::CText* label = FindText(kLabelElement);
  if (!label) {
    return platform::S_FALSE;
  }
  platform::RECT rect{};
  RETURN_IF_FAILED(label->GetTextRect(&rect));
  // Uses the width of the label's text, not of its element, so the badge follows the words. A
  // label at x 24 with text 80 wide puts the badge at 24 + 80 + 10 = 114.
  return badge->SetX(label->GetX() + (rect.right - rect.left) + kBadgeGap);
}

}  // namespace home
