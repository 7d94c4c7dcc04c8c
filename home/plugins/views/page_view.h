#pragma once

// CPageView: the page view of the Slate and Quartz styles. It shows one page inside a subtree of the
// frame's form that its plug-in view hands over as the root: it binds the subtree's numbered "Text N" and
// "Image N" elements to the page's properties, fills them, keeps the page counter, the icon and the
// frame's page indicators up to date, slides the page in and out, and writes its visible state for test
// tools. Every page view of these styles derives from it.
//
// Ownership: the page view holds the root, the bound elements, the indicator elements, the page, the frame
// and the host with a reference each; the view settings are borrowed from the plug-in, which outlives its
// views. UI thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/element/control.h"
#include "framework/core/host/image.h"
#include "framework/core/host/text.h"
#include "home/plugins/image_ref.h"
#include "home/plugins/page.h"
#include "home/plugins/views/page_transition.h"
#include "include/home/home_frame.h"
#include "include/home/page_view.h"
#include "include/home/ref_counted_object.h"

namespace home {

// Numbered elements run from 1 to this.
constexpr int kNumberedElements = 32;
// Element names, with the terminator.
constexpr std::size_t kElementNameChars = 260;

// Property id to the element that shows it; the first element bound to an id keeps it.
using TagElementMap = std::vector<std::pair<PropertyId, platform::RefPtr<framework::CControl>>>;

class CPageView : public RefCountedObject<IPageView> {
 public:
  static platform::RefPtr<CPageView> Create();

  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                               const PluginViewSettings* settings) override;
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  platform::HRESULT FindFrameElements() override;
  CPage* GetPage() const override { return page_.Get(); }
  platform::HRESULT Show(PageTransition transition) override;
  platform::HRESULT Hide() override;
  platform::HRESULT AnimateTransition(PageTransition transition) override;
  int GetWidth() const override;
  platform::HRESULT GetOffset(int* offset) const override;
  platform::HRESULT SetOffset(int offset) override;
  platform::HRESULT MoveBy(int delta) override;
  bool IsAnimating() const override { return animating_; }
  void StopAnimations() override { static_cast<void>(StopPageAnimations(false)); }
  platform::HRESULT Reset() override;
  platform::HRESULT ForwardToRoot(std::uint32_t first, std::uint32_t second) override;
  platform::HRESULT Deactivate() override { return platform::S_OK; }
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT Detach() override;
  platform::HRESULT SetRoot(framework::CControl* root) override;
  platform::HRESULT UpdateIndicator(IndicatorSide side, int target) override;
  platform::HRESULT PulseIndicator(int page) override;
  IndicatorState GetIndicatorState(IndicatorSide side) const override;
  int GetPageIndex() const override { return page_index_; }
  platform::HRESULT ShowIndicators() override;

  // The page counter's text for page `index` of `count`: "" for no pages, else the general resource
  // module's counter string with the inserts index + 1 and count.
  virtual platform::HRESULT FormatPageCounter(std::span<char16_t> buffer, int index, int count);

 protected:
  CPageView() = default;
  ~CPageView() override;

  // The elements that travel with the text panel in the styles other than Quartz: "Image 1".
  virtual platform::HRESULT CreateElementArray();
  // What CreateElementArray fills, and how many of its first elements move in slides now (a derived view
  // may hold an element that travels only at times); each one, until a view says fewer.
  std::vector<platform::RefPtr<framework::CControl>>& ElementArray() { return element_array_; }
  void SetMovedElementCount(std::size_t count) { moved_elements_ = count; }
  virtual platform::HRESULT UpdatePageCounter();
  virtual platform::HRESULT UpdateIcon();
  // Binds the numbered elements for `kind`, leaving out those named ";<name>;" in `exclusions`. S_FALSE
  // when a map exists for the same exclusions.
  virtual platform::HRESULT BindNumberedElements(std::u16string_view exclusions, ViewKind kind);

  // Binds and fills every element, then counter, icon and (expanded) the soft key.
  platform::HRESULT Refresh(std::u16string_view exclusions, ViewKind kind);
  // What SetData keeps before it refreshes, for page views that fill some elements themselves.
  void HoldPage(CPage* page, int current_index, int page_count);
  platform::HRESULT ApplyImageRef(const ImageRef& image, framework::CImage* element);
  platform::HRESULT ApplyNamedImageRef(const ImageRef& image, std::u16string_view name);
  platform::HRESULT StopPageAnimations(bool with_indicators);
  void ClearTagMap() { tag_map_.reset(); }
  // An empty map in place of any bound one, for page views that bind their elements themselves.
  void CreateEmptyTagMap() { tag_map_ = std::make_unique<TagElementMap>(); }
  // The custom layouts' binding: every CText and CImage of the subtree, depth first, gets the next custom
  // text or image id (at most kCustomProperties of each); `paths` receives each element's dotted path.
  platform::HRESULT BindGeneric(std::vector<std::pair<PropertyId, std::u16string>>* paths);

  framework::CControl* Root() const { return root_.Get(); }
  // Null when absent or of another class.
  framework::CText* FindText(std::u16string_view name) const;
  framework::CImage* FindImage(std::u16string_view name) const;
  IHomeFrame* Frame() const { return frame_.Get(); }
  ITimerService* Host() const { return host_.Get(); }
  TagElementMap* TagMap() const { return tag_map_.get(); }
  int PageCount() const { return page_count_; }
  bool IsShown() const { return shown_; }

 private:
  struct BindCounters {
    int texts = 0;
    int images = 0;
  };

  platform::HRESULT BindName(std::u16string_view prefix, int number, ElementKind element, bool in_text_panel,
                             std::u16string_view exclusions, ViewKind kind);
  platform::HRESULT FillElement(PropertyId id, framework::CControl* element);
  platform::HRESULT ApplyImageWithFallback(const ImageRef& image, framework::CImage* element);
  platform::HRESULT BindElementTree(std::u16string_view prefix, framework::CControl* element, BindCounters* counters,
                                    std::vector<std::pair<PropertyId, std::u16string>>* paths);
  void HideIndicatorSide(IndicatorSide side);
  platform::HRESULT SetIndicatorState(IndicatorSide side, IndicatorState state);
  platform::HRESULT BlinkIndicator(IndicatorSide side);
  platform::HRESULT SavePageElements(platform::HKEY key);
  platform::HRESULT SaveTitleAndCounter(platform::HKEY key);
  platform::HRESULT RunTransition(PageTransition transition, framework::CControl* moved, int distance, bool quartz);
  platform::HRESULT MoveElementArray(int amount, bool drag_mode, float from_visibility, float to_visibility,
                                     float duration);
  platform::HRESULT OnSlideComplete();
  bool ShowsIndicators() const { return settings_ && settings_->show_page_indicators != 0; }

  platform::RefPtr<ITimerService> host_;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<CPage> page_;
  std::unique_ptr<TagElementMap> tag_map_;
  int page_index_ = 0;
  int page_count_ = 0;
  int drag_offset_ = 0;
  platform::RefPtr<framework::CControl> root_;
  std::vector<platform::RefPtr<framework::CControl>> element_array_;
  std::size_t moved_elements_ = 0;
  bool animating_ = false;
  bool shown_ = false;
  bool faded_ = false;
  std::array<IndicatorState, 2> indicator_state_{IndicatorState::kNone, IndicatorState::kNone};
  // Per side, by IndicatorState: none (always empty), "NPI", "MPI".
  std::array<std::array<platform::RefPtr<framework::CImage>, 3>, 2> indicators_{};
  const PluginViewSettings* settings_ = nullptr;
  std::u16string exclusions_;
};

}  // namespace home
