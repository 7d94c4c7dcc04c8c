#pragma once

// CElementHolder: one element of the element library for the parts of the home screen that build their
// trees by hand (the pictorial frame, its panels and page views). It creates the element under a parent,
// gives it image or text content on first use, sets geometry, colour and opacity, and runs property
// animations: a fade of the opacity and a rectangle animation that reports once when all four of its
// properties have finished.
//
// A plain object embedded in its owner; it holds one reference on the element, its contents and its
// fade animation, and releases them when it goes (the element is detached from its parent first). UI
// thread; the lock only serialises the holder's fades. Without an element, setters and animations answer
// E_OUTOFMEMORY and getters 0.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"
#include "platform/threads/critical_section.h"

namespace home {

// A rectangle by position and size.
struct HolderRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The held opacity of a new holder, 16.16.
constexpr platform::LatticeValue kHolderInitialAlpha = 0xFFFF;

// The attach mode of the forms of AnimateProperty that take no callback, and of every fade.
constexpr platform::DWORD kHolderAnimationMode = 1;

// Four animations that report as one (AnimateRect). Owned by the caller, who keeps it alive until the
// callback ran or the animated element died; `pending` holds the bits of the animations still running.
struct RectAnimationGroup {
  platform::LatticeCompletionCallback callback = nullptr;
  void* context = nullptr;
  std::uint32_t pending = 0;
};

class CElementHolder {
 public:
  // All parts empty, opacity 100 %.
  CElementHolder() = default;
  ~CElementHolder() { ReleaseParts(); }
  CElementHolder(const CElementHolder&) = delete;
  CElementHolder& operator=(const CElementHolder&) = delete;

  // Lets go of the fade animation, the element (detached first) and both contents.
  void ReleaseParts();

  // A new empty element becomes the held one, under `parent` (null: none). The holder form takes the
  // other holder's element, or none.
  platform::HRESULT Attach(platform::ILatticeElement* parent);
  platform::HRESULT Attach(const CElementHolder* parent);
  // Moves the held element under `parent`.
  platform::HRESULT AttachObject(platform::ILatticeElement* parent);
  // Lent, no reference added.
  platform::ILatticeElement* GetElement() const { return element_.Get(); }

  platform::HRESULT Show();
  platform::HRESULT Hide();
  bool IsVisible() const;

  // Stops a fade in progress, then sets the opacity; the held opacity follows on success.
  platform::HRESULT SetOpacity(int percent);
  platform::HRESULT SetColor(platform::DWORD color);
  // Also reads the resulting size back into the held width and height.
  platform::HRESULT SetRect(const HolderRect& rect);
  // From the position and size properties. E_INVALIDARG for a null out.
  platform::HRESULT GetRect(platform::RECT* rect) const;
  platform::HRESULT GetCanvasRect(platform::RECT* rect) const;
  int GetX() const { return PixelProperty(platform::kLatticeX); }
  int GetY() const { return PixelProperty(platform::kLatticeY); }
  int GetWidth() const { return PixelProperty(platform::kLatticeWidth); }
  int GetHeight() const { return PixelProperty(platform::kLatticeHeight); }
  int GetHeldWidth() const { return width_; }
  int GetHeldHeight() const { return height_; }
  // The opacity that fades start from or return to, 16.16.
  platform::LatticeValue GetHeldAlpha() const { return alpha_; }

  // Shows `content` (not kept by the holder) in place of the held image content, which is released.
  platform::HRESULT SetImage(platform::ILatticeContent* content);
  // A bitmap the content refuses leaves the element without content and answers S_OK.
  platform::HRESULT SetBitmap(platform::HBITMAP bitmap);
  // A file that does not load leaves the element without content and answers S_FALSE.
  platform::HRESULT SetImageFile(std::u16string_view path);
  // The content the element shows, reference added (null and S_FALSE without).
  platform::HRESULT GetImage(platform::RefPtr<platform::ILatticeContent>* content) const;

  // With `fit`, only the characters that fit the element's width in its font are kept (no ellipsis).
  platform::HRESULT SetText(std::u16string_view text, bool fit);
  platform::HRESULT GetText(std::span<char16_t> buffer) const;
  // The font is borrowed; the caller keeps it alive while the element shows the text.
  platform::HRESULT SetFont(platform::HFONT font);
  // Without `replace` the flags are added to the present format.
  platform::HRESULT SetTextFlags(platform::DWORD flags, bool replace);

