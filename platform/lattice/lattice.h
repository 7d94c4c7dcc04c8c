#pragma once

// The element library: retained trees of elements that windows draw, with animated properties, image and
// text content, frame callbacks and render statistics. Everything runs on the thread that pumps the
// library's windows; the calls are not thread-safe. Objects are reference counted; creating calls hand out
// one reference. Failures are HRESULTs; a null out pointer gives E_POINTER, a null required argument
// E_INVALIDARG.
//
// Tree. A new element is shown (kLatticeShown) with visibility and opacity 1. SetParent puts the element
// at index 0 of its new parent, and index 0 is in front: elements attached later lie on top, so a
// layout's children end up in reverse document order. Attaching keeps the rectangle's numbers and
// refuses cycles (E_INVALIDARG). A parent holds its children; the parent link and the owner are weak.
// PassThroughD, with any value, moves the element to index 0 of its parent; the other pass-throughs do
// nothing.
//
// Drawing. Opacity is not inherited; visibility is. An element is drawn with alpha = its own opacity x
// the product of the visibilities of itself and its ancestors, each clamped to 0..1. kLatticeShown clear
// hides the subtree; kLatticeFastScaling scales pictures by nearest neighbour; kLatticeCropContent draws
// the picture 1:1 and cuts it at the rectangle, else it is stretched to it; kLatticeNoClip leaves the
// children unclipped by this element. Every element's own drawing is cut at its rectangle. Colours are
// 0xRRGGBB. An element without content fills its rectangle once a colour was set; with text content the
// colour is the text's. Frames redraw only the damaged parts of the window, from the frontmost opaque
// element that covers each part.
//
// Geometry. Rectangles are relative to the parent; the root follows the window's client area. Position
// and size values are signed pixels x 65536 and are one state with the rectangle; getters give the
// current animated value. While size animations are attached to an element, its children are drawn
// scaled by its current size divided by the end size of the last of them to start; not with
// kLatticeCropContent, nor on an axis whose end size is 0.
//
// Animation. An element outside a window's tree has no clock; the clock always gives the present time
// (the platform clock, milliseconds). A curve is a cubic Bezier over time, linear without points, and
// lands exactly on the end value. Attaching cancels nothing: several animations may wait on one
// property, a delayed one changes nothing before its start, and one that starts silences for good those
// that started before it (equal starts in attach order). Setting a property (SetRect: the values it
// changes) silences those of its animations that have already written a frame: they write no more, even
// at a stop, but still complete. Hidden and detached elements go on animating. The completion callback
// runs exactly once per attach: at the end, at a stop, or when the element dies (the end reason says
// which), never inside the attach call, and after the frame's values are written; it may start, stop,
// re-parent, release or render. A stop takes the animations in start order and applies its mode before
// it returns (see LatticeStopMode).
//
// Frames. A window draws a frame when something changed, an animation or frame callback runs, or
// ScheduleRedraw asked for one; never in a busy loop and never while nothing changes. Frame callbacks run
// once a frame, for hidden elements too, keep frames coming while they set *animating, and may remove
// themselves.
//
// Content. One content may be shown by many elements. An image object's 32-bit bitmap is premultiplied; a
// bitmap given to SetBitmap or LatticeScaleBitmap has straight alpha, as has an icon. Bitmaps, icons and
// module images are copied at once; a failed load leaves the content empty, of size 0. An image object is
// drawn from its live bitmap: drawing into that bitmap through a device context damages the elements
// showing it and drops their scaled copies. Image content holds exactly one reference on the image object.
// Text is laid out in the element's size unless a layout size was set; its rectangle is valid straight
// after the text is set; text stages are drawn in order under the text; any script is shaped,
// right-to-left too.
//
// Windows. For a window of this library the library paints, then calls the window procedure with
// WM_PAINT, once a frame and never during creation; LatticeUpdateWindow draws at once and still leaves a
// pending WM_PAINT to come. The procedure sees every other message first and passes what it does not
// handle to LatticeDefWindowProc, which closes unhandled gesture records and passes no tap to the parent.
// Render statistics: GetRate is frames per second x 100, GetFrameTime milliseconds per frame x 100.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/base/unknown.h"
#include "platform/modules/resource_type.h"
#include "platform/windowing/window_types.h"

