/*
 * Draws the clock tile from digit pictures and text elements, laid over the page's wallpaper. The
 * layers must be attached first, which creates the elements and the empty pictures; SetMetrics
 * then places the elements, loads the picture files and refreshes the time. SetData brings the
 * page, from which the wallpaper and the soft key text are taken, and Show renders and reveals the
 * tile. The elements, the pictures and the borrowed geometry are shared by these steps. Detach
 * gives up the elements and digit pictures, so a new attach and SetMetrics must follow before the
 * tile can be drawn again.
 */
#include "home/plugins/clock/digit_clock_view.h"

#include <string>

#include "home/host/util/picture_fit.h"
#include "home/host/util/protected_pictures.h"
#include "home/host/util/text_element.h"
#include "home/plugins/system/operator_name.h"
#include "home/plugins/views/page_transition.h"
#include "platform/base/format.h"
#include "platform/clock/wall_time.h"

namespace home {
namespace {

// The wallpaper covers the background from this far right of its left edge.
constexpr platform::DWORD kPictureLeftMargin = 30;
constexpr platform::DWORD kPictureRightMargin = 0;

// Attached under the container, in this order.
constexpr DigitClockPart kClockParts[] = {
    DigitClockPart::kHour1,   DigitClockPart::kHour2,    DigitClockPart::kSeparator, DigitClockPart::kMinute1,
    DigitClockPart::kMinute2, DigitClockPart::kAmPm,     DigitClockPart::kAlarm,     DigitClockPart::kDayOfWeek,
    DigitClockPart::kDate,    DigitClockPart::kOperator, DigitClockPart::kWifi,
};

HolderRect RectOf(const LumenRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

platform::RefPtr<CDigitClockView> CDigitClockView::Create() {
  return platform::RefPtr<CDigitClockView>::Adopt(new CDigitClockView());
}

CDigitClockView::~CDigitClockView() {
  UnregisterWatches();
}

platform::HRESULT CDigitClockView::QueryInterface(const platform::IID& iid, void** object) {
  // The reference added belongs to the caller. A null `object` or another interface id is left to
  // the base class.
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return RefCountedObject::QueryInterface(iid, object);
}

// Any other layer kind is accepted and ignored.
platform::HRESULT CDigitClockView::AttachToLayer(CElementHolder* layer, PageLayer kind) {
  switch (kind) {
    case PageLayer::kBackground:
      return AttachBackground(layer);
    case PageLayer::kText:
      return AttachClock(layer);
  }
  return platform::S_OK;
}

platform::HRESULT CDigitClockView::AttachBackground(CElementHolder* layer) {
  CElementHolder& background = PartOf(DigitClockPart::kBackground);
  // The wallpaper hangs under the background element, so the background is attached first. Both
  // start hidden.
  RETURN_IF_FAILED(background.Attach(layer));
  RETURN_IF_FAILED(background.Hide());
  CElementHolder& picture = PartOf(DigitClockPart::kPicture);
  RETURN_IF_FAILED(picture.Attach(&background));
  return picture.Hide();
}

platform::HRESULT CDigitClockView::AttachClock(CElementHolder* layer) {
  CElementHolder& container = PartOf(DigitClockPart::kContainer);
  // The container must be attached before the parts, which take it as their parent.
  RETURN_IF_FAILED(container.Attach(layer));
  for (DigitClockPart part : kClockParts) {
    RETURN_IF_FAILED(PartOf(part).Attach(&container));
  }
  // Creates empty pictures only. LoadImages fills them later and fails with E_POINTER if this has
  // not run.
  for (platform::RefPtr<platform::ILatticeImageContent>& image : images_) {
    image.Reset();
    RETURN_IF_FAILED(platform::LatticeCreateImageContent(image.Put()));
  }
  // Every layout load attaches again; the watches of the last one must not stay behind.
  UnregisterWatches();
  RETURN_IF_FAILED(RegisterWatches());
  RETURN_IF_FAILED(GetOperatorName(operator_name_));
  RETURN_IF_FAILED(ReadZoneText());
  platform::GetLocalTime(&shown_time_);
  return platform::S_OK;
}

// Leaves the watches, the page and the wallpaper picture alone; the watches end in Deactivate, at
// the next attach or in the destructor.
platform::HRESULT CDigitClockView::Detach() {
  for (CElementHolder& part : parts_) {
    part.ReleaseParts();
  }
  for (platform::RefPtr<platform::ILatticeImageContent>& image : images_) {
    image.Reset();
  }
  return platform::S_OK;
}

platform::HRESULT CDigitClockView::SetMetrics(const LumenClockMetrics* metrics) {
  // Stored before the check, so a null call also drops the earlier geometry, and ShowPicture then
  // hides the wallpaper.
  metrics_ = metrics;
  if (!metrics) {
    return platform::E_INVALIDARG;
  }
  // Elements are placed and pictures loaded before the forced refresh, which draws with both.
  RETURN_IF_FAILED(Layout());
  RETURN_IF_FAILED(LoadImages());
  return Refresh(true);
}

platform::HRESULT CDigitClockView::Layout() {
  const LumenClockMetrics& m = *metrics_;
  // Both start with the same rectangle and opacity; ShowPicture later gives the wallpaper its
  // fitted rectangle and full opacity.
  for (DigitClockPart part : {DigitClockPart::kBackground, DigitClockPart::kPicture}) {
    RETURN_IF_FAILED(PartOf(part).SetRect(RectOf(m.background_rect)));
    RETURN_IF_FAILED(PartOf(part).SetOpacity(m.background_opacity));
  }
  RETURN_IF_FAILED(PartOf(DigitClockPart::kContainer).SetRect(RectOf(m.clock_rect)));
  RETURN_IF_FAILED(PartOf(DigitClockPart::kContainer).SetOpacity(m.clock_opacity));

  // Each cell starts one gap right of the one before; the separator is centred on the digits.
  const int separator_top = m.digit_top + (m.digit_height - m.separator_height) / 2;
  // With digit_left 10, digits 40 wide, a separator 12 wide and a gap of 4, the cells start at 10,
  // 54, 98, 114 and 158. With digit_top 20, digits 60 high and a separator 40 high, the
  // separator's top is 20 + (60 - 40) / 2 = 30.
  int left = m.digit_left;
  for (DigitClockPart part : {DigitClockPart::kHour1, DigitClockPart::kHour2, DigitClockPart::kSeparator,
                              DigitClockPart::kMinute1, DigitClockPart::kMinute2}) {
    const bool separator = part == DigitClockPart::kSeparator;
    const HolderRect cell = separator ? HolderRect{left, separator_top, m.separator_width, m.separator_height}
                                      : HolderRect{left, m.digit_top, m.digit_width, m.digit_height};
    RETURN_IF_FAILED(PartOf(part).SetRect(cell));
    left += cell.width + m.digit_gap;
  }
  RETURN_IF_FAILED(PartOf(DigitClockPart::kAlarm).SetRect(RectOf(m.alarm_rect)));

  const std::pair<DigitClockPart, const LumenText*> texts[] = {
      {DigitClockPart::kAmPm, &m.am_pm_text},
      {DigitClockPart::kDate, &m.date_text},
      {DigitClockPart::kOperator, &m.operator_text},
      {DigitClockPart::kWifi, &m.wifi_text},
      {DigitClockPart::kDayOfWeek, &m.day_of_week_text},
  };
  for (const auto& [part, text] : texts) {
    const TextLayout layout{text->rect.x,      text->rect.y,  text->rect.width,
                            text->rect.height, text->opacity, text->flags};
    RETURN_IF_FAILED(SetupTextElement(&PartOf(part), frame_.Get(), text->color, text->font, layout));
    RETURN_IF_FAILED(PartOf(part).SetOpacity(text->opacity));
  }
  return platform::S_OK;
}

platform::HRESULT CDigitClockView::LoadImages() {
  const LumenClockMetrics& m = *metrics_;
  // kBlank is 10, so this covers the digits 0 to 9, and a digit is also its index in images_. The
  // named pictures follow at 10 to 12.
  for (int digit = 0; digit < static_cast<int>(DigitImage::kBlank); ++digit) {
    if (!Image(digit)) {
      return platform::E_POINTER;
    }
    std::array<char16_t, platform::MAX_PATH> file{};
    // The skin's path is a format string that receives the digit: a pattern ending in "%d.png"
    // gives "7.png" for 7. A result too long for the buffer fails and ends the loading.
    RETURN_IF_FAILED(platform::StringCchPrintf(file, m.digit_image.data(), digit));
    RETURN_IF_FAILED(Image(digit)->LoadFromFile(file.data(), 0));
  }
  const std::pair<DigitImage, const LumenPath*> files[] = {
      {DigitImage::kBlank, &m.blank_digit_image},
      {DigitImage::kSeparator, &m.separator_image},
      {DigitImage::kAlarm, &m.alarm_image},
  };
  for (const auto& [image, path] : files) {
    platform::ILatticeImageContent* content = Image(static_cast<int>(image));
    if (!content) {
      return platform::E_POINTER;
    }
    RETURN_IF_FAILED(content->LoadFromFile(path->data(), 0));
  }
  return platform::S_OK;
}

platform::HRESULT CDigitClockView::SetData(CPage* page, int /*current_index*/, int /*page_count*/, ViewKind /*kind*/) {
  // Takes a reference of its own. With a null page the wallpaper already made stays in use and the
  // soft key text is left as it is.
  page_ = platform::RefPtr<CPage>(page);
  RETURN_IF_FAILED(UpdatePicture());
  RETURN_IF_FAILED(ShowPicture());
  return HandSoftKey2Text();
}

platform::HRESULT CDigitClockView::UpdatePicture() {
  if (!page_) {
    return platform::S_OK;
  }
  ImageRef picture;
  RETURN_IF_FAILED(page_->GetPicture(&picture));
  // A wallpaper is made once and then kept, even when the page names another picture. After a
  // reset here nothing new is made in the same call: ShowPicture hides the element, and a later
  // SetData tries again.
  if (picture_) {
    // A picture whose right to be shown lapsed goes; any other stays in use.
    if (picture.kind == ImageKind::kFile && picture.path && IsProtectedFile(picture.path)) {
      picture_.Reset();
    }
    return platform::S_OK;
  }
  if (picture.kind == ImageKind::kFile) {
    // A rights-managed file becomes a bitmap record; one that may not be shown an empty record.
    background_bitmap_.Reset();
    platform::HBITMAP bitmap;
    static_cast<void>(LoadBackgroundBitmap(&picture, &bitmap));
    // The member takes ownership, so a bitmap the record now refers to is still there when
    // CreateCoreObject uses it below.
    background_bitmap_.Reset(bitmap);
  }
  if (!frame_) {
    return platform::S_OK;
  }
  return frame_->CreateCoreObject(&picture, &picture_);
}

platform::HRESULT CDigitClockView::ShowPicture() {
  CElementHolder& holder = PartOf(DigitClockPart::kPicture);
  // Without a picture there is nothing to fit, and without geometry there is no box to fit it to;
  // both cases hide the element and succeed.
  if (!picture_ || !metrics_) {
    return holder.Hide();
  }
  const LumenRect& box = metrics_->background_rect;
  FittedRect fitted;
  RETURN_IF_FAILED(CoverImageRect(picture_.Get(), static_cast<platform::DWORD>(box.width),
                                  static_cast<platform::DWORD>(box.height), kPictureLeftMargin, kPictureRightMargin,
                                  &fitted));
  RETURN_IF_FAILED(holder.SetRect(HolderRect{fitted.x, fitted.y, fitted.width, fitted.height}));
  RETURN_IF_FAILED(holder.SetImage(picture_.Get()));
  RETURN_IF_FAILED(holder.SetOpacity(kLumenFullOpacity));
  return holder.Show();
}

platform::HRESULT CDigitClockView::HandSoftKey2Text() {
  if (!page_ || !frame_) {
    return platform::S_OK;
  }
  // The copy gives c_str() a terminated text that lives until the call returns.
  const std::u16string label(page_->GetSoftKey2Text());
  return frame_->SetSoftKey2Text(label.c_str());
}

platform::HRESULT CDigitClockView::Show(PageTransition transition) {
  shown_ = true;
  RETURN_IF_FAILED(RenderNow());
  // Other transitions only redraw the time; the background, the wallpaper and the clock's elements
  // are shown for the one from the left.
  if (transition != PageTransition::kInFromLeft) {
    return platform::S_OK;
  }
  CElementHolder& background = PartOf(DigitClockPart::kBackground);
  CElementHolder& picture = PartOf(DigitClockPart::kPicture);
  // The background is shown only together with a wallpaper; without one both are hidden.
  if (picture_) {
    RETURN_IF_FAILED(background.Show());
    RETURN_IF_FAILED(picture.SetOpacity(kLumenFullOpacity));
    RETURN_IF_FAILED(picture.Show());
  } else {
    RETURN_IF_FAILED(background.Hide());
    RETURN_IF_FAILED(picture.Hide());
  }
  return ShowAll();
}

platform::HRESULT CDigitClockView::Hide() {
  shown_ = false;
  // The digits and texts hang under the container, so they are not hidden one by one.
  for (DigitClockPart part : {DigitClockPart::kBackground, DigitClockPart::kPicture, DigitClockPart::kContainer}) {
    RETURN_IF_FAILED(PartOf(part).Hide());
  }
  return platform::S_OK;
}

platform::HRESULT CDigitClockView::Reset() {
  shown_ = false;
  // Clears what the elements show as far as it can: failures are dropped so that one element does
  // not stop the rest. The page, the loaded pictures and the watches stay.
  static_cast<void>(PartOf(DigitClockPart::kPicture).SetImage(nullptr));
  for (DigitClockPart part :
       {DigitClockPart::kContainer, DigitClockPart::kHour1, DigitClockPart::kHour2, DigitClockPart::kSeparator,
        DigitClockPart::kMinute1, DigitClockPart::kMinute2, DigitClockPart::kAlarm}) {
    static_cast<void>(PartOf(part).SetImage(nullptr));
    static_cast<void>(PartOf(part).Hide());
  }
  for (DigitClockPart part : {DigitClockPart::kDate, DigitClockPart::kDayOfWeek, DigitClockPart::kOperator,
                              DigitClockPart::kAmPm, DigitClockPart::kWifi}) {
    static_cast<void>(PartOf(part).SetText(u"", false));
  }
  return platform::S_OK;
}

}  // namespace home