  // Fades the opacity from `start_percent` to the held opacity, or from it to `end_percent`, showing the
  // element first; a fade in progress is stopped. The callback runs once when the fade ends.
  platform::HRESULT FadeIn(platform::DWORD duration_ms, int start_percent, platform::LatticeCompletionCallback callback,
                           void* context);
  platform::HRESULT FadeIn(platform::DWORD duration_ms) { return FadeIn(duration_ms, 0, nullptr, nullptr); }
  platform::HRESULT FadeOut(platform::DWORD duration_ms, int end_percent, platform::LatticeCompletionCallback callback,
                            void* context);
  platform::HRESULT FadeOut(platform::DWORD duration_ms) { return FadeOut(duration_ms, 0, nullptr, nullptr); }

  // One animation of `property` (values 16.16) over `duration_ms`, started now. The holder form answers
  // E_OUTOFMEMORY for a null holder.
  static platform::HRESULT AnimateProperty(platform::ILatticeElement* element, platform::LatticePropertyCode property,
                                           platform::LatticeValue from, platform::LatticeValue to,
                                           platform::DWORD duration_ms, platform::DWORD mode,
                                           platform::LatticeCompletionCallback callback, void* context);
  static platform::HRESULT AnimateProperty(const CElementHolder* holder, platform::LatticePropertyCode property,
                                           platform::LatticeValue from, platform::LatticeValue to,
                                           platform::DWORD duration_ms, platform::DWORD mode,
                                           platform::LatticeCompletionCallback callback, void* context);
  static platform::HRESULT AnimateProperty(const CElementHolder* holder, platform::LatticePropertyCode property,
                                           platform::LatticeValue from, platform::LatticeValue to,
                                           platform::DWORD duration_ms) {
    return AnimateProperty(holder, property, from, to, duration_ms, kHolderAnimationMode, nullptr, nullptr);
  }

  // Animates position and size from one rectangle to the other; the group's callback runs once, after
  // the last of the four ends, with that completion's arguments and `context`.
  // HRESULT_FROM_WIN32(ERROR_BUSY) while the group's previous animation runs. When one of the four cannot
  // start, the first failure is returned; the group then drops its callback and waits only for those
  // that did start, so it never reports a rectangle that was not reached and is free again afterwards.
  static platform::HRESULT AnimateRect(RectAnimationGroup* group, const CElementHolder* holder,
                                       const platform::RECT& from, const platform::RECT& to,
                                       platform::DWORD duration_ms, platform::LatticeCompletionCallback callback,
                                       void* context);

 private:
  platform::HRESULT EnsureImageContent();
  // New text content, set as the element's content, with the default font and format where asked.
  platform::HRESULT EnsureTextContent(bool default_font, bool default_format);
  platform::HRESULT SetFittedText(std::u16string_view text);
  platform::HRESULT Fade(platform::DWORD duration_ms, platform::LatticeValue from, platform::LatticeValue to,
                         platform::LatticeCompletionCallback callback, void* context);
  platform::HRESULT ModifyFlags(platform::DWORD set, platform::DWORD clear);
  int PixelProperty(platform::LatticePropertyCode property) const;

  platform::RefPtr<platform::ILatticeElement> element_;
  platform::RefPtr<platform::ILatticeImageContent> image_;
  platform::RefPtr<platform::ILatticeTextContent> text_;
  platform::RefPtr<platform::ILatticeAnimation> alpha_animation_;
  int height_ = 0;
  int width_ = 0;
  platform::LatticeValue alpha_ = kHolderInitialAlpha;
  platform::CriticalSection fade_lock_;
};

// A percentage as a 16.16 value: the percentage is read as a signed 16-bit number; 100 gives 0x10000.
constexpr platform::LatticeValue PercentToFixed(int percent) {
  constexpr int kPercentScale = 100;
  return (static_cast<std::int16_t>(percent) * platform::kLatticeOne) / kPercentScale;
}

// Advances the clock of the holder's element tree. E_OUTOFMEMORY without an element or outside a tree.
platform::HRESULT StartHolderAnimation(const CElementHolder* holder);

}  // namespace home
