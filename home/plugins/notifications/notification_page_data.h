#pragma once

// CNotificationPageData: the base of every page of a notification model. It adds to CPage the page's
// kind, the new and unseen marks, a message count and the contact the page is about, whose picture it
// shows unless the model turns contact pictures off.
//
// Made by the model or a watcher, which holds the model for the page's whole life (the page borrows it).
// UI thread only.

#include <cstdint>

#include "framework/core/resources/gdi_handles.h"
#include "home/plugins/notifications/notification_codes.h"
#include "home/plugins/page.h"
#include "platform/base/ref_ptr.h"
#include "platform/pim/pim.h"

namespace home {

class CNotificationModel;

class CNotificationPageData : public CPage {
 public:
  // `icon_source` is the model's image class; it is not copied.
  CNotificationPageData(CNotificationModel* model, const char16_t* icon_source);

  PageKind GetKind() const override { return ToPageKind(kind_); }
  // The contact's picture while the page has a contact and the model allows contact pictures; otherwise,
  // or when the contact has no usable picture, the picture property.
  platform::HRESULT GetPicture(ImageRef* image) override;
  // E_NOTIMPL for talk, S_OK for the others.
  platform::HRESULT DoAction(PageAction action) override;

  // The number of messages the page stands for; 0 here.
  virtual std::uint32_t GetMessageCount() const { return 0; }

  NotificationPageKind Kind() const { return kind_; }
  platform::IContact* Contact() const { return contact_.Get(); }
  void SetContact(platform::IContact* contact) { contact_ = platform::RefPtr<platform::IContact>(contact); }

  // Set when the page is made; the plug-in clears the new mark once it told the user, the model the
  // unseen mark once the page was shown.
  bool IsNew() const { return new_; }
  bool IsUnseen() const { return unseen_; }
  void SetNew(bool is_new) { new_ = is_new; }
  void SetUnseen(bool unseen) { unseen_ = unseen; }
  void ClearMarks() {
    new_ = false;
    unseen_ = false;
  }

 protected:
  ~CNotificationPageData() override;

  void SetKind(NotificationPageKind kind) { kind_ = kind; }
  CNotificationModel* Model() const { return model_; }

 private:
  NotificationPageKind kind_ = NotificationPageKind::PAGE_KIND_NONE;
  platform::RefPtr<platform::IContact> contact_;
  framework::ScopedBitmap contact_picture_;
  CNotificationModel* model_;
  bool new_ = true;
  bool unseen_ = true;
};

}  // namespace home
