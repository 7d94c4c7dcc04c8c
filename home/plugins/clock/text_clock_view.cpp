/*
 * Shows the time, date, network names and page icon in the text elements of a layout handed over
 * from outside. Initialize comes first because it finds the alarm picture that SetRoot loads;
 * SetRoot must come before Show, since rendering without a root fails. Show then draws the time
 * and date and sets the soft key. The names and the alarm flag are kept in members, so reading
 * them and drawing them are separate steps. Detach lets go of the elements, and hiding the clock
 * still succeeds afterwards.
 */
#include "home/plugins/clock/text_clock_view.h"

#include <string>

#include "framework/core/host/image.h"
#include "framework/core/host/text.h"
#include "home/host/util/image_references.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/clock/clock_page_data.h"
#include "home/plugins/clock/split_time_format.h"
#include "home/plugins/views/page_transition.h"
#include "home/plugins/views/visibility.h"

namespace home {
namespace {

constexpr char16_t kTimeName[] = u"Time";
constexpr char16_t kMarkerName[] = u"AMPM";
constexpr char16_t kAlarmName[] = u"Alarm";
constexpr char16_t kIconName[] = u"Icon";
constexpr char16_t kAlarmImageValue[] = u"pzClock_alarm";
// The style module's stand-in for an icon that cannot be shown.
constexpr platform::WORD kFallbackIconId = 2100;

// Accepts a null root and gives null for it, so callers need a single test for a missing root or
// element.
framework::CText* TextOf(framework::CControl* root, std::u16string_view name) {
  return root ? static_cast<framework::CText*>(root->FindChild(name, u"CText")) : nullptr;
}

framework::CImage* ImageOf(framework::CControl* root, std::u16string_view name) {
  return root ? static_cast<framework::CImage*>(root->FindChild(name, u"CImage")) : nullptr;
}

// The order keeps a half-changed element out of sight: it is hidden, given its text and only then
// shown again.
platform::HRESULT ShowText(framework::CText* element, std::u16string_view text) {
  RETURN_IF_FAILED(element->SetVisibility(kHidden));
  RETURN_IF_FAILED(element->SetText(text));
  return element->SetVisibility(kShown);
}

}  // namespace

platform::RefPtr<CTextClockView> CTextClockView::Create() {
  return platform::RefPtr<CTextClockView>::Adopt(new CTextClockView());
}

// Covers a view that is destroyed without Deactivate, so that its watches do not outlive it.
CTextClockView::~CTextClockView() {
  UnregisterWatches();
}

// Answers for IRegistrySink and leaves other interfaces, and a null object pointer, to the base
// class. The cast gives the caller the address of the sink interface, and AddRef gives it a
// reference of its own to release.
platform::HRESULT CTextClockView::QueryInterface(const platform::IID& iid, void** object) {
  if (object && iid == IRegistrySink::kIid) {
    *object = static_cast<IRegistrySink*>(this);
    AddRef();
    return platform::S_OK;
  }
  return RefCountedObject::QueryInterface(iid, object);
}

platform::HRESULT CTextClockView::Initialize(ITimerSink* /*sink*/, ITimerService* host, IHomeFrame* frame,
                                             const PluginViewSettings* /*settings*/) {
  if (host) {
    RETURN_IF_FAILED(host->QueryInterface(IRegistryNotifier::kIid, notifier_.PutVoid()));
  }
  frame_ = platform::RefPtr<IHomeFrame>(frame);
  // A failure here ends the set-up before any watch is registered.
  RETURN_IF_FAILED(GetClassImageName(kClockName, kAlarmImageValue, alarm_image_));
  alarm_set_ = IsAlarmSet();
  // Registered before the names are read, so a name that changes between the two steps is still
  // reported.
  RETURN_IF_FAILED(RegisterWatches());
  RETURN_IF_FAILED(UpdateOperatorName());
  // A Wi-Fi status that cannot be read does not keep the clock from starting, unlike the operator
  // name above.
  static_cast<void>(UpdateWifiStatus());
  return platform::S_OK;
}

// Holds a reference to the page, which the icon and the soft key are read from later.
platform::HRESULT CTextClockView::SetData(CPage* page, int /*current_index*/, int /*page_count*/, ViewKind kind) {
  page_ = platform::RefPtr<CPage>(page);
  return UpdateIcon(kind);
}

platform::HRESULT CTextClockView::Show(PageTransition transition) {
  // Set before rendering because UpdateSoftKey does nothing while the clock counts as hidden.
  shown_ = true;
  RETURN_IF_FAILED(Render());
  // Only these two transitions make the root visible here. For the others the elements are
  // rendered but the root keeps its visibility.
  if ((transition == PageTransition::kInFromLeft || transition == PageTransition::kInFromLeftThenFade) && root_) {
    return root_->SetVisibility(kShown);
  }
  return platform::S_OK;
}

// The first failure ends the rendering, so without a root the soft key is not reached.
platform::HRESULT CTextClockView::Render() {
  RETURN_IF_FAILED(RenderTime());
  RETURN_IF_FAILED(RenderDate());
  return UpdateSoftKey();
}

// The flag is cleared even when there is no root to hide, and that case still counts as success.
platform::HRESULT CTextClockView::Hide() {
  shown_ = false;
  return root_ ? root_->SetVisibility(kHidden) : platform::S_OK;
}

// Reset always succeeds; a root that could not be hidden is not reported.
platform::HRESULT CTextClockView::Reset() {
  static_cast<void>(Hide());
  return platform::S_OK;
}

platform::HRESULT CTextClockView::ForwardToRoot(std::uint32_t first, std::uint32_t second) {
  return root_ ? root_->PassThroughB(first, second) : platform::E_POINTER;
}

platform::HRESULT CTextClockView::Deactivate() {
  UnregisterWatches();
  return platform::S_OK;
}

platform::HRESULT CTextClockView::Detach() {
  // From here on the rendering methods return E_POINTER until SetRoot supplies new elements.
  root_.Reset();
  return platform::S_OK;
}

// Takes over the layout, hides it until it is to be shown, and loads the alarm picture once.
// RenderTime later only switches that picture's visibility.
platform::HRESULT CTextClockView::SetRoot(framework::CControl* root) {
  if (!root) {
    return platform::E_INVALIDARG;
  }
  root_ = platform::RefPtr<framework::CControl>(root);
  RETURN_IF_FAILED(root_->SetVisibility(kHidden));
  framework::CImage* alarm = ImageOf(root, kAlarmName);
  // The alarm element is optional, so a layout without it is accepted.
  if (!alarm) {
    return platform::S_OK;
  }
  platform::DWORD id = 0;
  std::u16string_view module;
  // The stored name may be a resource reference or a file path. If it does not parse as a
  // reference, it is loaded as a file.
  if (platform::Succeeded(ParseResourceReference(alarm_image_.data(), &id, &module))) {
    return alarm->SetImageFromModule(GetStyleResourceModule(module), static_cast<platform::WORD>(id), 0,
                                     platform::ResourceType(kPageImageResourceType));
  }
  return alarm->SetImageFromFileCached(alarm_image_.data());
}

platform::HRESULT CTextClockView::RenderTime() {
  if (!root_) {
    return platform::E_POINTER;
  }
  std::u16string format;
  // Splits the format and shows the designator in its own element. In a layout without that
  // element the whole format comes back, so the designator appears within the time text.
  RETURN_IF_FAILED(ReduceLocaleTimeFormat(TextOf(root_.Get(), kMarkerName), &format));
  std::u16string time;
  RETURN_IF_FAILED(FormatCurrentTime(format, &time));
  if (framework::CImage* alarm = ImageOf(root_.Get(), kAlarmName)) {
    RETURN_IF_FAILED(alarm->SetVisibility(alarm_set_ ? kShown : kHidden));
  }
  if (framework::CText* element = TextOf(root_.Get(), kTimeName)) {
    return ShowText(element, time);
  }
  return platform::S_OK;
}

// Shows the page's icon, and in the expanded view refreshes the soft key first. A missing icon
// element or page is not an error.
platform::HRESULT CTextClockView::UpdateIcon(ViewKind kind) {
  if (kind == ViewKind::kExpanded) {
    RETURN_IF_FAILED(UpdateSoftKey());
  }
  framework::CImage* icon = ImageOf(root_.Get(), kIconName);
  if (!icon || !page_) {
    return platform::S_OK;
  }
  ImageRef image;
  RETURN_IF_FAILED(page_->GetImage(PropertyId::kIconName, &image));
  // Hidden before the new picture is loaded. A page without an icon returns from the switch with
  // the element still hidden.
  RETURN_IF_FAILED(icon->SetVisibility(kHidden));
  platform::HRESULT result = platform::S_OK;
  switch (image.kind) {
    case ImageKind::kNone:
      return platform::S_OK;
    case ImageKind::kFile:
      // A null path is passed as empty text. If the load fails, the style module's fallback icon
      // is tried.
      result = icon->SetImageFromFileCached(image.path ? image.path : u"");
      if (platform::Failed(result)) {
        result = icon->SetImageFromModule(GetStyleResourceModule(u""), kFallbackIconId, 0,
                                          platform::ResourceType(kPageImageResourceType));
      }
      break;
    default:
      result = icon->SetImageFromModule(image.module, image.resource_id, 0, image.resource_type);
      break;
  }
  // An icon that cannot be loaded, even from the fallback, stays hidden. S_OK is returned all the
  // same, so SetData does not fail over a picture.
  static_cast<void>(icon->SetVisibility(platform::Succeeded(result) ? kShown : kHidden));
  return platform::S_OK;
}

// Acts only for a shown clock with a clock page; the kind check also makes the cast below valid.
platform::HRESULT CTextClockView::UpdateSoftKey() {
  if (!shown_ || !page_ || page_->GetKind() != kClockPageKind) {
    return platform::S_OK;
  }
  auto* clock_page = static_cast<CClockPageData*>(page_.Get());
  // When the text cannot be updated or there is no frame, the soft key keeps its label and the
  // rendering still succeeds.
  if (platform::Failed(clock_page->UpdateSoftKey2Text()) || !frame_) {
    return platform::S_OK;
  }
  // The local string gives the frame a terminated text that lives until the call returns.
  const std::u16string label(clock_page->GetSoftKey2Text());
  return frame_->SetSoftKey2Text(label.c_str());
}

// Only refills operator_text_; RenderDate puts it on the screen.
platform::HRESULT CTextClockView::UpdateOperatorName() {
  return ReadOperatorText(operator_text_);
}

// An empty result matters here: RenderDate then keeps the Wi-Fi element hidden.
platform::HRESULT CTextClockView::UpdateWifiStatus() {
  return ReadWifiText(wifi_text_);
}

}  // namespace home
