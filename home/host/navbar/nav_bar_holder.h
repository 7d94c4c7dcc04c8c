#pragma once

// CNavBarHolder: owns the navigation controllers of the frame's forms, the current one and at most one
// spare (the other orientation's), and switches between them on rotation so that each form keeps its
// bound list. A member of the frame; UI thread only.

#include <memory>

#include "framework/core/host/form.h"
#include "home/host/navbar/nav_bar.h"
#include "include/home/home_frame.h"
#include "platform/base/hresult.h"

namespace home {

class CNavBarHolder {
 public:
  // A controller for `form` becomes the only one. E_INVALIDARG for null arguments; on failure the held
  // controllers stay.
  platform::HRESULT Create(IHomeFrame* frame, framework::CForm* form);
  // Makes the controller of `form` current, creating it when none serves it; it takes over the focus.
  // E_UNEXPECTED without a current controller or when the spare serves a third form.
  platform::HRESULT SwitchForm(framework::CForm* form);
  // Null before Create.
  CNavBar* Current() const { return current_.get(); }
  void Reset() {
    current_.reset();
    spare_.reset();
  }

 private:
  std::unique_ptr<CNavBar> spare_;
  std::unique_ptr<CNavBar> current_;
  IHomeFrame* frame_ = nullptr;
};

}  // namespace home