namespace platform {

// A property value: signed 16.16 fixed point (0x10000 is 1.0, or one pixel).
using LatticeValue = std::int32_t;
constexpr LatticeValue kLatticeOne = 0x10000;

// Property codes: four characters, the first in the highest byte.
using LatticePropertyCode = std::uint32_t;
constexpr LatticePropertyCode LatticeFourCc(char a, char b, char c, char d) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d));
}
constexpr LatticePropertyCode kLatticeVisibility = LatticeFourCc('v', 'I', 'S', 'i');
constexpr LatticePropertyCode kLatticeOpacity = LatticeFourCc('a', 'L', 'P', 'h');
constexpr LatticePropertyCode kLatticeX = LatticeFourCc('x', 'p', 'o', 's');
constexpr LatticePropertyCode kLatticeY = LatticeFourCc('y', 'p', 'o', 's');
constexpr LatticePropertyCode kLatticeWidth = LatticeFourCc('S', 'z', 'C', 'x');
constexpr LatticePropertyCode kLatticeHeight = LatticeFourCc('S', 'z', 'C', 'y');

// Element flags.
constexpr DWORD kLatticeShown = 0x1;
constexpr DWORD kLatticeFastScaling = 0x100;
constexpr DWORD kLatticeCropContent = 0x200;
constexpr DWORD kLatticeNoClip = 0x400;

// Text format flags; without kLatticeTextSingleLine the text wraps at words.
constexpr DWORD kLatticeTextCenter = 0x1;
constexpr DWORD kLatticeTextRight = 0x2;
constexpr DWORD kLatticeTextMiddle = 0x4;
constexpr DWORD kLatticeTextBottom = 0x8;
constexpr DWORD kLatticeTextSingleLine = 0x20;
constexpr DWORD kLatticeTextEllipsis = 0x1000;

enum class LatticeStopMode : DWORD {
  // Jump to the end value unless the property was set after the attach; not completed.
  kEndUnlessSet = 0,
  // Freeze at the current value; not completed.
  kFreeze = 1,
  // Jump to the end value; counts as completed.
  kComplete = 2,
};

enum class LatticeStopScope : DWORD {
  kProperty = 0,  // the animations of the named property
  kAll = 1,       // every animation of the element; the code is ignored
};

// Why a completion callback runs.
enum class LatticeAnimationEnd : DWORD {
  kFinished = 0,  // reached its end
  kStopped = 1,   // stopped in a mode that does not complete
  kStoppedComplete = 2,
  kElementDied = 3,
};

class ILatticeAnimation;
class ILatticeElement;

// Runs on the UI thread, exactly once per attach. `animation` is valid for the call.
using LatticeCompletionCallback = void (*)(ILatticeAnimation* animation, LatticeAnimationEnd end, void* context);
// Runs once a frame with the frame's time; set *changed when the picture changed and *animating to keep
// frames coming. `context` is what SetFrameCallback was given.
using LatticeFrameCallback = void (*)(ILatticeElement* element, void* context, DWORD frame_time, int* changed,
                                      int* animating);

class ILatticeClock : public IUnknown {
 public:
  static constexpr IID kIid{0x6a1c2f01, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x01}};
  // Brings the clock to the present; the clock always reads the present, so nothing is left to do.
  virtual HRESULT Advance() = 0;
  // The present, in platform milliseconds.
  virtual DWORD GetTime() = 0;

 protected:
  ~ILatticeClock() = default;
};

// A timing curve made by LatticeCreateCurve; it offers nothing beyond being handed to Schedule.
class ILatticeCurve : public IUnknown {
 public:
  static constexpr IID kIid{0x6a1c2f02, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x02}};

 protected:
  ~ILatticeCurve() = default;
};

