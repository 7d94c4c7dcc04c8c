#pragma once

// What the element and the renderer need of a content, behind the public content interfaces: which
// elements show it (so that a change damages them), a version that moves with every visible change,
// and its drawing.

#include <cstdint>
#include <vector>

#include <pixman.h>

#include "platform/base/geometry.h"
#include "platform/lattice/lattice.h"

namespace platform::lattice {

class Element;

// The drawn alpha of an element that is not faded at all.
constexpr BYTE kOpaqueAlpha = 255;

// Where and how one element draws its content in this frame, in window pixels.
struct DrawPlace {
  RECT rect;                  // the element's rectangle
  RECT clip;                  // the part to draw, inside the rectangle
  BYTE alpha = kOpaqueAlpha;  // drawn alpha
  DWORD color = 0;            // the element's colour, 0xRRGGBB
  DWORD flags = 0;            // the element's flags
  bool transformed = false;   // its size is animating: draw without caching a scaled copy
  // How much a zooming ancestor scales the element; `rect` is already scaled.
  double scale_x = 1.0;
  double scale_y = 1.0;
};

class ContentBase {
 public:
  virtual ~ContentBase() = default;

  void AddViewer(Element* element);
  void RemoveViewer(Element* element);
  const std::vector<Element*>& Viewers() const { return viewers_; }

  // Moves with every change the picture shows.
  virtual std::uint64_t Version() const = 0;
  // True when the content covers all of `place.rect` with opaque pixels at alpha 255.
  virtual bool IsOpaque(const DrawPlace& place) const = 0;
  // Draws into `target` inside `place.clip`. `element` keeps what the content caches for it.
  virtual void Draw(Element& element, pixman_image_t* target, const DrawPlace& place) = 0;

 protected:
  // Something visible changed: the viewers' windows get a frame.
  void Changed();
  std::uint64_t version_ = 1;

 private:
  std::vector<Element*> viewers_;
};

ContentBase* ContentOf(ILatticeContent* content);

}  // namespace platform::lattice
