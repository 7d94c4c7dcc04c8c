#pragma once

// CLumenPageView: one page of a plug-in in the pictorial style, drawn from seven element holders placed by
// the tile geometry rather than by a layout file: the picture on a plate on the background layer, and
// the title with its page counter, two text lines, the glow behind line 1 and the small icon before line
// 2 on the text panel. Its transitions slide the picture in from either side while the other page's
// picture fades out; the texts can fade in, and can fade out after a hold time so that only the picture
// stays.
//
// Ownership: holds the page, the frame, the timer service and the image contents it made; borrows the
// plug-in's timer sink and view settings (the plug-in outlives its views) and its plug-in view's layers,
// geometry and page indicators. UI thread only.

#include <array>
#include <span>
#include <string_view>

#include "home/host/lumen/lumen_sections.h"
#include "home/host/navbar/element_holder.h"
#include "home/host/util/picture_fit.h"
#include "home/plugins/image_ref.h"
#include "home/plugins/page.h"
#include "home/plugins/views/lumen_page_indicators.h"
#include "home/plugins/views/page_transition.h"
#include "include/home/home_frame.h"
#include "include/home/page_view.h"
#include "include/home/ref_counted_object.h"

namespace home {

// Texts of the page and of its snapshot, in characters with the terminator.
constexpr std::size_t kLumenTextChars = 260;

class CLumenPageView : public RefCountedObject<IPageView> {
 public:
  static platform::RefPtr<CLumenPageView> Create();

  platform::HRESULT Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                               const PluginViewSettings* settings) override;
  // kBackground: the plate and the picture; kText: the texts, the glow and the icon. Other kinds nothing.
  platform::HRESULT AttachToLayer(CElementHolder* layer, PageLayer kind) override;
  void SetListener(CPageIndicatorPair* listener) override { listener_ = listener; }
  platform::HRESULT SetMetrics(const LumenPageMetrics* metrics) override;
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  CPage* GetPage() const override { return page_.Get(); }
  // kInFromRight fades the texts in; kInFromRightThenFade shows them and starts the hold timer.
  platform::HRESULT Show(PageTransition transition) override;
  platform::HRESULT Hide() override;
  // E_PAGE_BUSY while animating. kInFromLeft/Right (ThenFade): the picture slides in; kHide: it fades out.
  platform::HRESULT AnimateTransition(PageTransition transition) override;
  // The hold timer's end: the texts fade out. Other ids are not this view's.
  void OnTimer(TimerId id) override;
  bool IsAnimating() const override;
  // Clears picture and texts and stops the hold timer.
  platform::HRESULT Reset() override;
  platform::HRESULT Deactivate() override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT Detach() override;
  int GetPageIndex() const override { return page_index_; }

  // The counter after the title: "" for no pages (STRSAFE_E_INSUFFICIENT_BUFFER for an empty buffer),
  // else the general resource module's counter text with the inserts index + 1 and count.
  virtual platform::HRESULT FormatPageCounter(std::span<char16_t> buffer, int index, int count);
  // The page's title with the counter appended, the title shortened so that both fit the title width;
  // only the title when the view settings disable the counter. E_INVALIDARG for an empty buffer.
  platform::HRESULT GetFittedTitle(std::span<char16_t> buffer);
  // The fitted picture into the picture holder, or the holder hidden without a picture.
  platform::HRESULT UpdatePicture();

  bool IsShown() const { return shown_; }
  TimerId HoldTimer() const { return hold_timer_; }

 protected:
  CLumenPageView() = default;
  ~CLumenPageView() override;

  // The counter string `string_id` of the general resource module, formatted as FormatPageCounter says.
  static platform::HRESULT FormatCounter(std::span<char16_t> buffer, platform::UINT string_id, int index, int count);
  // A new picture content for `image` (none for ImageKind::kNone), fitted into the tile.
  platform::HRESULT SetPicture(const ImageRef& image);
  void ReleasePicture() { picture_.Reset(); }
  // The picture, the texts, the small icon and the soft key from the bound page.
  platform::HRESULT UpdateTexts();
  // The texts and the small icon, without touching the picture.
  platform::HRESULT SetTexts();
  void HoldPage(CPage* page, int current_index, int page_count);
  void ClearAnimationFlags();
  void StopHoldTimer();

  CElementHolder& PictureHolder() { return picture_holder_; }
  CElementHolder& TitleHolder() { return title_; }
  IHomeFrame* Frame() const { return frame_.Get(); }
  const LumenPageMetrics* Metrics() const { return metrics_; }

 private:
  struct Flags {
    bool sliding = false;
    bool fading_out_picture = false;
    bool fading_out_texts = false;
    bool fading_in_texts = false;
  };

  platform::HRESULT Layout();
  platform::HRESULT LayoutText(CElementHolder* holder, const LumenText& text);
  platform::HRESULT ShowTextsNow();
  platform::HRESULT FadeTextsIn();
  platform::HRESULT FadeTextsOut();
  platform::HRESULT StartHoldTimer();
  platform::HRESULT SlideIn(PageTransition transition);
  platform::HRESULT Leave();
  platform::HRESULT ShowLine2Icon();
  platform::HRESULT DeliverPendingRefresh();
  platform::HRESULT SaveTexts(platform::HKEY key) const;
  platform::HRESULT SaveSizes(platform::HKEY key) const;

  void OnSlideEnded();
  void OnPictureFadeEnded();
  void OnTextsFadedOut();
  void OnTextsFadedIn();
  static void OnSlide(platform::ILatticeAnimation* animation, platform::LatticeAnimationEnd end, void* context);
  static void OnPictureFade(platform::ILatticeAnimation* animation, platform::LatticeAnimationEnd end, void* context);
  static void OnTextFadeOut(platform::ILatticeAnimation* animation, platform::LatticeAnimationEnd end, void* context);
  static void OnTextFadeIn(platform::ILatticeAnimation* animation, platform::LatticeAnimationEnd end, void* context);

  platform::RefPtr<ITimerService> timer_service_;
  ITimerSink* sink_ = nullptr;
  platform::RefPtr<IHomeFrame> frame_;
  platform::RefPtr<CPage> page_;
  int page_index_ = 0;
  int page_count_ = 0;
  platform::RefPtr<platform::ILatticeImageContent> picture_;
  platform::RefPtr<platform::ILatticeImageContent> line2_icon_;
  platform::RefPtr<platform::ILatticeImageContent> glow_;
  const LumenPageMetrics* metrics_ = nullptr;
  CElementHolder plate_;
  CElementHolder picture_holder_;
  CElementHolder title_;
  CElementHolder line1_;
  CElementHolder line1_background_;
  CElementHolder line2_;
  CElementHolder line2_icon_holder_;
  CElementHolder* background_layer_ = nullptr;
  CElementHolder* text_layer_ = nullptr;
  Flags flags_;
  bool texts_faded_ = false;
  bool hold_after_slide_ = false;
  bool shown_ = false;
  TimerId hold_timer_ = 0;
  const PluginViewSettings* settings_ = nullptr;
  FittedRect picture_rect_;
  CPageIndicatorPair* listener_ = nullptr;
};

}  // namespace home