// A description of one animation; each Attach binds a copy of it to an element's property, and the
// element keeps that binding running. The object may be scheduled and attached again.
class ILatticeAnimation : public IUnknown {
 public:
  static constexpr IID kIid{0x6a1c2f03, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x03}};
  // Starts at `time` + `delay` and runs for the curve's duration.
  virtual HRESULT Schedule(DWORD time, DWORD delay, ILatticeCurve* curve) = 0;
  virtual HRESULT SetCompletion(LatticeCompletionCallback callback, void* context) = 0;
  // S_OK when `end` counts as completed, else S_FALSE.
  virtual HRESULT IsCompleted(LatticeAnimationEnd end) = 0;
  virtual HRESULT SetValues(LatticeValue from, LatticeValue to) = 0;
  // E_UNEXPECTED before Schedule; E_INVALIDARG for an unknown property. The flag is the caller's and
  // changes nothing.
  virtual HRESULT Attach(ILatticeElement* element, LatticePropertyCode code, DWORD flag) = 0;
  // Stops this animation's bindings on the element, freezing their values (not completed).
  virtual HRESULT Stop(ILatticeElement* element) = 0;

 protected:
  ~ILatticeAnimation() = default;
};

// What an element shows. Image and text content derive from it.
class ILatticeContent : public IUnknown {
 public:
  static constexpr IID kIid{0x6a1c2f04, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x04}};

 protected:
  ~ILatticeContent() = default;
};

// A picture: a bitmap of 32-bit premultiplied pixels (or opaque 24-bit) that the object owns.
class ILatticeImage : public IUnknown {
 public:
  static constexpr IID kIid{0x6a1c2f05, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x05}};
  // The live bitmap (still owned by the object).
  virtual HRESULT GetBitmap(HBITMAP* bitmap) = 0;
  // Checks the bitmap once after creation; E_HANDLE when it died.
  virtual HRESULT Prepare() = 0;

 protected:
  ~ILatticeImage() = default;
};

class ILatticeImageContent : public ILatticeContent {
 public:
  static constexpr IID kIid{0x6a1c2f06, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x06}};
  // A picture file at a device path; `reserved` is 0.
  virtual HRESULT LoadFromFile(std::u16string_view path, DWORD reserved) = 0;
  // Resource `id` of a resource module: an encoded picture. `index` is 0.
  virtual HRESULT SetImageFromModule(HMODULE module, WORD id, WORD index, const ResourceType& type) = 0;
  // Shows the image object, drawn from its live bitmap; null empties the content.
  virtual HRESULT SetImage(ILatticeImage* image) = 0;
  // Copies a bitmap of straight alpha; the caller keeps it.
  virtual HRESULT SetBitmap(HBITMAP bitmap) = 0;
  // Copies the icon's picture (straight alpha); the caller keeps the icon. E_HANDLE for a dead icon,
  // which empties the content.
  virtual HRESULT SetIcon(HICON icon) = 0;
  virtual HRESULT GetImageSize(LONG* width, LONG* height) = 0;

 protected:
  ~ILatticeImageContent() = default;
};

// A pass drawn under the text: the text's shape offset, blurred and coloured.
struct LatticeTextStage {
  enum class Offset : DWORD {
    kNone = 0,
    kOutline = 1,  // eight copies around the text
    kDropBottomRight = 2,
    kDropBottom = 3,
  };
  Offset offset_type = Offset::kNone;
  LONG offset = 0;
  LONG blur = 0;
  DWORD color = 0;  // 0xRRGGBB
  DWORD alpha = 0;  // 0 to 255
};

class ILatticeTextContent : public ILatticeContent {
 public:
  static constexpr IID kIid{0x6a1c2f07, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x07}};
  // Copies the text (at most kMaxLayoutCharacters are laid out).
  virtual HRESULT SetText(std::u16string_view text) = 0;
  // Copies as much as fits, with a terminator; E_INVALIDARG for an empty buffer.
  virtual HRESULT GetText(std::span<char16_t> buffer) = 0;
  // The font handle is borrowed; the caller keeps it alive while the content uses it.
  virtual HRESULT SetFont(HFONT font) = 0;
  virtual HFONT GetFont() = 0;
  virtual HRESULT PassThroughA(DWORD first, DWORD second) = 0;
  virtual HRESULT SetFormat(DWORD flags) = 0;
  virtual DWORD GetFormat() = 0;
  virtual HRESULT SetLayoutSize(LONG width, LONG height) = 0;
  virtual HRESULT GetLayoutSize(LONG* width, LONG* height) = 0;
  // The laid-out text's box relative to the element's top left corner, in the layout box of the element
  // it was last drawn in or, before that, of the layout size (an empty box without either).
  virtual HRESULT GetTextRect(RECT* rect) = 0;
  virtual HRESULT AddTextStage(const LatticeTextStage& stage) = 0;
  virtual UINT GetTextStageCount() = 0;
  // E_INVALIDARG past the end.
  virtual HRESULT GetTextStage(UINT index, LatticeTextStage* stage) = 0;
  virtual HRESULT PassThroughB(DWORD first, DWORD second) = 0;

 protected:
  ~ILatticeTextContent() = default;
};

