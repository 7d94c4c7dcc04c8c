#pragma once

// The pictures plug-in's expanded view in the Slate and Quartz styles and its page view, which puts the
// picture file into "Image 1" itself and loads it only when it is not the one already shown (same path,
// same last-write time). A rights-managed picture shows the configured placeholder. UI thread only.

#include <string>

#include "home/plugins/image_ref.h"
#include "home/plugins/views/expanded_view.h"
#include "home/plugins/views/page_view.h"

namespace home {

// The platform's rights routine says the picture file may not be shown as it is.
bool IsRightsManaged(const char16_t* path);

class CPhotoPageView final : public CPageView {
 public:
  static platform::RefPtr<CPhotoPageView> Create();

  // The picture itself, then every other element as the base binds them; a picture that cannot be shown
  // falls back to the base's binding with the border hidden.
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  // The shown picture survives a reset.
  platform::HRESULT Reset() override { return platform::S_OK; }
  platform::HRESULT Detach() override;

 protected:
  // "Image 1" and its "Border": both move while a file picture shows, the picture alone otherwise.
  platform::HRESULT CreateElementArray() override;

 private:
  CPhotoPageView() = default;
  ~CPhotoPageView() override = default;

  platform::HRESULT ApplyPicture(CPage& page);
  bool IsSamePicture(const ImageRef& record) const;
  ImageRef GetDrmPlaceholder();
  void HideBorder();

  // The record of the picture shown; its path points into shown_path_, never into a page.
  ImageRef shown_;
  std::u16string shown_path_;
  std::u16string placeholder_path_;
};

class CPhotoExpandedView final : public CExpandedView {
 public:
  static platform::RefPtr<IPluginView> Create();

  // Its own transitions, and activation keeps the current picture.
  platform::HRESULT GetTransitionSettings(PluginViewSettings* settings) override;

 protected:
  platform::HRESULT CreatePageViews() override;

 private:
  CPhotoExpandedView() = default;
  ~CPhotoExpandedView() override = default;
};

}  // namespace home
