#pragma once

// Owners of the platform's drawing and kernel handles used by the resource manager: each frees its
// handle when it goes, unless the handle was given away with Release.

#include <utility>

#include "platform/base/handle.h"
#include "platform/base/kernel_object.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"

namespace framework {

template <typename Handle, bool (*kFree)(Handle)>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle())) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Reset(std::exchange(other.handle_, Handle()));
    return *this;
  }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return static_cast<bool>(handle_); }
  void Reset(Handle handle = Handle()) {
    if (handle_) {
      kFree(handle_);
    }
    handle_ = handle;
  }
  [[nodiscard]] Handle Release() { return std::exchange(handle_, Handle()); }

 private:
  Handle handle_;
};

inline bool FreeBitmap(platform::HBITMAP bitmap) {
  return platform::DeleteObject(bitmap);
}
inline bool FreeKernelHandle(platform::HANDLE handle) {
  return platform::CloseHandle(handle);
}

using ScopedBitmap = UniqueHandle<platform::HBITMAP, &FreeBitmap>;
using ScopedMemoryDc = UniqueHandle<platform::HDC, &platform::DeleteDC>;
using ScopedKernelHandle = UniqueHandle<platform::HANDLE, &FreeKernelHandle>;

// A screen or window context, released to its window when the holder goes.
class ScopedWindowDc {
 public:
  explicit ScopedWindowDc(platform::HWND window) : window_(window), context_(platform::GetDC(window)) {}
  ~ScopedWindowDc() {
    if (context_) {
      platform::ReleaseDC(window_, context_);
    }
  }
  ScopedWindowDc(const ScopedWindowDc&) = delete;
  ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;

  platform::HDC Get() const { return context_; }

 private:
  platform::HWND window_;
  platform::HDC context_;
};

// Selects a bitmap into a memory context for a scope and puts the previous one back.
class ScopedSelection {
 public:
  ScopedSelection(platform::HDC context, platform::HBITMAP bitmap)
      : context_(context), previous_(platform::SelectObject(context, bitmap)) {}
  ~ScopedSelection() {
    if (previous_) {
      platform::SelectObject(context_, previous_);
    }
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

  bool Succeeded() const { return static_cast<bool>(previous_); }

 private:
  platform::HDC context_;
  platform::HBITMAP previous_;
};

}  // namespace framework
