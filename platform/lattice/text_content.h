#pragma once

// Text content: a text, a font, format flags, an optional layout size and text stages. The text is laid
// out once per change into an alpha mask (the platform's text engine, which shapes any script) and the
// mask is composited each frame. While a zooming ancestor scales the element, the mask is drawn scaled
// from a copy kept for that scale.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/com_object.h"
#include "platform/graphics/text_engine.h"
#include "platform/lattice/content_base.h"
#include "platform/lattice/lattice.h"
#include "platform/lattice/scaled_picture.h"

namespace platform::lattice {

class TextContent final : public ComObject<ILatticeTextContent>, public ContentBase {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override;
  HRESULT SetText(std::u16string_view text) override;
  HRESULT GetText(std::span<char16_t> buffer) override;
  HRESULT SetFont(HFONT font) override;
  HFONT GetFont() override { return font_; }
  HRESULT PassThroughA(DWORD first, DWORD second) override;
  HRESULT SetFormat(DWORD flags) override;
  DWORD GetFormat() override { return format_; }
  HRESULT SetLayoutSize(LONG width, LONG height) override;
  HRESULT GetLayoutSize(LONG* width, LONG* height) override;
  HRESULT GetTextRect(RECT* rect) override;
  HRESULT AddTextStage(const LatticeTextStage& stage) override;
  UINT GetTextStageCount() override { return static_cast<UINT>(stages_.size()); }
  HRESULT GetTextStage(UINT index, LatticeTextStage* stage) override;
  HRESULT PassThroughB(DWORD first, DWORD second) override;

  std::uint64_t Version() const override { return version_; }
  bool IsOpaque(const DrawPlace& /*place*/) const override { return false; }
  void Draw(Element& element, pixman_image_t* target, const DrawPlace& place) override;

 private:
  struct BlurredMask {
    LONG radius = 0;
    std::vector<std::uint32_t> pixels;
    PixmanImage mask;
    ScaledPicture scaled;  // while a zoom scales the text
  };
  // The layout for a box, made when the text, font, format or box changed.
  const TextMask* LayoutIn(LONG width, LONG height);
  TextBox BoxFor(const Element* element) const;
  // Where the mask's origin lies relative to the element's top left corner.
  void Offsets(const TextMask& mask, LONG width, LONG height, LONG* x, LONG* y) const;
  BlurredMask* Blurred(LONG radius);
  void TextChanged();
  void DrawMask(pixman_image_t* target, pixman_image_t* mask, const RECT& ink, const RECT& clip, DWORD color,
                BYTE alpha);
  // Draws `mask` with its top left corner at (left, top) of the element's unscaled box, scaled as the
  // place says through `scaled`.
  void DrawPlaced(pixman_image_t* target, pixman_image_t* mask, ScaledPicture& scaled, LONG left, LONG top,
                  const DrawPlace& place, DWORD color, BYTE alpha);

  std::u16string text_;
  HFONT font_;
  DWORD format_ = 0;
  bool has_layout_size_ = false;
  LONG layout_width_ = 0;
  LONG layout_height_ = 0;
  std::vector<LatticeTextStage> stages_;
  std::shared_ptr<const TextMask> mask_;
  LONG mask_width_ = -1;
  LONG mask_height_ = -1;
  std::vector<BlurredMask> blurred_;
  ScaledPicture scaled_mask_;  // the text's mask while a zoom scales it
};

}  // namespace platform::lattice
