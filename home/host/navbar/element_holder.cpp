/*
 * Wraps one element of the Lattice library: its place in the tree, flags, rectangle and its
 * picture or text. Attach creates the element and has to come first; without it most calls return
 * E_OUTOFMEMORY. Image and text contents are created on first use and kept for later calls, and
 * setting one makes it the element's content. Pixel positions are read back from the element's
 * fixed-point properties, while the size is also stored in the holder after SetRect. ReleaseParts
 * undoes it all, after which Attach can build a new element.
 */
#include "home/host/navbar/element_holder.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/resources/gdi_handles.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text.h"

namespace home {
namespace {

// The format a new text content gets: one line.
constexpr platform::DWORD kDefaultTextFormat = platform::kLatticeTextSingleLine;

// Integer division drops the fraction towards zero: one and a half units give 1, minus one and a
// half give -1.
int ValueToPixels(platform::LatticeValue value) {
  return value / platform::kLatticeOne;
}

// Puts a context's previous font back for a scope.
class ScopedFontSelection {
 public:
  ScopedFontSelection(platform::HDC context, platform::HFONT font)
      : context_(context), previous_(platform::SelectObject(context, font)) {}
  ~ScopedFontSelection() {
    // A failed selection returns null, and then there is nothing to put back.
    if (previous_) {
      platform::SelectObject(context_, previous_);
    }
  }
  ScopedFontSelection(const ScopedFontSelection&) = delete;
  ScopedFontSelection& operator=(const ScopedFontSelection&) = delete;

