/*
 * Keeps the two arrows in step with the model's page counts and shares their images among all
 * attached pairs through a use count. Attach has to come first; until then Update and Show succeed
 * without effect. Update chooses a state and image per side but never puts an element into the
 * tree, which Show does for sides that have an image. Detach gives back the pair's share, and the
 * destructor calls it too.
 */
#include "home/plugins/views/lumen_page_indicators.h"

#include "home/plugins/views/lumen_geometry.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// The arrow images of all pairs, one set per side, and how many attached pairs use them.
struct SharedIndicatorImages {
  IndicatorImages left;
  IndicatorImages right;
  int users = 0;
};

SharedIndicatorImages& Shared() {
  static SharedIndicatorImages images;
  return images;
}

platform::HRESULT LoadImages(const LumenIndicator& indicator, IndicatorImages* images) {
  // The slot number is the numeric value of PageIndicatorState. A state without a path keeps a
  // null slot, which ImageOf reports as no image.
  for (std::size_t state = 0; state < images->size(); ++state) {
    const char16_t* path = indicator.images[state];
    if (!path || path[0] == 0) {
      continue;
    }
    platform::RefPtr<platform::ILatticeImageContent> image;
    RETURN_IF_FAILED(platform::LatticeCreateImageContent(image.Put()));
    // A missing arrow file leaves the state's image blank; the pages still work without it.
    static_cast<void>(image->LoadFromFile(path, 0));
    (*images)[state] = std::move(image);
  }
  return platform::S_OK;
}

void ReleaseImages(SharedIndicatorImages* shared) {
  shared->left = {};
  shared->right = {};
}

// New pages take precedence over merely more pages. With if_none as kAtEnd, 2 unseen of 5 pages
// gives kNewPages, 0 of 5 gives kMorePages, and 0 of 0 gives kAtEnd.
PageIndicatorState StateOf(int unseen, int pages, PageIndicatorState if_none) {
  if (unseen != 0) {
    return PageIndicatorState::kNewPages;
  }
  return pages != 0 ? PageIndicatorState::kMorePages : if_none;
}

}  // namespace

platform::RefPtr<CPageIndicatorPair> CPageIndicatorPair::Create() {
  return platform::RefPtr<CPageIndicatorPair>::Adopt(new CPageIndicatorPair());
}

platform::HRESULT CPageIndicatorPair::Attach(const CElementHolder* parent, const LumenScreenEntry& entry) {
  if (attached_) {
    return platform::S_OK;
  }
  SharedIndicatorImages& shared = Shared();
  // Only the first user's entry decides which files are read; later pairs take the images as they
  // are. A failed load empties both sets and leaves the count at zero, so the next Attach tries
  // again.
  if (shared.users == 0) {
    const platform::HRESULT loaded = [&] {
      RETURN_IF_FAILED(LoadImages(entry.left, &shared.left));
      return LoadImages(entry.right, &shared.right);
    }();
    if (platform::Failed(loaded)) {
      ReleaseImages(&shared);
      return loaded;
    }
  }
  // Counted and marked before the steps below that can fail, so that Detach also undoes a
  // half-finished attach and the count stays balanced.
  ++shared.users;
  attached_ = true;
  left_.images = &shared.left;
  right_.images = &shared.right;
  for (auto [side, place] : {std::pair{&left_, &entry.left}, std::pair{&right_, &entry.right}}) {
    side->state = PageIndicatorState::kUnset;
    side->parent = parent ? parent->GetElement() : nullptr;
    RETURN_IF_FAILED(side->holder.Attach(side->parent));
    RETURN_IF_FAILED(side->holder.Hide());
    RETURN_IF_FAILED(side->holder.SetRect(ToHolderRect(place->rect)));
    // Out of the tree until the side has something to show.
    RETURN_IF_FAILED(side->holder.GetElement()->SetParent(nullptr));
  }
  return platform::S_OK;
}

void CPageIndicatorPair::Detach() {
  if (!attached_) {
    return;
  }
  // Both sides drop their elements and image pointers before the shared images may be emptied
  // below. The state is left as it was; Attach sets it back to kUnset.
  for (PageIndicator* side : {&left_, &right_}) {
    side->holder.ReleaseParts();
    side->images = nullptr;
    side->parent = nullptr;
  }
  attached_ = false;
  SharedIndicatorImages& shared = Shared();
  if (--shared.users == 0) {
    ReleaseImages(&shared);
  }
}

