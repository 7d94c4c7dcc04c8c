#pragma once

// An owning pointer to a reference-counted object: anything with AddRef and Release. Copying adds a
// reference, destruction releases one.

#include <cstddef>
#include <utility>

#include "platform/base/unknown.h"

namespace platform {

template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null converts, as for any pointer.
  // Shares `object`: adds a reference of its own.
  explicit RefPtr(T* object) : object_(object) { AddRefIfAny(); }
  RefPtr(const RefPtr& other) : object_(other.object_) { AddRefIfAny(); }
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <typename U>
  RefPtr(const RefPtr<U>& other) : object_(other.Get()) {  // NOLINT(google-explicit-constructor): upcast.
    AddRefIfAny();
  }
  template <typename U>
  RefPtr(RefPtr<U>&& other) noexcept : object_(other.Detach()) {}  // NOLINT(google-explicit-constructor)
  ~RefPtr() { ReleaseIfAny(); }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference that the caller already owns, as a creating call hands out.
  static RefPtr Adopt(T* object) {
    RefPtr result;
    result.object_ = object;
    return result;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // Gives up ownership without releasing.
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }
  void Reset() { RefPtr().Swap(*this); }
  void Swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

  // For out parameters: releases what is held and lends the slot that the callee fills with a reference.
  T** Put() {
    Reset();
    return &object_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  // Hands out a reference through an out parameter, as creating calls do.
  void CopyTo(T** out) const {
    *out = object_;
    if (object_) {
      object_->AddRef();
    }
  }

  // Asks the held object for another interface.
  template <typename U>
  HRESULT As(RefPtr<U>* out) const {
    if (!object_) {
      return E_POINTER;
    }
    return object_->QueryInterface(IidOf<U>(), out->PutVoid());
  }

  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
  friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.object_ == nullptr; }

 private:
  void AddRefIfAny() {
    if (object_) {
      object_->AddRef();
    }
  }
  void ReleaseIfAny() {
    if (object_) {
      object_->Release();
    }
  }

  T* object_ = nullptr;
};

// Creates a reference-counted object whose count starts at one and adopts that reference.
template <typename T, typename... Args>
RefPtr<T> MakeRef(Args&&... args) {
  return RefPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace platform