 private:
  platform::HDC context_;
  platform::HFONT previous_;
};

}  // namespace

void CElementHolder::ReleaseParts() {
  alpha_animation_.Reset();
  if (element_) {
    // Taken out of the tree before the reference is dropped; otherwise the parent could still hold
    // and draw it.
    element_->SetParent(nullptr);
    element_.Reset();
  }
  image_.Reset();
  text_.Reset();
}

platform::HRESULT CElementHolder::Attach(platform::ILatticeElement* parent) {
  platform::RefPtr<platform::ILatticeElement> element;
  RETURN_IF_FAILED(platform::LatticeCreateElement(element.Put()));
  // Stored before it gets its parent, so the holder keeps the new element even if SetParent fails.
  element_ = std::move(element);
  return element_->SetParent(parent);
}

platform::HRESULT CElementHolder::Attach(const CElementHolder* parent) {
  return Attach(parent ? parent->GetElement() : nullptr);
}

// Moves the existing element under another parent, where Attach would create a new one.
platform::HRESULT CElementHolder::AttachObject(platform::ILatticeElement* parent) {
  return element_ ? element_->SetParent(parent) : platform::E_OUTOFMEMORY;
}

platform::HRESULT CElementHolder::ModifyFlags(platform::DWORD set, platform::DWORD clear) {
  if (!element_) {
    return platform::E_OUTOFMEMORY;
  }
  // Flags named in neither argument keep their state; a bit given in both ends up cleared.
  return element_->SetFlags((element_->GetFlags() | set) & ~clear);
}

platform::HRESULT CElementHolder::Show() {
  return ModifyFlags(platform::kLatticeShown, 0);
}

platform::HRESULT CElementHolder::Hide() {
  return ModifyFlags(0, platform::kLatticeShown);
}

bool CElementHolder::IsVisible() const {
  return element_ && (element_->GetFlags() & platform::kLatticeShown) != 0;
}

platform::HRESULT CElementHolder::SetColor(platform::DWORD color) {
  return element_ ? element_->SetColor(color) : platform::E_OUTOFMEMORY;
}

platform::HRESULT CElementHolder::SetRect(const HolderRect& rect) {
  if (!element_) {
    return platform::E_OUTOFMEMORY;
  }
  // Position and size become edges: x 10, y 20, width 100, height 40 give the rectangle 10, 20,
  // 110, 60. The stored size is then read back from the element instead of being copied from the
  // argument.
  RETURN_IF_FAILED(element_->SetRect(platform::RECT{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}));
  height_ = GetHeight();
  width_ = GetWidth();
  return platform::S_OK;
}

platform::HRESULT CElementHolder::GetRect(platform::RECT* rect) const {
  if (!rect) {
    return platform::E_INVALIDARG;
  }
  rect->left = GetX();
  rect->top = GetY();
  rect->right = rect->left + GetWidth();
  rect->bottom = rect->top + GetHeight();
  return platform::S_OK;
}

platform::HRESULT CElementHolder::GetCanvasRect(platform::RECT* rect) const {
  return element_ ? element_->GetRect(rect) : platform::E_OUTOFMEMORY;
}

int CElementHolder::PixelProperty(platform::LatticePropertyCode property) const {
  platform::LatticeValue value = 0;
  // A missing element or a failed read gives 0, which a caller cannot tell from a real 0.
  if (!element_ || platform::Failed(element_->GetProperty(property, &value))) {
    return 0;
  }
  return ValueToPixels(value);
}

platform::HRESULT CElementHolder::EnsureImageContent() {
  if (image_) {
    return platform::S_OK;
  }
  return platform::LatticeCreateImageContent(image_.Put());
}

platform::HRESULT CElementHolder::SetImage(platform::ILatticeContent* content) {
  // The holder's own image content is let go, so a later SetBitmap or SetImageFile makes a new one
  // and leaves the caller's content alone.
  image_.Reset();
  return element_ ? element_->SetContent(content) : platform::E_OUTOFMEMORY;
}

platform::HRESULT CElementHolder::SetBitmap(platform::HBITMAP bitmap) {
  RETURN_IF_FAILED(EnsureImageContent());
  if (!element_) {
    return platform::E_OUTOFMEMORY;
  }
  if (platform::Failed(image_->SetBitmap(bitmap))) {
    // A bitmap the content refuses leaves the element empty, and the call still reports success.
    element_->SetContent(nullptr);
    return platform::S_OK;
  }
  return element_->SetContent(image_.Get());
}

platform::HRESULT CElementHolder::SetImageFile(std::u16string_view path) {
  RETURN_IF_FAILED(EnsureImageContent());
  if (!element_) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(element_->SetContent(image_.Get()));
  if (platform::Failed(image_->LoadFromFile(path, 0))) {
    element_->SetContent(nullptr);
    // S_FALSE is a success code: RETURN_IF_FAILED lets it pass, so a caller that cares about a
    // missing picture must compare with S_OK.
    return platform::S_FALSE;
  }
  return platform::S_OK;
}

platform::HRESULT CElementHolder::GetImage(platform::RefPtr<platform::ILatticeContent>* content) const {
  if (!content) {
    return platform::E_INVALIDARG;
  }
  return element_ ? element_->GetContent(content->Put()) : platform::E_OUTOFMEMORY;
}

// The defaults apply only when the content is created. SetFont and SetTextFlags each turn off the
// default they are about to replace.
platform::HRESULT CElementHolder::EnsureTextContent(bool default_font, bool default_format) {
  if (text_) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::ILatticeTextContent> text;
  RETURN_IF_FAILED(platform::LatticeCreateTextContent(text.Put()));
  if (!element_) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(element_->SetContent(text.Get()));
  if (default_font) {
    RETURN_IF_FAILED(text->SetFont(platform::GetStockObject(platform::SYSTEM_FONT)));
  }
  if (default_format) {
    RETURN_IF_FAILED(text->SetFormat(kDefaultTextFormat));
  }
  // Kept only after every step succeeded, so a failed attempt is repeated in full by the next
  // call.
  text_ = std::move(text);
  return platform::S_OK;
}

platform::HRESULT CElementHolder::SetText(std::u16string_view text, bool fit) {
  RETURN_IF_FAILED(EnsureTextContent(true, true));
  return fit ? SetFittedText(text) : text_->SetText(text);
}

// Cuts the text to the characters that fit the element's width, without an ellipsis: if 7 of 12
// fit, the first 7 are set. It is measured once, so a later change of font or size does not refit
// it. If measuring fails, the whole text is set. SetText has ensured the text content beforehand.
platform::HRESULT CElementHolder::SetFittedText(std::u16string_view text) {
  std::size_t length = text.size();
  {
    const framework::ScopedWindowDc screen(platform::HWND{});
    platform::RECT rect;
    if (screen.Get() && platform::Succeeded(element_->GetRect(&rect))) {
      // Measuring needs the content's own font in the context. Declared after the context, this is
      // destroyed first, so the old font is back before the context is released.
      const ScopedFontSelection font(screen.Get(), text_->GetFont());
      int fit = 0;
      if (platform::GetTextExtentExPoint(screen.Get(), text, std::abs(rect.right - rect.left), &fit, {}, nullptr)) {
        // A negative count would turn into a huge size_t, hence the lower bound of 0.
        length = std::min(length, static_cast<std::size_t>(std::max(fit, 0)));
      }
    }
  }
  return text_->SetText(text.substr(0, length));
}

platform::HRESULT CElementHolder::GetText(std::span<char16_t> buffer) const {
  return text_ ? text_->GetText(buffer) : platform::E_OUTOFMEMORY;
}

platform::HRESULT CElementHolder::SetFont(platform::HFONT font) {
  RETURN_IF_FAILED(EnsureTextContent(false, true));
  return text_->SetFont(font);
}

platform::HRESULT CElementHolder::SetTextFlags(platform::DWORD flags, bool replace) {
  RETURN_IF_FAILED(EnsureTextContent(true, false));
  // Without replace, the flags are added to the present format and none is removed.
  return text_->SetFormat(replace ? flags : (flags | text_->GetFormat()));
}

// Starts no animation by itself: it advances the clock of the holder's element. A null holder, one
// without an element and a missing clock all give E_OUTOFMEMORY.
platform::HRESULT StartHolderAnimation(const CElementHolder* holder) {
  platform::ILatticeElement* element = holder ? holder->GetElement() : nullptr;
  if (!element) {
    return platform::E_OUTOFMEMORY;
  }
  platform::RefPtr<platform::ILatticeClock> clock;
  RETURN_IF_FAILED(element->GetClock(clock.Put()));
  if (!clock) {
    return platform::E_OUTOFMEMORY;
  }
  return clock->Advance();
}

}  // namespace home