class ILatticeElement : public IUnknown {
 public:
  static constexpr IID kIid{0xFE213425, 0xD03F, 0x4405, {0xAA, 0x46, 0x35, 0xC4, 0x46, 0x6F, 0x55, 0x5B}};
  // The clock of the element's window tree; S_FALSE and null outside one.
  virtual HRESULT GetClock(ILatticeClock** clock) = 0;
  virtual HRESULT SetFlags(DWORD flags) = 0;
  virtual DWORD GetFlags() = 0;
  // Attaches at index 0 of `parent` (null detaches). E_INVALIDARG for a cycle or a window's root element.
  virtual HRESULT SetParent(ILatticeElement* parent) = 0;
  // S_FALSE and null without a parent.
  virtual HRESULT GetParent(ILatticeElement** parent) = 0;
  virtual UINT GetChildCount() = 0;
  // E_INVALIDARG past the end.
  virtual HRESULT GetChild(UINT index, ILatticeElement** child) = 0;
  virtual LatticeValue XToValue(LONG x) = 0;
  virtual LatticeValue YToValue(LONG y) = 0;
  virtual LatticeValue WidthToValue(LONG width) = 0;
  virtual LatticeValue HeightToValue(LONG height) = 0;
  virtual HRESULT StopAnimation(LatticePropertyCode code, LatticeStopScope scope, LatticeStopMode mode) = 0;
  virtual HRESULT PassThroughC(DWORD first, DWORD second) = 0;
  virtual HRESULT PassThroughD(DWORD value, DWORD word) = 0;
  // E_INVALIDARG for an unknown property.
  virtual HRESULT SetProperty(LatticePropertyCode code, LatticeValue value) = 0;
  virtual HRESULT GetProperty(LatticePropertyCode code, LatticeValue* value) = 0;
  // Left and top are the position; right - left and bottom - top the size.
  virtual HRESULT SetRect(const RECT& rect) = 0;
  virtual HRESULT GetRect(RECT* rect) = 0;
  // The rectangle in the window's client coordinates.
  virtual HRESULT GetCanvasRect(RECT* rect) = 0;
  virtual HRESULT SetColor(DWORD color) = 0;
  virtual HRESULT GetColor(DWORD* color) = 0;
  // Null removes the content.
  virtual HRESULT SetContent(ILatticeContent* content) = 0;
  // S_FALSE and null without content.
  virtual HRESULT GetContent(ILatticeContent** content) = 0;
  virtual HRESULT PassThroughB(DWORD first, DWORD second) = 0;
  // The owner is borrowed and answered unchanged.
  virtual HRESULT SetOwner(void* owner) = 0;
  virtual void* GetOwner() = 0;
  virtual HRESULT PassThroughA(DWORD first, DWORD second) = 0;
  // Null removes the callback. Allowed from inside the callback.
  virtual HRESULT SetFrameCallback(LatticeFrameCallback callback, void* context) = 0;

 protected:
  ~ILatticeElement() = default;
};

// The time of the frame being built, in the clock's milliseconds.
struct LatticeFrameClock {
  DWORD frame_time = 0;
};

class ILatticeWindow : public IUnknown {
 public:
  static constexpr IID kIid{0x6a1c2f08, 0x3b7e, 0x4c10, {0x8e, 0x21, 0x5d, 0x9a, 0x40, 0x11, 0x7c, 0x08}};
  // Lives as long as the window object.
  virtual const LatticeFrameClock* GetFrameClock() = 0;
  // Brings a frame even when nothing is damaged.
  virtual HRESULT ScheduleRedraw() = 0;
  // Surface flags for bitmaps made for this window; this library asks for none.
  virtual DWORD GetSurfaceFormat() = 0;

