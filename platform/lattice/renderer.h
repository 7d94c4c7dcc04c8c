#pragma once

// Turns a window's tree into pixels. Each frame walks the tree once, in drawing order, computing where
// every element draws and with what alpha; whatever differs from the last frame is damage. Each damaged
// rectangle is then drawn from the frontmost opaque element that covers it (or from the window's black
// background), front elements last. Steady frames allocate nothing: the list keeps its capacity.

#include <vector>

#include <pixman.h>

#include "platform/lattice/content_base.h"
#include "platform/lattice/damage_list.h"

namespace platform::lattice {

class Element;

struct DisplayItem {
  Element* element = nullptr;
  ContentBase* content = nullptr;  // null: the element fills its rectangle with its colour
  DrawPlace place;
};

class Renderer {
 public:
  // Rebuilds the display list from `root` and adds to `damage` what changed since the last frame.
  void Collect(Element& root, DamageList& damage);
  // Draws the damaged rectangles of the display list into `target`.
  void Draw(pixman_image_t* target, const DamageList& damage);

 private:
  struct Context {
    LONG origin_x = 0;
    LONG origin_y = 0;
    RECT clip;
    double visibility = 1.0;
    double scale_x = 1.0;
    double scale_y = 1.0;
    bool shown = true;
  };
  void Visit(Element& element, const Context& context, DamageList& damage);
  bool Covers(const DisplayItem& item, const RECT& area) const;
  void DrawItem(const DisplayItem& item, pixman_image_t* target, const RECT& area);

  std::vector<DisplayItem> items_;
};

}  // namespace platform::lattice