platform::HRESULT CPageIndicatorPair::Update(IPluginModel& model) {
  if (!attached_) {
    return platform::S_OK;
  }
  if (model.GetCount(CountKind::kPages) == 0) {
    RETURN_IF_FAILED(left_.SetState(PageIndicatorState::kNoPages));
    return right_.SetState(PageIndicatorState::kNoPages);
  }
  // The index of the current page equals the number of pages before it: at index 3 there are three
  // to the left, at index 0 none, which gives kAtEnd unless something unseen is reported.
  RETURN_IF_FAILED(left_.SetState(StateOf(model.GetCount(CountKind::kUnseenBeforeCurrent),
                                          model.GetCount(CountKind::kCurrentIndex), PageIndicatorState::kAtEnd)));
  return right_.SetState(StateOf(model.GetCount(CountKind::kUnseenAfterCurrent),
                                 model.GetCount(CountKind::kPagesAfterCurrent), PageIndicatorState::kAtEnd));
}

platform::HRESULT CPageIndicatorPair::Show(bool show) {
  if (!attached_) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(left_.Show(show));
  return right_.Show(show);
}

platform::HRESULT CPageIndicatorPair::FadeOut(platform::DWORD duration_ms) {
  for (PageIndicator* side : {&left_, &right_}) {
    if (side->InTree()) {
      RETURN_IF_FAILED(side->holder.FadeOut(duration_ms));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CPageIndicatorPair::SaveToRegistry(platform::HKEY key) const {
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", u"NPILeft", left_.SavedValue()));
  return platform::RegistrySetDWORD(key, u"", u"NPIRight", right_.SavedValue());
}

platform::ILatticeContent* CPageIndicatorPair::PageIndicator::ImageOf(PageIndicatorState of) const {
  const auto index = static_cast<std::size_t>(of);
  // A detached side has no images, and a state numbered past the end of the array has no slot;
  // both yield null.
  return images && index < images->size() ? (*images)[index].Get() : nullptr;
}

bool CPageIndicatorPair::PageIndicator::InTree() const {
  platform::ILatticeElement* element = holder.GetElement();
  platform::RefPtr<platform::ILatticeElement> up;
  return element && platform::Succeeded(element->GetParent(up.Put())) && up;
}

// A side that loses its image leaves the tree at once, but one that gains an image stays out until
// Show(true) hangs it up again.
platform::HRESULT CPageIndicatorPair::PageIndicator::SetState(PageIndicatorState to) {
  if (to == state) {
    return platform::S_OK;
  }
  state = to;
  platform::ILatticeContent* image = ImageOf(to);
  if (!image && holder.GetElement()) {
    RETURN_IF_FAILED(holder.GetElement()->SetParent(nullptr));
  }
  return holder.SetImage(image);
}

platform::HRESULT CPageIndicatorPair::PageIndicator::Show(bool show) {
  if (!show || !ImageOf(state)) {
    return holder.GetElement() ? holder.GetElement()->SetParent(nullptr) : platform::S_OK;
  }
  // Hangs the element back under the parent remembered by Attach. The opacity is set again because
  // an earlier FadeOut may have lowered it.
  RETURN_IF_FAILED(holder.AttachObject(parent));
  RETURN_IF_FAILED(holder.SetOpacity(kLumenFullOpacity));
  return holder.Show();
}

// Reports what the element really displays, not the stored state, by finding its image among the
// shared ones: the image in slot 1 saves 1.
platform::DWORD CPageIndicatorPair::PageIndicator::SavedValue() const {
  if (!InTree() || !holder.IsVisible()) {
    return static_cast<platform::DWORD>(PageIndicatorState::kNoPages);
  }
  platform::RefPtr<platform::ILatticeContent> shown;
  static_cast<void>(holder.GetImage(&shown));
  for (std::size_t index = 0; images && index < images->size(); ++index) {
    // The check on shown keeps an element without an image from matching an empty slot.
    if (shown && (*images)[index].Get() == shown.Get()) {
      return static_cast<platform::DWORD>(index);
    }
  }
  return static_cast<platform::DWORD>(PageIndicatorState::kUnset);
}

}  // namespace home
