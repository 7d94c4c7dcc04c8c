#pragma once

// The small pictures that tell which kind of number a call came from (mobile, work, home, another way of
// reaching the contact). The call log names the kind by a text of the telephony strings module; the
// zone table maps those texts to zones. UI thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"

namespace home {

enum class CallZone : std::int32_t {
  kNone = -1,
  kCellular = 0,
  kWork = 1,
  kHome = 2,
  kContactMethod = 3,
};

struct ZoneRow {
  std::uint32_t contact_property;  // the contact's number property of this kind
  std::uint32_t telephony_string;  // the kind's name in the telephony strings module
  CallZone zone;
};

// The first row whose name matches decides.
inline constexpr std::array<ZoneRow, 14> kZoneTable{{
    {0x0096001F, 15013, CallZone::kCellular},
    {0x0097001F, 15005, CallZone::kWork},
    {0x0099001F, 15009, CallZone::kHome},
    {0x0098001F, 15007, CallZone::kWork},
    {0x009A001F, 15011, CallZone::kHome},
    {0x009D001F, 15015, CallZone::kCellular},
    {0x009E001F, 15017, CallZone::kCellular},
    {0x00A1001F, 15092, CallZone::kCellular},
    {0x009F001F, 15025, CallZone::kCellular},
    {0x009B001F, 15019, CallZone::kNone},
    {0x009C001F, 15021, CallZone::kNone},
    {0x00A0001F, 15086, CallZone::kWork},
    {0x10A2001F, 15065, CallZone::kContactMethod},
    {0x1104001F, 15091, CallZone::kContactMethod},
}};

// The contact-method pictures in the Windows folder, by zone; the favourites use the others.
inline constexpr std::array<const char16_t*, 6> kContactMethodPictures{
    u"\\Plaza_FavPeople_contactMethod_mobile.png", u"\\Plaza_FavPeople_contactMethod_work.png",
    u"\\Plaza_FavPeople_contactMethod_home.png",   u"\\Plaza_FavPeople_contactMethod_txt.png",
    u"\\Plaza_FavPeople_contactMethod_email.png",  u"\\Plaza_FavPeople_contactMethod_im.png",
};

// The zone whose telephony string equals `name_type` exactly (kNone when no row matches).
CallZone FindCallZone(std::u16string_view name_type, platform::HMODULE telephony_strings);

// The system's Windows folder, read once; "" when the platform has none.
const std::u16string& GetWindowsFolder();

// The picture of the zone of `name_type` into `buffer`: the notification image of the cellular, work or
// home zone, or the contact-method file. E_FAIL for a zone without picture or no matching row; the image
// lookup's failure as it comes.
platform::HRESULT GetZonePicturePath(std::u16string_view name_type, std::span<char16_t> buffer,
                                     platform::HMODULE telephony_strings);
// The contact-method file of the zone of `name_type`, in the Windows folder. E_FAIL for kNone or no row;
// STRSAFE_E_INSUFFICIENT_BUFFER when the path does not fit.
platform::HRESULT GetContactMethodPicturePath(std::u16string_view name_type, std::span<char16_t> buffer,
                                              platform::HMODULE telephony_strings);

}  // namespace home
