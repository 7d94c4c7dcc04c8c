#include "home/plugins/notifications/notification_page_data.h"

#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/system/contact_details.h"

namespace home {

CNotificationPageData::CNotificationPageData(CNotificationModel* model, const char16_t* icon_source)
    : CPage(icon_source), model_(model) {}

CNotificationPageData::~CNotificationPageData() = default;

platform::HRESULT CNotificationPageData::GetPicture(ImageRef* image) {
  *image = ImageRef{};
  // The views take the bitmap for as long as they show it; the next call makes a fresh one.
  contact_picture_.Reset();
  const bool contact_pictures = model_ && !model_->NoContactPicture();
  if (contact_ && contact_pictures && platform::Succeeded(LoadContactPicture(*contact_, &contact_picture_))) {
    image->kind = ImageKind::kBitmap;
    image->bitmap = contact_picture_.Get();
    return platform::S_OK;
  }
  return GetImageOfTag(this, image, PropertyId::kPicture);
}

platform::HRESULT CNotificationPageData::DoAction(PageAction action) {
  return action == PageAction::kTalk ? platform::E_NOTIMPL : platform::S_OK;
}

}  // namespace home
