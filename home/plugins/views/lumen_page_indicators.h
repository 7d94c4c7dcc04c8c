#pragma once

// CPageIndicatorPair: the two arrows at the sides of the pictorial style's text panel, telling that there
// are more pages, or new ones, before and after the page shown. The arrow images are loaded once for the
// whole process: the first pair to attach loads them, the last to detach lets them go.
//
// Ownership: reference counted; the plug-in view holds it and its page views borrow it. Each side holds
// its element, which is taken out of the tree while the side shows nothing. UI thread only.

#include <array>

#include "home/host/lumen/lumen_sections.h"
#include "home/host/navbar/element_holder.h"
#include "home/plugins/plugin_model_interface.h"
#include "include/home/page_view.h"
#include "include/home/ref_counted_object.h"
#include "platform/lattice/lattice.h"
#include "platform/registry/registry.h"

namespace home {

// What a side shows. kAtEnd and kNoPages have no image; kUnset is a side not updated since it attached.
enum class PageIndicatorState : int {
  kAtEnd = 0,
  kMorePages = 1,
  kNewPages = 2,
  kNoPages = 3,
  kUnset = 5,
};

using IndicatorImages = std::array<platform::RefPtr<platform::ILatticeImageContent>, kIndicatorStateCount>;

class CPageIndicatorPair final : public RefCountedObject<platform::IUnknown> {
 public:
  static platform::RefPtr<CPageIndicatorPair> Create();

  // Hangs both sides, hidden and out of the tree, under `parent`, placed as `entry` says; the first pair
  // loads the shared images from the entry's files. Nothing when attached.
  platform::HRESULT Attach(const CElementHolder* parent, const LumenScreenEntry& entry);
  // Releases both sides and, for the last pair, the shared images.
  void Detach();
  bool IsAttached() const { return attached_; }

  // Both sides from the model's counts. S_OK and nothing while detached.
  platform::HRESULT Update(IPluginModel& model);
  // `show`: each side with an image back in the tree at full opacity; else both out of it.
  platform::HRESULT Show(bool show);
  // Fades out the sides that are in the tree.
  platform::HRESULT FadeOut(platform::DWORD duration_ms);
  // "NPILeft" and "NPIRight": the index of the shared image a side shows, kNoPages when it is not
  // visible (also while detached), kUnset when it shows none of them.
  platform::HRESULT SaveToRegistry(platform::HKEY key) const;

  PageIndicatorState GetState(IndicatorSide side) const { return Side(side).state; }

 private:
  struct PageIndicator {
    const IndicatorImages* images = nullptr;
    CElementHolder holder;
    platform::ILatticeElement* parent = nullptr;
    PageIndicatorState state = PageIndicatorState::kUnset;

    platform::ILatticeContent* ImageOf(PageIndicatorState of) const;
    bool InTree() const;
    platform::HRESULT SetState(PageIndicatorState to);
    platform::HRESULT Show(bool show);
    platform::DWORD SavedValue() const;
  };

  CPageIndicatorPair() = default;
  ~CPageIndicatorPair() override { Detach(); }

  const PageIndicator& Side(IndicatorSide side) const { return side == IndicatorSide::kLeft ? left_ : right_; }

  PageIndicator left_;
  PageIndicator right_;
  bool attached_ = false;
};

}  // namespace home
