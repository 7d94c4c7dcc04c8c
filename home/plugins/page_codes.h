#pragma once

// The codes of a page: property ids and flags, page actions and page kinds.

#include <cstdint>

namespace home {

// A page property: the tag index in the high 16 bits, the value type in the low 16; every tag of the home
// screen carries wide text.
enum class PropertyId : std::uint32_t {
  kNone = 0x0000001F,  // an element that binds to nothing
  kTitle = 0x1000001F,
  kText1 = 0x1001001F,
  kText2 = 0x1002001F,
  kPicture = 0x1003001F,
  kSoftKey2Text = 0x1004001F,
  kSoftKey2Command = 0x1005001F,  // target, then ';' and argument
  kActionCommand = 0x1006001F,    // target, then ';' and argument
  kIconName = 0x1007001F,
  kMessageEntry = 0x1008001F,
  kCountText = 0x1009001F,
  kTalkCommand = 0x100A001F,  // target, then ';' and argument
  kText3 = 0x100B001F,
  kText4 = 0x100C001F,
  kText5 = 0x100D001F,
  kText6 = 0x100E001F,
  kSmallIcon = 0x1050001F,
};

constexpr std::uint32_t kTextPropertyType = 0x1F;
constexpr int kNumberedProperties = 10;
constexpr int kCustomProperties = 20;

constexpr PropertyId MakePropertyId(std::uint32_t tag_index) {
  return static_cast<PropertyId>((tag_index << 16) | kTextPropertyType);
}
constexpr std::uint32_t TagIndexOf(PropertyId id) {
  return static_cast<std::uint32_t>(id) >> 16;
}

// Numbered icon k (k = 0…9), shown by "Image 1" … "Image 10"; numbered text k, shown by "Text 2" …
// "Text 11". Interleaved: icon k and text k are neighbours.
constexpr PropertyId NumberedIcon(int k) {
  return MakePropertyId(0x1080 + 2 * static_cast<std::uint32_t>(k));
}
constexpr PropertyId NumberedText(int k) {
  return MakePropertyId(0x1081 + 2 * static_cast<std::uint32_t>(k));
}
// Text and image n (n = 0…19) of a custom layout.
constexpr PropertyId CustomText(int n) {
  return MakePropertyId(0x2000 + static_cast<std::uint32_t>(n));
}
constexpr PropertyId CustomImage(int n) {
  return MakePropertyId(0x2100 + static_cast<std::uint32_t>(n));
}
constexpr bool IsCustomImage(PropertyId id) {
  return TagIndexOf(id) >= TagIndexOf(CustomImage(0)) && TagIndexOf(id) < TagIndexOf(CustomImage(kCustomProperties)) &&
         (static_cast<std::uint32_t>(id) & 0xFFFFu) == kTextPropertyType;
}

// The names under which a page saves its state for test tools.
constexpr char16_t kPictureNameValue[] = u"PictureName";
constexpr char16_t kIconNameValue[] = u"IconName";
constexpr char16_t kActionUrlValue[] = u"ActionURL";
constexpr char16_t kSoftKey2UrlValue[] = u"SK2URL";
constexpr char16_t kTalkUrlValue[] = u"TalkURL";
constexpr char16_t kLine2IconNameValue[] = u"Line2IconName";

// Flags of a property record.
using PropertyFlags = std::uint16_t;
constexpr PropertyFlags kPropertyNoImage = 0x100;  // the property carries no image
constexpr PropertyFlags kPropertyDeleted = 0x200;

// CPage::DoAction; the plug-in commands of the same numbers become these.
enum class PageAction : int {
  kSelect = 2,
  kSoftKey2 = 3,
  kTalk = 4,
  kPlayPause = 7,  // the music page only
};

// CPage::GetKind: the page classes number their own kinds; 0 is a plain page.
using PageKind = std::uint32_t;
constexpr PageKind kPlainPage = 0;

// CPage::GetPropertyId: which kind of element asks.
enum class ElementKind : int {
  kText = 1,
  kImage = 2,
};

}  // namespace home
