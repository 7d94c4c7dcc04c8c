/*
 * Shows photo pages with a picture decoded once to the size of the picture box and kept until
 * another picture replaces it or the view is detached. The view's ShowPage first asks whether the
 * current page view already holds the model's page; if so it only shows it again, otherwise the
 * base runs the full path. In the page view, SetData hands the page to ApplyPicture, which
 * compares it with the remembered record and calls DecodePicture for a new file. The page view
 * owns the bitmap and lends its handle to the picture, so the picture must let go before the
 * bitmap is freed.
 */
#include "home/plugins/photos/lumen_photo_views.h"

#include "home/host/util/bitmap_decoding.h"
#include "home/plugins/photos/photo_views.h"
#include "home/plugins/views/page_transition.h"

namespace home {
namespace {

// Shown in place of a rights-managed picture.
constexpr char16_t kDrmPicturePath[] = u"\\windows\\Plaza_MyPhotos_DRM.png";
// The photo tile's slide in and fade out.
constexpr int kPhotoAnimationMs = 500;

// The in-place transitions that bring the page itself, not the model's new state.
bool ShowsAgain(ViewTransition transition) {
  // The test relies on the order of the enum's values: a new one placed between kShow and
  // kPhotoShow would count as showing again. With codes 1 to 4 and the model refresh as 2, it
  // accepts 1, 3 and 4.
  const int code = static_cast<int>(transition);
  return code >= static_cast<int>(ViewTransition::kShow) && code <= static_cast<int>(ViewTransition::kPhotoShow) &&
         transition != ViewTransition::kModelRefresh;
}

}  // namespace

platform::RefPtr<CLumenPhotoPageView> CLumenPhotoPageView::Create(platform::IImagingFactory* factory) {
  return platform::RefPtr<CLumenPhotoPageView>::Adopt(new CLumenPhotoPageView(factory));
}

// ApplyPicture runs before HoldPage because IsSamePicture asks for the page held so far; after
// Detach there is none, and the picture is decoded anew.
platform::HRESULT CLumenPhotoPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  if (!page || platform::Failed(ApplyPicture(*page))) {
    return CLumenPageView::SetData(page, current_index, page_count, kind);
  }
  HoldPage(page, current_index, page_count);
  // The decoded picture stays: only the texts come from the page.
  RETURN_IF_FAILED(UpdatePicture());
  return SetTexts();
}

// The page, bitmap_ and shown_ are left alone, and they are what lets IsSamePicture match when the
// page comes back.
platform::HRESULT CLumenPhotoPageView::Reset() {
  StopHoldTimer();
  static_cast<void>(PictureHolder().Hide());
  ClearAnimationFlags();
  return platform::S_OK;
}

// Dropping the page first makes the next IsSamePicture fail, so the freed bitmap is not taken for
// a shown picture although shown_ keeps its record. If the base fails to detach, the bitmap stays
// alive.
platform::HRESULT CLumenPhotoPageView::Detach() {
  HoldPage(nullptr, 0, 0);
  RETURN_IF_FAILED(CLumenPageView::Detach());
  bitmap_.Reset();
  return platform::S_OK;
}

platform::HRESULT CLumenPhotoPageView::PublishSoftKey() {
  if (!Frame() || !GetPage()) {
    return platform::S_OK;
  }
  const std::u16string soft_key(GetPage()->GetSoftKey2Text());
  return Frame()->SetSoftKey2Text(soft_key.c_str());
}

// Only file pictures can match. The stamp is compared as well as the path, so a file rewritten
// under the same name is decoded again.
bool CLumenPhotoPageView::IsSamePicture(const ImageRef& record) const {
  ImageRef held;
  return GetPage() && platform::Succeeded(GetPage()->GetPicture(&held)) && record.kind == ImageKind::kFile &&
         shown_.kind == ImageKind::kFile && record.path && shown_path_ == record.path && shown_.stamp == record.stamp;
}

