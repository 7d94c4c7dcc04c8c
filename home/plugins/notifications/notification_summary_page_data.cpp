#include "home/plugins/notifications/notification_summary_page_data.h"

#include <array>

namespace home {
namespace {

// What element `number` of each kind shows; the last of each list shows nothing.
constexpr std::array kSummaryTexts{PropertyId::kTitle, NumberedText(0), NumberedText(1),
                                   NumberedText(2),    NumberedText(3), PropertyId::kNone};
constexpr std::array kSummaryImages{NumberedIcon(0), NumberedIcon(1), NumberedIcon(2), NumberedIcon(3),
                                    PropertyId::kNone};

bool IsNumberedIcon(PropertyId id) {
  for (int k = 0; k < kNumberedProperties; ++k) {
    if (id == NumberedIcon(k)) {
      return true;
    }
  }
  return false;
}

}  // namespace

PropertyId CNotificationSummaryPageData::GetPropertyId(ViewKind /*view*/, bool /*in_text_panel*/, int number,
                                                       ElementKind element) const {
  if (number < 1) {
    return PropertyId::kNone;
  }
  const auto index = static_cast<std::size_t>(number - 1);
  if (element == ElementKind::kText) {
    return index < kSummaryTexts.size() ? kSummaryTexts[index] : PropertyId::kNone;
  }
  if (element == ElementKind::kImage) {
    return index < kSummaryImages.size() ? kSummaryImages[index] : PropertyId::kNone;
  }
  return PropertyId::kNone;
}

platform::HRESULT CNotificationSummaryPageData::GetImage(PropertyId id, ImageRef* image) {
  if (!IsNumberedIcon(id)) {
    return CDefaultCondensedPage::GetImage(id, image);
  }
  *image = ImageRef{};
  const PageProperty* property = FindProperty(id);
  return property ? ParseImageText(property->text.c_str(), image) : platform::S_OK;
}

}  // namespace home
