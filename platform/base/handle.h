#pragma once

// Handles of windows, bitmaps, fonts, modules and the other kernel and drawing objects: typed 32-bit ids
// that return only once the process has gone through some sixteen million others, so that a call on a
// dead one finds nothing and fails harmlessly.

#include <compare>
#include <cstdint>
#include <functional>

namespace platform {

template <typename Tag>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr explicit Handle(std::uint32_t id) : id_(id) {}

  constexpr std::uint32_t Id() const { return id_; }
  constexpr explicit operator bool() const { return id_ != 0; }
  friend constexpr auto operator<=>(Handle, Handle) = default;

 private:
  std::uint32_t id_ = 0;
};

struct WindowTag;
struct BitmapTag;
struct DeviceContextTag;
struct FontTag;
struct IconTag;
struct ModuleTag;
struct KernelObjectTag;

using HWND = Handle<WindowTag>;
using HBITMAP = Handle<BitmapTag>;
using HDC = Handle<DeviceContextTag>;
using HFONT = Handle<FontTag>;
using HICON = Handle<IconTag>;
using HMODULE = Handle<ModuleTag>;
using HINSTANCE = HMODULE;
// Events, threads, message queues and change notifications share one space, so that one wait can mix them.
using HANDLE = Handle<KernelObjectTag>;

}  // namespace platform

template <typename Tag>
struct std::hash<platform::Handle<Tag>> {
  std::size_t operator()(platform::Handle<Tag> handle) const noexcept {
    return std::hash<std::uint32_t>{}(handle.Id());
  }
};