 protected:
  ~ILatticeWindow() = default;
};

// Answered by a window's root element.
class ILatticeRenderStats : public IUnknown {
 public:
  static constexpr IID kIid{0x8DF182AD, 0xB0A1, 0x4075, {0x95, 0x7B, 0x52, 0x12, 0x66, 0x4B, 0xFD, 0xC1}};
  // Frames per second x 100 since the last reset.
  virtual DWORD GetRate() = 0;
  // Milliseconds spent per frame x 100 since the last reset.
  virtual DWORD GetFrameTime() = 0;
  virtual void Reset() = 0;

 protected:
  ~ILatticeRenderStats() = default;
};

// Counted: each LatticeInitialize needs a LatticeUninitialize; the first keeps `instance` for the
// window classes, the last unregisters them.
HRESULT LatticeInitialize(HINSTANCE instance);
HRESULT LatticeUninitialize();

// A window of this library, registering `class_name` on first use. The reserved words and the
// pass-through values are the callers' and change nothing. Null with the last error set when the class
// or the window cannot be made. `parameter` reaches the procedure's WM_CREATE as lpCreateParams.
HWND LatticeCreateWindow(std::u16string_view class_name, DWORD reserved, DWORD style, HWND parent, const RECT& rect,
                         DWORD reserved_too, WNDPROC procedure, void* parameter, DWORD pass_through);
HWND LatticeCreateCanvasWindow(std::u16string_view class_name, DWORD pass_through_b, DWORD ex_style, DWORD style,
                               HWND parent, const RECT& rect, DWORD pass_through_g, WNDPROC procedure, void* parameter,
                               DWORD pass_through_h);
HWND LatticeCreateChildCanvasWindow(std::u16string_view class_name, DWORD pass_through_b, DWORD ex_style, DWORD style,
                                    HWND parent, const RECT& rect, WNDPROC procedure, void* parameter,
                                    DWORD pass_through_h, DWORD pass_through_g);
// E_HANDLE for a window that is not one of this library's.
HRESULT LatticeGetWindowObject(HWND window, ILatticeWindow** object);
LRESULT LatticeDefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Draws the window's pending changes now. E_HANDLE for a window that is not one of this library's.
HRESULT LatticeUpdateWindow(HWND window);

HRESULT LatticeCreateElement(ILatticeElement** element);
// `reserved` is 0.
HRESULT LatticeCreateAnimation(DWORD reserved, ILatticeAnimation** animation);
HRESULT LatticeCreateImageContent(ILatticeImageContent** content);
HRESULT LatticeCreateTextContent(ILatticeTextContent** content);

// A control point of a curve: time and progress in 16.16.
struct LatticePoint {
  LatticeValue x = 0;
  LatticeValue y = 0;
};
// A cubic Bezier from (0, 0) through the two points to (1, 1) over `duration` milliseconds; without
// points it is linear. `scale` is kLatticeOne. E_INVALIDARG when one point is given without the other.
HRESULT LatticeCreateCurve(DWORD reserved, const LatticePoint* first, LatticeValue scale, const LatticePoint* second,
                           DWORD duration, ILatticeCurve** curve);

// Wraps a bitmap of 32-bit premultiplied (or 24-bit) pixels; on success the object owns the bitmap.
HRESULT LatticeCreateImageFromBitmap(HBITMAP bitmap, ILatticeImage** image);

enum class LatticeBlurMode : DWORD {
  kGaussian = 0,
  kBox = 1,
};
// Blurs a 32- or 24-bit bitmap in place with `radius` pixels (0 leaves it).
HRESULT LatticeBlurBitmap(LatticeBlurMode mode, HBITMAP bitmap, LONG radius);
// A new 32-bit bitmap of straight alpha: `bitmap` stretched (bilinear) to width x height. Null with the
// last error set for a dead bitmap or a size out of range.
HBITMAP LatticeScaleBitmap(LONG width, LONG height, HBITMAP bitmap);

}  // namespace platform
