#include "home/plugins/views/lumen_page_view.h"

#include <array>
#include <string>

#include "framework/core/resources/gdi_handles.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/views/lumen_geometry.h"
#include "platform/base/bounded_string.h"
#include "platform/base/last_error.h"
#include "platform/base/message_format.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/text.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell.h"

namespace home {
namespace {

// The general resource module's counter after a page's title (inserts: page, pages).
constexpr platform::UINT kLumenPageCounterStringId = 1700;
// A pictorial page shows one icon, the small one before line 2.
constexpr platform::DWORD kSnapshotIconCount = 1;

// Reads the thread's last error, which a later API call may overwrite, so it has to run straight
// after the call that failed.
platform::HRESULT LastErrorResult() {
  return platform::HRESULT_FROM_WIN32(platform::GetLastError());
}

}  // namespace

platform::RefPtr<CLumenPageView> CLumenPageView::Create() {
  return platform::RefPtr<CLumenPageView>::Adopt(new CLumenPageView());
}

// The hold timer carries a raw pointer to this view as its argument, so it must not outlive the
// view.
CLumenPageView::~CLumenPageView() {
  StopHoldTimer();
}

platform::HRESULT CLumenPageView::Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                                             const PluginViewSettings* settings) {
  sink_ = sink;
  timer_service_ = platform::RefPtr<ITimerService>(host);
  frame_ = platform::RefPtr<IHomeFrame>(frame);
  settings_ = settings;
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::AttachToLayer(CElementHolder* layer, PageLayer kind) {
  switch (kind) {
    case PageLayer::kBackground:
      // The plate is attached first because the picture holder becomes its child. Both start
      // hidden; Show reveals them.
      RETURN_IF_FAILED(plate_.Attach(layer));
      RETURN_IF_FAILED(plate_.Hide());
      RETURN_IF_FAILED(picture_holder_.Attach(&plate_));
      RETURN_IF_FAILED(picture_holder_.Hide());
      // Recorded only after each attach above has succeeded, so a non-null layer means that its
      // holders are in place. The text layer follows the same rule, and the text fades test it
      // before they start.
      background_layer_ = layer;
      return platform::S_OK;
    case PageLayer::kText:
      for (CElementHolder* holder : {&title_, &line1_background_, &line1_, &line2_, &line2_icon_holder_}) {
        RETURN_IF_FAILED(holder->Attach(layer));
        RETURN_IF_FAILED(holder->Hide());
      }
      text_layer_ = layer;
      return platform::S_OK;
  }
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::SetMetrics(const LumenPageMetrics* metrics) {
  if (!metrics) {
    return platform::E_INVALIDARG;
  }
  // The pointer is kept, not the values, so the metrics must live as long as the view uses them.
  metrics_ = metrics;
  RETURN_IF_FAILED(Layout());
  // UpdateTexts dereferences page_, so without a page only the layout is done. With one, the
  // picture is made again and fitted to the new tile, and the title is measured against the new
  // width.
  return page_ ? UpdateTexts() : platform::S_OK;
}

platform::HRESULT CLumenPageView::LayoutText(CElementHolder* holder, const LumenText& text) {
  RETURN_IF_FAILED(holder->SetRect(ToHolderRect(text.rect)));
  RETURN_IF_FAILED(holder->SetColor(text.color));
  RETURN_IF_FAILED(holder->SetFont(frame_ ? frame_->GetFont(text.font) : platform::HFONT{}));
  return holder->SetTextFlags(text.flags, true);
}

// Needs metrics_ to be set, since it is dereferenced without a test; SetMetrics, the caller,
// stores it first.
platform::HRESULT CLumenPageView::Layout() {
  const LumenPageMetrics& m = *metrics_;
  for (CElementHolder* holder : {&plate_, &picture_holder_}) {
    // This puts the picture holder at the size of the whole tile. When a page is held, the
    // UpdateTexts call that follows in SetMetrics replaces it with the fitted rectangle.
    RETURN_IF_FAILED(holder->SetRect(ToHolderRect(m.picture_rect)));
    RETURN_IF_FAILED(holder->SetOpacity(m.picture_opacity));
  }
  RETURN_IF_FAILED(LayoutText(&title_, m.title));
  RETURN_IF_FAILED(LayoutText(&line1_, m.line1));
  // The glow is fetched once and kept across metric changes. Reset drops it, and the next layout
  // asks the frame for it again.
  if (!glow_ && frame_) {
    RETURN_IF_FAILED(frame_->GetFrameLayer(FrameLayer::kTextGlow, &glow_));
  }
  RETURN_IF_FAILED(line1_background_.SetImage(glow_.Get()));
  RETURN_IF_FAILED(line1_background_.SetRect(ToHolderRect(m.line1_background_rect)));
  RETURN_IF_FAILED(LayoutText(&line2_, m.line2));
  if (line2_icon_) {
    RETURN_IF_FAILED(line2_icon_holder_.SetRect(ToHolderRect(m.line2_icon_rect)));
  }
  return line2_icon_holder_.SetOpacity(m.picture_opacity);
}

void CLumenPageView::HoldPage(CPage* page, int current_index, int page_count) {
  page_ = platform::RefPtr<CPage>(page);
  page_index_ = current_index;
  page_count_ = page_count;
}

platform::HRESULT CLumenPageView::SetData(CPage* page, int current_index, int page_count, ViewKind /*kind*/) {
  if (!page) {
    return platform::E_INVALIDARG;
  }
  // The page, its index and the count must be stored first: UpdateTexts takes no arguments and
  // reads all three from the members.
  HoldPage(page, current_index, page_count);
  return UpdateTexts();
}

// Returns the result of making the picture, unless updating the holder fails. A picture that was
// made but could not be fitted is dropped, yet still reports success. Without metrics the picture
// is kept with a zeroed rectangle until SetMetrics has it made and fitted again.
platform::HRESULT CLumenPageView::SetPicture(const ImageRef& image) {
  // Dropped before the new one is made, so a failure cannot leave the former picture under the new
  // page's texts.
  picture_.Reset();
  picture_rect_ = {};
  // A picture that cannot be made leaves the tile without one.
  const platform::HRESULT made = frame_ ? frame_->CreateCoreObject(&image, &picture_) : platform::E_UNEXPECTED;
  if (platform::Succeeded(made) && picture_ && metrics_) {
    const LumenPageMetrics& m = *metrics_;
    const platform::HRESULT fitted = FitImageRect(
        picture_.Get(), static_cast<platform::DWORD>(m.picture_rect.width),
        static_cast<platform::DWORD>(m.picture_rect.height), static_cast<platform::DWORD>(m.picture_left_margin),
        static_cast<platform::DWORD>(m.picture_right_margin), static_cast<platform::DWORD>(m.text_panel_rect.height),
        m.picture_centring ? FitPlacement::kCentred : FitPlacement::kAboveMargin, &picture_rect_);
    if (platform::Failed(fitted)) {
      picture_.Reset();
    }
  }
  // Runs after a failure too, because that is what hides the holder when no picture is left.
  RETURN_IF_FAILED(UpdatePicture());
  return made;
}

// Places the image but never shows the holder; Show does that, and only when there is a picture.
platform::HRESULT CLumenPageView::UpdatePicture() {
  if (!picture_) {
    return picture_holder_.Hide();
  }
  RETURN_IF_FAILED(picture_holder_.SetRect({picture_rect_.x, picture_rect_.y, static_cast<int>(picture_rect_.width),
                                            static_cast<int>(picture_rect_.height)}));
  return picture_holder_.SetImage(picture_.Get());
}

// Needs a page in page_. The picture's result is dropped so that a bad image does not keep the
// texts from being updated.
platform::HRESULT CLumenPageView::UpdateTexts() {
  ImageRef picture;
  if (platform::Succeeded(page_->GetPicture(&picture))) {
    static_cast<void>(SetPicture(picture));
  }
  return SetTexts();
}

platform::HRESULT CLumenPageView::SetTexts() {
  std::array<char16_t, kLumenTextChars> title{};
  RETURN_IF_FAILED(GetFittedTitle(title));
  RETURN_IF_FAILED(title_.SetText(title.data(), false));
  RETURN_IF_FAILED(line1_.SetText(page_->GetText1(), false));
  // Cleared first, so a page without a small icon does not keep the one of the page before.
  line2_icon_.Reset();
  ImageRef icon;
  if (frame_ && platform::Succeeded(page_->GetSmallIcon(&icon))) {
    static_cast<void>(frame_->CreateCoreObject(&icon, &line2_icon_));
  }
  if (metrics_) {
    LumenRect line2 = metrics_->line2.rect;
    if (line2_icon_) {
      const LumenRect& at = metrics_->line2_icon_rect;
      const int right = line2.x + line2.width;
      line2.x = at.x + at.width + metrics_->line2_icon_gap;
      line2.width = right - line2.x;
    } else {
      RETURN_IF_FAILED(line2_icon_holder_.SetOpacity(0));
      RETURN_IF_FAILED(line2_icon_holder_.Hide());
    }
    RETURN_IF_FAILED(line2_.SetRect(ToHolderRect(line2)));
  }
  RETURN_IF_FAILED(line2_.SetText(page_->GetText2(), false));
  if (!frame_) {
    return platform::S_OK;
  }
  // The copy gives the frame a terminated string that stays alive through the call.
  const std::u16string soft_key(page_->GetSoftKey2Text());
  return frame_->SetSoftKey2Text(soft_key.c_str());
}

// GetFittedTitle gets its counter through this virtual method, so a derived view can hand
// FormatCounter another string id.
platform::HRESULT CLumenPageView::FormatPageCounter(std::span<char16_t> buffer, int index, int count) {
  return FormatCounter(buffer, kLumenPageCounterStringId, index, count);
}

platform::HRESULT CLumenPageView::FormatCounter(std::span<char16_t> buffer, platform::UINT string_id, int index,
                                                int count) {
  if (buffer.empty()) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  // Terminated before anything can fail, so the caller finds an empty string on an error as well
  // as for a count of 0.
  buffer[0] = 0;
  if (count == 0) {
    return platform::S_OK;
  }
  const std::u16string format = platform::SHGetResourceString(GetResourceModule(), string_id);
  std::array<char16_t, kLumenTextChars> counter{};
  // The index counts from 0 and the text from 1: index 0 of 3 pages gives the inserts 1 and 3.
  RETURN_IF_FAILED(platform::FormatMessageInserts(counter, format, nullptr, index + 1, count));
  return platform::StringCchCopy(buffer, counter.data());
}

// Formats the counter first, measures it, and shortens the title to the width that is left. With a
// title width of 300 and a counter 60 wide, the title gets 240. With no pages the counter is empty
// and takes nothing from the title.
platform::HRESULT CLumenPageView::GetFittedTitle(std::span<char16_t> buffer) {
  if (buffer.empty()) {
    return platform::E_INVALIDARG;
  }
  const std::u16string_view title = page_ ? page_->GetTitle() : std::u16string_view{};
  if (settings_ && settings_->hide_page_counter != 0) {
    const platform::HRESULT copied = platform::StringCchCopy(buffer, title);
    // A title cut to the buffer can still be shown, so truncation counts as success here and at
    // the end of the method.
    return copied == platform::STRSAFE_E_INSUFFICIENT_BUFFER ? platform::S_OK : copied;
  }
  std::array<char16_t, kLumenTextChars> counter{};
  RETURN_IF_FAILED(FormatPageCounter(counter, page_index_, page_count_));
  std::u16string fitted(title);
  // Without metrics there is no width to fit, so the title stays whole; SetMetrics runs the texts
  // again later.
  if (metrics_) {
    const framework::ScopedWindowDc context({});
    if (!context.Get()) {
      return LastErrorResult();
    }
    // Text widths depend on the selected font, so the title's own font has to be in the context
    // before either measurement.
    const platform::HFONT previous =
        platform::SelectObject(context.Get(), frame_ ? frame_->GetFont(metrics_->title.font) : platform::HFONT{});
    platform::SIZE extent{};
    const bool measured =
        platform::GetTextExtentPoint32(context.Get(), counter.data(), &extent) &&
        platform::ShortenTextToFit(context.Get(), title, metrics_->title.rect.width - extent.cx, &fitted);
    // The error is read before the old font is selected back, since that call could change it. The
    // early return waits until the font is restored.
    const platform::HRESULT failure = measured ? platform::S_OK : LastErrorResult();
    if (previous) {
      platform::SelectObject(context.Get(), previous);
    }
    RETURN_IF_FAILED(failure);
  }
  fitted += counter.data();
  const platform::HRESULT copied = platform::StringCchCopy(buffer, fitted);
  return copied == platform::STRSAFE_E_INSUFFICIENT_BUFFER ? platform::S_OK : copied;
}

// Clears shown_, so a later kHide transition has nothing left to do. The animation flags are not
// touched here; the completions clear them.
platform::HRESULT CLumenPageView::Hide() {
  shown_ = false;
  StopHoldTimer();
  for (CElementHolder* holder :
       {&plate_, &picture_holder_, &title_, &line1_, &line1_background_, &line2_, &line2_icon_holder_}) {
    RETURN_IF_FAILED(holder->Hide());
  }
  return platform::S_OK;
}

// AnimateTransition refuses to start while this is true. A running hold timer does not count, so a
// page that is only waiting can be moved away.
bool CLumenPageView::IsAnimating() const {
  return flags_.sliding || flags_.fading_out_picture || flags_.fading_out_texts || flags_.fading_in_texts;
}

void CLumenPageView::ClearAnimationFlags() {
  flags_ = Flags{};
}

platform::HRESULT CLumenPageView::Reset() {
  // A hold timer left running would fire after the frame took the content away.
  StopHoldTimer();
  // Failures are ignored from here on so that one holder cannot stop the rest from being emptied.
  // The holder lets go of the image before the view drops its own reference.
  static_cast<void>(picture_holder_.SetImage(nullptr));
  static_cast<void>(picture_holder_.Hide());
  picture_.Reset();
  glow_.Reset();
  for (CElementHolder* holder : {&title_, &line1_, &line2_}) {
    static_cast<void>(holder->SetText(u"", false));
  }
  static_cast<void>(line1_background_.Hide());
  ClearAnimationFlags();
  hold_after_slide_ = false;
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::Deactivate() {
  StopHoldTimer();
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::Detach() {
  // The picture holder goes before the plate, its parent.
  for (CElementHolder* holder :
       {&picture_holder_, &plate_, &title_, &line1_, &line1_background_, &line2_, &line2_icon_holder_}) {
    holder->ReleaseParts();
  }
  background_layer_ = nullptr;
  text_layer_ = nullptr;
  // The animations went with their elements and will not report.
  ClearAnimationFlags();
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::SaveTexts(platform::HKEY key) const {
  constexpr struct {
    const char16_t* value;
    CElementHolder CLumenPageView::* holder;
  } kTexts[] = {
      {u"Title", &CLumenPageView::title_}, {u"Line1", &CLumenPageView::line1_}, {u"Line2", &CLumenPageView::line2_}};
  for (const auto& text : kTexts) {
    std::array<char16_t, kLumenTextChars> value{};
    // A holder that never showed a text saves an empty one.
    static_cast<void>((this->*text.holder).GetText(value));
    RETURN_IF_FAILED(platform::RegistrySetString(key, u"", text.value, value.data()));
  }
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::SaveSizes(platform::HKEY key) const {
  constexpr struct {
    platform::RefPtr<platform::ILatticeImageContent> CLumenPageView::* image;
    const char16_t* width;
    const char16_t* height;
  } kSizes[] = {{&CLumenPageView::picture_, u"PictureSizeX", u"PictureSizeY"},
                {&CLumenPageView::line2_icon_, u"Line2IconSizeX", u"Line2IconSizeY"}};
  for (const auto& size : kSizes) {
    platform::ILatticeImageContent* image = (this->*size.image).Get();
    platform::LONG width = 0;
    platform::LONG height = 0;
    // An image that is absent or cannot tell its size is skipped, not saved as 0 by 0.
    if (!image || platform::Failed(image->GetImageSize(&width, &height))) {
      continue;
    }
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", size.width, static_cast<platform::DWORD>(width)));
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", size.height, static_cast<platform::DWORD>(height)));
  }
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::SaveToRegistry(platform::HKEY key) {
  RETURN_IF_FAILED(SaveTexts(key));
  // A holder's own visibility is not enough, since a hidden layer hides what is in it. A title
  // that is visible on a hidden text layer is saved as 0, and a hidden background layer turns all
  // seven flags to 0. The texts above are saved whether visible or not.
  const bool background = background_layer_ && background_layer_->IsVisible();
  const bool panel = background && text_layer_ && text_layer_->IsVisible();
  const struct {
    const char16_t* value;
    bool visible;
  } flags[] = {
      {u"TextPanelVisible", panel},
      {u"TitleVisible", panel && title_.IsVisible()},
      {u"Line1Visible", panel && line1_.IsVisible()},
      {u"Line2Visible", panel && line2_.IsVisible()},
      {u"Line1BackGroundVisible", panel && line1_background_.IsVisible()},
      {u"Line2IconVisible", panel && line2_icon_holder_.IsVisible()},
      {u"PictureVisible", background && picture_holder_.IsVisible()},
  };
  for (const auto& flag : flags) {
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", flag.value, flag.visible ? 1 : 0));
  }
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", u"IconCount", kSnapshotIconCount));
  return SaveSizes(key);
}

}  // namespace home
