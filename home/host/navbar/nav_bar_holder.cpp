#include "home/host/navbar/nav_bar_holder.h"

namespace home {

platform::HRESULT CNavBarHolder::Create(IHomeFrame* frame, framework::CForm* form) {
  if (!frame || !form) {
    return platform::E_INVALIDARG;
  }
  frame_ = frame;
  auto controller = std::make_unique<CNavBar>();
  RETURN_IF_FAILED(controller->Initialize(frame, form));
  spare_.reset();
  current_ = std::move(controller);
  return platform::S_OK;
}

platform::HRESULT CNavBarHolder::SwitchForm(framework::CForm* form) {
  if (!form) {
    return platform::E_INVALIDARG;
  }
  if (!current_) {
    return platform::E_UNEXPECTED;
  }
  if (current_->GetForm() == form) {
    return platform::S_OK;
  }
  if (spare_) {
    if (spare_->GetForm() != form) {
      return platform::E_UNEXPECTED;
    }
  } else {
    auto controller = std::make_unique<CNavBar>();
    RETURN_IF_FAILED(controller->Initialize(frame_, form));
    spare_ = std::move(controller);
  }
  spare_->CopyStateFrom(current_.get());
  current_->CopyStateFrom(nullptr);
  std::swap(spare_, current_);
  return platform::S_OK;
}

}  // namespace home
