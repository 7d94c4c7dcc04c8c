#pragma once

// CBinder: keeps one control (the target) a view of one data set. The binder is attached while both are
// set and Bind succeeded: it then listens to the set's DataChanged. SetTarget and SetDataSet detach first
// (Unbind), take the new value and attach again (Bind). Subclasses say what Bind and Unbind do to the
// target.
//
// Ownership: reference counted, starting at one for the creator. The binder holds a reference on its data
// set but only borrows its target: the owner unbinds (SetDataSet(nullptr)) before the target dies, or
// destroys the target first and then the binder, which does not touch the target again. UI thread only.

#include <cstdint>

#include "framework/controls/data/data_set.h"
#include "framework/core/base/reference_count.h"
#include "framework/core/element/control.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace framework {

class CBinder {
 public:
  CBinder(const CBinder&) = delete;
  CBinder& operator=(const CBinder&) = delete;

  // Each answers the new count; the last Release deletes the binder.
  virtual std::uint32_t AddRef();
  virtual std::uint32_t Release();
  virtual std::uint32_t GetRefCount() const;

  // Detach, keep `control` (null leaves the binder without a target), Attach. A failure of either is
  // returned; a failed Attach leaves the binder detached with the new target.
  platform::HRESULT SetTarget(CControl* control);
  // Detach, hold `data_set` (null unbinds), Attach; failures as SetTarget.
  platform::HRESULT SetDataSet(CDataSet* data_set);

  CControl* GetTarget() const { return target_; }
  CDataSet* GetDataSet() const { return data_set_.Get(); }
  bool IsAttached() const { return attached_; }

 protected:
  CBinder() = default;
  virtual ~CBinder();

  // Fills the target from the data set. A failure leaves the binder detached.
  virtual platform::HRESULT Bind() = 0;
  // Undoes Bind; S_FALSE without a target.
  virtual platform::HRESULT Unbind() = 0;
  // A change of the bound data set, raised while attached.
  virtual platform::HRESULT OnDataChanged(CDataSet* sender, CDataChangedEventArgs* args);

  // Bind, then subscribe to DataChanged, when target and set are there and the binder is detached.
  platform::HRESULT Attach();
  // Unsubscribe and Unbind, when attached.
  platform::HRESULT Detach();
  // For destructors, which never touch the target: forgets it, then detaches.
  void DetachWithoutTarget();

 private:
  static platform::HRESULT DataChangedCallback(CBinder* binder, CDataSet* sender, CDataChangedEventArgs* args);
  DataChangedEvent::Delegate DataChangedDelegate();

  ReferenceCount count_;
  CControl* target_ = nullptr;
  platform::RefPtr<CDataSet> data_set_;
  bool attached_ = false;
  bool subscribed_ = false;
};

}  // namespace framework