// Any failure here makes SetData fall back to the base's binding. The decoded handle passes to
// bitmap_, and the record given to SetPicture only borrows it.
platform::HRESULT CLumenPhotoPageView::DecodePicture(const char16_t* path) {
  if (!Metrics()) {
    return platform::E_INVALIDARG;
  }
  platform::HBITMAP decoded{};
  if (platform::Failed(DecodeImageToBitmap(factory_.Get(), path,
                                           static_cast<platform::DWORD>(Metrics()->picture_rect.width),
                                           static_cast<platform::DWORD>(Metrics()->picture_rect.height), &decoded))) {
    return platform::E_INVALIDARG;
  }
  bitmap_.Reset(decoded);
  ReleasePicture();
  ImageRef record;
  record.kind = ImageKind::kBitmap;
  record.bitmap = bitmap_.Get();
  return SetPicture(record);
}

platform::HRESULT CLumenPhotoPageView::ApplyPicture(CPage& page) {
  ImageRef record;
  RETURN_IF_FAILED(page.GetPicture(&record));
  if (IsSamePicture(record)) {
    return platform::S_OK;
  }
  // The picture holder drops its image before the bitmap behind it is freed; the other order would
  // leave it with a dead handle.
  static_cast<void>(PictureHolder().SetImage(nullptr));
  bitmap_.Reset();
  // An own copy: a rescan may release the page that lent the path before the next comparison.
  shown_ = record;
  // shown_.path is taken from shown_path_ only after the assignment, since changing the string can
  // move its characters.
  shown_path_ = record.path ? record.path : u"";
  shown_.path = shown_path_.c_str();
  switch (record.kind) {
    case ImageKind::kFile:
      // Only the decoded path is swapped for the placeholder. shown_ keeps the picture's own path,
      // so the same rights-managed picture matches next time and is not decoded again.
      return DecodePicture(IsRightsManaged(shown_.path) ? kDrmPicturePath : shown_.path);
    case ImageKind::kNone:
      ReleasePicture();
      return platform::S_OK;
    default:
      return platform::S_OK;
  }
}

platform::RefPtr<IPluginView> CLumenPhotoView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CLumenPhotoView());
}

platform::HRESULT CLumenPhotoView::CreatePageViews() {
  platform::RefPtr<platform::IImagingFactory> factory;
  RETURN_IF_FAILED(platform::CreateImagingFactory(factory.Put()));
  platform::RefPtr<CLumenPhotoPageView> first = CLumenPhotoPageView::Create(factory.Get());
  platform::RefPtr<CLumenPhotoPageView> second = CLumenPhotoPageView::Create(factory.Get());
  // Both are checked before SetPageViews, so the base is not given a pair with one view missing.
  if (!first || !second) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(first, second);
  return platform::S_OK;
}

platform::HRESULT CLumenPhotoView::LoadMetrics() {
  // The base loads its metrics first, so that the photo values set after it are the ones that
  // stay.
  RETURN_IF_FAILED(CLumenExpandedView::LoadMetrics());
  Metrics().picture_slide_duration = kPhotoAnimationMs;
  Metrics().picture_fade_out_duration = kPhotoAnimationMs;
  Metrics().picture_centring = true;
  return platform::S_OK;
}

// Both page views are this view's own CLumenPhotoPageViews.
platform::HRESULT CLumenPhotoView::ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) {
  if (!model) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model->GetPage(0, PositionMode::kRelative, &page));
  auto* current = static_cast<CLumenPhotoPageView*>(CurrentPageView());
  // Pages are compared by identity, not content: a new page object for the same picture takes the
  // base's path. A model refresh does too, because its texts may have changed.
  if (ShowsAgain(transition) && current && page && current->GetPage() == page.Get()) {
    RETURN_IF_FAILED(current->Show(ShowTransitionOf(transition)));
    // This path skips the base's ShowPage, so the soft key text is sent to the frame here.
    return current->PublishSoftKey();
  }
  return CLumenExpandedView::ShowPage(model, transition, kind);
}

platform::HRESULT CLumenPhotoView::GetTransitionSettings(PluginViewSettings* settings) {
  if (!settings) {
    return platform::E_INVALIDARG;
  }
  settings->show_transition = ViewTransition::kPhotoShow;
  settings->alt_show_transition = ViewTransition::kShow;
  settings->previous_transition = ViewTransition::kPhotoPrevious;
  settings->next_transition = ViewTransition::kPhotoNext;
  settings->reset_to_first_page = 0;
  return platform::S_OK;
}

}  // namespace home
