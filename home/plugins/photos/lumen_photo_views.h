#pragma once

// The pictures plug-in's view in the pictorial style and its page view, which decodes the picture file
// straight to the size of the picture box and does so only for a picture that is not the one shown
// already (same path, same last-write time). A rights-managed picture shows the placeholder picture. A
// page that is shown again does not slide. UI thread only.

#include <string>

#include "framework/core/resources/gdi_handles.h"
#include "home/plugins/image_ref.h"
#include "home/plugins/views/lumen_expanded_view.h"
#include "home/plugins/views/lumen_page_view.h"
#include "platform/imaging/imaging.h"

namespace home {

class CLumenPhotoPageView final : public CLumenPageView {
 public:
  // Holds `factory`.
  static platform::RefPtr<CLumenPhotoPageView> Create(platform::IImagingFactory* factory);

  // The decoded picture, then the texts; a picture that cannot be applied falls back to the base.
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  // Hides the picture and keeps it, so that showing the same page again decodes nothing.
  platform::HRESULT Reset() override;
  platform::HRESULT Detach() override;
  // The held page's soft key 2 text, to the frame again.
  platform::HRESULT PublishSoftKey();

 private:
  explicit CLumenPhotoPageView(platform::IImagingFactory* factory) : factory_(factory) {}
  ~CLumenPhotoPageView() override = default;

  platform::HRESULT ApplyPicture(CPage& page);
  bool IsSamePicture(const ImageRef& record) const;
  platform::HRESULT DecodePicture(const char16_t* path);

  framework::ScopedBitmap bitmap_;
  platform::RefPtr<platform::IImagingFactory> factory_;
  // The record of the picture shown; its path points into shown_path_, never into a page.
  ImageRef shown_;
  std::u16string shown_path_;
};

class CLumenPhotoView final : public CLumenExpandedView {
 public:
  static platform::RefPtr<IPluginView> Create();

  // Transitions 1, 3 and 4 to the page already shown only show it again; the rest as the base.
  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  platform::HRESULT GetTransitionSettings(PluginViewSettings* settings) override;

 protected:
  // Two photo page views with one imaging factory; its creation failure is returned.
  platform::HRESULT CreatePageViews() override;
  // The page tile with the photo slide and fade durations and a centred picture.
  platform::HRESULT LoadMetrics() override;

 private:
  CLumenPhotoView() = default;
  ~CLumenPhotoView() override = default;
};

}  // namespace home
