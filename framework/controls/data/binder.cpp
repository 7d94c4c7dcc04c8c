/*
 * Connects a control to a data set and forwards the set's change events to OnDataChanged. Either
 * side may be set first: Attach waits until both are there, and each setter detaches the old pair
 * before it swaps its side and attaches again.
 */
#include "framework/controls/data/binder.h"

namespace framework {

CBinder::~CBinder() {
  // A subclass destructor has detached already; this only guards the event against a dangling delegate.
  if (subscribed_ && data_set_) {
    data_set_->DataChanged().Remove(DataChangedDelegate());
  }
}

std::uint32_t CBinder::AddRef() {
  return count_.Increment();
}

std::uint32_t CBinder::Release() {
  const std::uint32_t remaining = count_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

std::uint32_t CBinder::GetRefCount() const {
  return count_.Get();
}

platform::HRESULT CBinder::SetTarget(CControl* control) {
  RETURN_IF_FAILED(Detach());
  target_ = control;
  return Attach();
}

platform::HRESULT CBinder::SetDataSet(CDataSet* data_set) {
  RETURN_IF_FAILED(Detach());
  data_set_ = platform::RefPtr<CDataSet>(data_set);
  return Attach();
}

platform::HRESULT CBinder::OnDataChanged(CDataSet* /*sender*/, CDataChangedEventArgs* /*args*/) {
  return platform::S_OK;
}

platform::HRESULT CBinder::Attach() {
  if (!target_ || !data_set_ || attached_) {
    return platform::S_OK;
  }
  // Bind comes before the subscription, so a failure leaves no delegate behind and the binder
  // still counts as detached.
  const platform::HRESULT result = Bind();
  RETURN_IF_FAILED(result);
  data_set_->DataChanged().Add(DataChangedDelegate());
  subscribed_ = true;
  attached_ = true;
  return result;
}

platform::HRESULT CBinder::Detach() {
  if (!attached_) {
    return platform::S_OK;
  }
  if (subscribed_) {
    data_set_->DataChanged().Remove(DataChangedDelegate());
    subscribed_ = false;
  }
  // Cleared before Unbind, so even if that fails, a second Detach does nothing.
  attached_ = false;
  return Unbind();
}

void CBinder::DetachWithoutTarget() {
  // Cleared first, so that Unbind finds no control to touch. The data set stays for a later
  // SetTarget.
  target_ = nullptr;
  Detach();
}

platform::HRESULT CBinder::DataChangedCallback(CBinder* binder, CDataSet* sender, CDataChangedEventArgs* args) {
  return binder->OnDataChanged(sender, args);
}

DataChangedEvent::Delegate CBinder::DataChangedDelegate() {
  return MakeDelegate(this, &CBinder::DataChangedCallback);
}

}  // namespace framework
