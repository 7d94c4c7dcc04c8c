/*
 * Tells the elements that show a content when it changes: the version moves on, and each viewer
 * loses its scaled copy and asks for a frame.
 */
#include "platform/lattice/content_base.h"

#include <algorithm>

#include "platform/lattice/element.h"

namespace platform::lattice {

void ContentBase::AddViewer(Element* element) {
  viewers_.push_back(element);
}

void ContentBase::RemoveViewer(Element* element) {
  std::erase(viewers_, element);
}

void ContentBase::Changed() {
  ++version_;
  for (Element* viewer : viewers_) {
    // Dropped so that the next frame cannot show a copy scaled from the old content.
    viewer->Scaled().Drop();
    viewer->Changed();
  }
}

ContentBase* ContentOf(ILatticeContent* content) {
  return dynamic_cast<ContentBase*>(content);
}

}  // namespace platform::lattice
