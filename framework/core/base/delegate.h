#pragma once

// CDelegate: one event handler, a value that is copied freely. It is a free function called with a
// context pointer, or a member function called on an object:
//
//   HRESULT OnSelect(CNews* news, CControl* sender, CEventArgs* args);
//   control->OnSelect().Add(MakeDelegate(news, &OnSelect));
//   control->OnSelect().Add(MakeDelegate(this, &CNews::OnSelect));
//
// Two delegates are the same handler exactly when they call the same function with the same context or
// on the same object. A delegate neither owns nor counts what it points at: whoever subscribes removes
// the delegate before the context or object dies. Every handler answers an HRESULT.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "platform/base/hresult.h"

namespace framework {

template <typename... Args>
class CDelegate {
 public:
  template <typename Context>
  static CDelegate FromFunction(Context* context, platform::HRESULT (*function)(Context*, Args...)) {
    return CDelegate(&CallFunction<Context>, context, function);
  }

  template <typename Object>
  static CDelegate FromMember(Object* object, platform::HRESULT (Object::*method)(Args...)) {
    return CDelegate(&CallMember<Object>, object, method);
  }

  platform::HRESULT Invoke(Args... args) const { return thunk_(*this, args...); }

  friend bool operator==(const CDelegate& a, const CDelegate& b) {
    return a.thunk_ == b.thunk_ && a.target_ == b.target_ && a.function_ == b.function_;
  }

 private:
  using Thunk = platform::HRESULT (*)(const CDelegate& self, Args... args);
  // A member function pointer takes two words on this ABI; a free one takes one.
  static constexpr std::size_t kFunctionBytes = 2 * sizeof(void*);

  template <typename Function>
  CDelegate(Thunk thunk, void* target, Function function) : thunk_(thunk), target_(target) {
    static_assert(sizeof(Function) <= kFunctionBytes);
    const auto bytes = std::bit_cast<std::array<std::byte, sizeof(Function)>>(function);
    std::copy(bytes.begin(), bytes.end(), function_.begin());
  }

  template <typename Function>
  Function StoredFunction() const {
    std::array<std::byte, sizeof(Function)> bytes;
    std::copy_n(function_.begin(), sizeof(Function), bytes.begin());
    return std::bit_cast<Function>(bytes);
  }

  template <typename Context>
  static platform::HRESULT CallFunction(const CDelegate& self, Args... args) {
    const auto function = self.StoredFunction<platform::HRESULT (*)(Context*, Args...)>();
    return function(static_cast<Context*>(self.target_), args...);
  }

  template <typename Object>
  static platform::HRESULT CallMember(const CDelegate& self, Args... args) {
    const auto method = self.StoredFunction<platform::HRESULT (Object::*)(Args...)>();
    return (static_cast<Object*>(self.target_)->*method)(args...);
  }

  // The thunk tells the context's or object's type, and with it how to read `function_`.
  Thunk thunk_;
  void* target_;
  std::array<std::byte, kFunctionBytes> function_{};
};

template <typename Context, typename... Args>
CDelegate<Args...> MakeDelegate(Context* context, platform::HRESULT (*function)(Context*, Args...)) {
  return CDelegate<Args...>::FromFunction(context, function);
}

// `object` may be of a class derived from the method's.
template <typename Object, typename Class, typename... Args>
CDelegate<Args...> MakeDelegate(Object* object, platform::HRESULT (Class::*method)(Args...)) {
  return CDelegate<Args...>::template FromMember<Class>(static_cast<Class*>(object), method);
}

}  // namespace framework
