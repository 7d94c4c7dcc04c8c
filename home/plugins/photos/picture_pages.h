#pragma once

// The pages of the pictures model: one picture file each, and the page shown while there is none. The
// model fills a picture page on its worker before it publishes it; afterwards the page is read on the UI
// thread only.

#include <string_view>

#include "home/plugins/page.h"
#include "platform/clock/wall_time.h"

namespace home {

constexpr char16_t kPhotosModelName[] = u"CMyPhotos";

// The extension after the last '.', ignoring case, is jpg, jpeg, jpe, bmp or png.
bool IsPictureFileName(std::u16string_view name);
// The name before its last '.'; empty without one.
std::u16string_view GetTitleFromFileName(std::u16string_view name);

class CPicturePageData final : public CPage {
 public:
  CPicturePageData() : CPage(kPhotosModelName) {}

  // The file record of the picture, its stamp the file's last-write time, so that a changed file is
  // told from the one shown.
  platform::HRESULT GetPicture(ImageRef* image) override;
  // Select opens the picture, soft key 2 the pictures application; E_NOTIMPL otherwise.
  platform::HRESULT DoAction(PageAction action) override;

  void SetTimes(const platform::FILETIME& created, const platform::FILETIME& written) {
    created_ = created;
    written_ = written;
  }
  const platform::FILETIME& CreationTime() const { return created_; }

 private:
  ~CPicturePageData() override = default;

  platform::FILETIME created_;
  platform::FILETIME written_;
};

class CPhotosDefaultPageData final : public CPage {
 public:
  CPhotosDefaultPageData() : CPage(kPhotosModelName) {}

  // The base, then the texts of an empty picture list and the configured default picture (none when it
  // is not configured). A text that cannot be set is returned.
  platform::HRESULT Initialize() override;
  // Select and soft key 2 open the pictures application; other actions S_OK.
  platform::HRESULT DoAction(PageAction action) override;

 private:
  ~CPhotosDefaultPageData() override = default;
};

}  // namespace home
