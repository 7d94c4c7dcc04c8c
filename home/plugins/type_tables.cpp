// The tables of plug-in types, views and page types: the one file that knows the classes of the plug-in
// folders and the shared views, and so the only one here that includes them.

#include <span>

#include "home/plugins/appointments/calendar_plugin.h"
#include "home/plugins/cell_broadcast/cell_broadcast_plugin.h"
#include "home/plugins/clock/clock_plugin.h"
#include "home/plugins/clock/clock_views.h"
#include "home/plugins/custom/custom_plugin.h"
#include "home/plugins/custom/custom_views.h"
#include "home/plugins/favorites/favorites_plugin.h"
#include "home/plugins/message_center/message_center_plugin.h"
#include "home/plugins/music/lumen_music_views.h"
#include "home/plugins/music/music_plugin.h"
#include "home/plugins/music/music_views.h"
#include "home/plugins/notifications/notification_list_plugin.h"
#include "home/plugins/notifications/notification_plugin.h"
#include "home/plugins/notifications/notification_views.h"
#include "home/plugins/outside/outside_plugin.h"
#include "home/plugins/photos/lumen_photo_views.h"
#include "home/plugins/photos/photo_views.h"
#include "home/plugins/photos/photos_plugin.h"
#include "home/plugins/plugin_list.h"
#include "home/plugins/registry_page_data.h"
#include "home/plugins/settings/pages_plugin.h"
#include "home/plugins/settings/settings_pages.h"
#include "home/plugins/test_ui/test_ui_plugin.h"
#include "home/plugins/view_factory.h"
#include "home/plugins/views/condensed_view.h"
#include "home/plugins/views/expanded_view.h"
#include "home/plugins/views/lumen_expanded_view.h"
#include "home/plugins/windows_live/windows_live_plugin.h"
#include "platform/base/ref_ptr.h"

namespace home {
namespace {

// Plug-in class ids as the view tables carry them.
constexpr char16_t kMessageCenterId[] = u"{3FD3C828-753F-48f9-BEA9-6201F64B5F58}";
constexpr char16_t kSettingsId[] = u"{1DE8DD6B-D74D-4d2e-A8C3-72439F2B8402}";
constexpr char16_t kOperatorServicesId[] = u"{C5A51777-B837-447d-8947-FAF3FF9D570B}";
constexpr char16_t kClockId[] = u"{892B90CB-9806-427e-8BED-F45C6A9E576B}";
constexpr char16_t kWelcomeCenterId[] = u"{97343B9B-5BB5-474d-98AA-E4CD2DD0A873}";
constexpr char16_t kMusicId[] = u"{06BC7E69-CE13-4028-9454-C27A32F56197}";
constexpr char16_t kCalendarId[] = u"{D7B35490-A4B2-4ef4-BF8D-332C4979F14E}";
constexpr char16_t kPhotosId[] = u"{4F612B1A-E470-4b31-9386-AC396AEDAAF9}";
constexpr char16_t kFavoritesId[] = u"{3238D733-D47B-4732-9A8F-CD5A8D9A65ED}";
constexpr char16_t kNotificationId[] = u"{E98FBDCC-6664-4c5b-BB62-20932ED37762}";
constexpr char16_t kPhoneId[] = u"{EBB3B89E-B3E5-46e2-BFAF-F55FBCA98BA1}";
constexpr char16_t kVoicemailId[] = u"{A29AD55D-EE3C-4721-9A4C-9A720D70CA33}";
constexpr char16_t kTextId[] = u"{72233649-3771-4770-B02F-129750B7AE6B}";
constexpr char16_t kEmailId[] = u"{52CD6A6E-9404-4e1c-82DB-CD715B884017}";
constexpr char16_t kTestUiId[] = u"{3255042D-AE66-4cf7-AD1D-718C3004DBE9}";
constexpr char16_t kCellBroadcastId[] = u"{4BBA9132-366E-4F52-B4B0-8BA302195831}";
constexpr char16_t kWindowsLiveId[] = u"{AB650274-9A5A-458b-893F-6FB601437979}";
constexpr char16_t kCustomId[] = u"{F0A1B246-6E64-40cd-8E15-347D29FF6F18}";

template <typename View>
platform::RefPtr<IPluginView> MakeView() {
  return View::Create();
}

// The Slate and Quartz styles share their expanded views.
constexpr ViewFactoryRow kSharedExpandedViews[] = {
    {kMessageCenterId, MakeView<CExpandedView>},
    {kSettingsId, MakeView<CExpandedView>},
    {kOperatorServicesId, MakeView<CExpandedView>},
    {kClockId, MakeView<CClockExpandedView>},
    {kWelcomeCenterId, MakeView<CExpandedView>},
    {kMusicId, MakeView<CMusicExpandedView>},
    {kCalendarId, MakeView<CExpandedView>},
    {kPhotosId, MakeView<CPhotoExpandedView>},
    {kFavoritesId, MakeView<CExpandedView>},
    {kNotificationId, MakeView<CNotificationExpandedView>},
    {kPhoneId, MakeView<CNotificationExpandedView>},
    {kVoicemailId, MakeView<CNotificationExpandedView>},
    {kTextId, MakeView<CNotificationExpandedView>},
    {kEmailId, MakeView<CNotificationExpandedView>},
    {kTestUiId, MakeView<CExpandedView>},
    {kWindowsLiveId, MakeView<CExpandedView>},
    {kCellBroadcastId, MakeView<CExpandedView>},
    {kCustomId, CCustomExpandedView::Create},
};
// The pictorial style has no view for the notification-type, test, custom and welcome plug-ins, so they
// do not load there.
constexpr ViewFactoryRow kLumenExpandedViews[] = {
    {kMessageCenterId, MakeView<CLumenExpandedView>}, {kPhotosId, CLumenPhotoView::Create},
    {kSettingsId, MakeView<CLumenExpandedView>},      {kOperatorServicesId, MakeView<CLumenExpandedView>},
    {kNotificationId, MakeView<CLumenExpandedView>},  {kMusicId, CLumenMusicView::Create},
    {kCalendarId, MakeView<CLumenExpandedView>},      {kWindowsLiveId, MakeView<CLumenExpandedView>},
    {kFavoritesId, MakeView<CLumenExpandedView>},     {kClockId, CLumenClockView::Create},
};
constexpr StyleViewRow kExpandedViews[] = {
    {u"Lumen", kLumenExpandedViews},
    {u"Slate", kSharedExpandedViews},
    {u"Quartz", kSharedExpandedViews},
};

constexpr ViewFactoryRow kSlateCondensedViews[] = {
    {kMessageCenterId, MakeView<CCondensedView>},
    {kSettingsId, MakeView<CCondensedView>},
    {kOperatorServicesId, MakeView<CCondensedView>},
    {kClockId, MakeView<CCondensedView>},
    {kWelcomeCenterId, MakeView<CCondensedView>},
    {kMusicId, MakeView<CCondensedView>},
    {kCalendarId, MakeView<CCondensedView>},
    {kPhotosId, MakeView<CCondensedView>},
    {kFavoritesId, MakeView<CCondensedView>},
    {kNotificationId, MakeView<CNotificationCondensedView>},
    {kPhoneId, MakeView<CNotificationCondensedView>},
    {kVoicemailId, MakeView<CNotificationCondensedView>},
    {kTextId, MakeView<CNotificationCondensedView>},
    {kEmailId, MakeView<CNotificationCondensedView>},
    {kTestUiId, MakeView<CCondensedView>},
    {kWindowsLiveId, MakeView<CCondensedView>},
    {kCellBroadcastId, MakeView<CCondensedView>},
    {kCustomId, CCustomCondensedView::Create},
};
constexpr ViewFactoryRow kQuartzCondensedViews[] = {
    {kMessageCenterId, MakeView<CCondensedView>},    {kSettingsId, MakeView<CCondensedView>},
    {kOperatorServicesId, MakeView<CCondensedView>}, {kClockId, MakeView<CClockCondensedView>},
    {kWelcomeCenterId, MakeView<CCondensedView>},    {kMusicId, MakeView<CCondensedView>},
    {kCalendarId, MakeView<CCondensedView>},         {kPhotosId, MakeView<CCondensedView>},
    {kFavoritesId, MakeView<CCondensedView>},        {kNotificationId, MakeView<CNotificationCondensedView>},
    {kPhoneId, MakeView<CCountBadgeCondensedView>},  {kVoicemailId, MakeView<CCountBadgeCondensedView>},
    {kTextId, MakeView<CCountBadgeCondensedView>},   {kEmailId, MakeView<CCountBadgeCondensedView>},
    {kTestUiId, MakeView<CCondensedView>},           {kWindowsLiveId, MakeView<CCondensedView>},
    {kCustomId, CCustomCondensedView::Create},
};
// The pictorial style has no condensed views.
constexpr StyleViewRow kCondensedViews[] = {
    {u"Lumen", {}},
    {u"Slate", kSlateCondensedViews},
    {u"Quartz", kQuartzCondensedViews},
};

template <typename Page>
platform::RefPtr<CRegistryPageData> MakePage() {
  return platform::MakeRef<Page>();
}

// The types of this screen's plug-ins; the clock's GUID is also known with an upper-case digit group.
constexpr PluginTypeRow kPluginTypes[] = {
    {kClockId, CClockPlugin::Create},
    {kSettingsId, CSettingsPlugin::Create},
    {kOperatorServicesId, COperatorServicesPlugin::Create},
    {u"{892B90CB-9806-427E-8BED-F45C6A9E576B}", CClockPlugin::Create},
    {kWelcomeCenterId, CWelcomeCenterPlugin::Create},
    {kMessageCenterId, CMessageCenterPlugin::Create},
    {kMusicId, CMusicPlugin::Create},
    {kCalendarId, CCalendarPlugin::Create},
    {kPhotosId, CPhotosPlugin::Create},
    {kFavoritesId, CFavoritesPlugin::Create},
    {kNotificationId, CNotificationPlugin::CreateNotification},
    {kPhoneId, CNotificationPlugin::CreatePhone},
    {kVoicemailId, CNotificationPlugin::CreateVoicemail},
    {kTextId, CNotificationPlugin::CreateText},
    {kEmailId, CNotificationPlugin::CreateEmail},
    {kNotificationListId, CNotificationListPlugin::Create},
    {kTestUiId, CTestPlugin::Create},
    {kWindowsLiveId, CWindowsLivePlugin::Create},
    {u"{3C3EA205-72F9-48a2-A9E5-8277114608CF}", CreateOutsidePlugin},
    {kCellBroadcastId, CCellBroadcastPlugin::Create},
    {kCustomId, CCustomPlugin::Create},
};

constexpr PageTypeRow kPageTypes[] = {
    {u"{2F710F22-9F19-43fa-8F35-9927D246B078}", MakePage<CRegistryPageData>},
    {u"{9AD79DC7-64CC-473f-BB25-D96E327568B7}", MakePage<CBluetoothPageData>},
    {u"{E006AA2A-76A0-4807-BC59-79672BBB9A1D}", MakePage<CDataConnectionPageData>},
    {u"{D51A48AA-1F22-4aee-A4D1-B215C504550D}", MakePage<CProfilePageData>},
    {u"{74D7FEB8-0DA7-485a-AB4F-4D12E6338758}", MakePage<CRingtonePageData>},
    {u"{D3303B00-DB12-4bbb-A0CD-D5DAD41E2DFC}", MakePage<CBackgroundPageData>},
    {u"{7B4E69B9-C032-4134-81BE-D6F360B30576}", MakePage<CWirelessPageData>},
    {u"{634CA962-22D8-4671-BBC7-BAC47148A4B6}", MakePage<CBatteryPageData>},
    {u"{4B998C14-3801-4a8e-9B20-5DFE58B19C39}", MakePage<CSimplePageData>},
};

}  // namespace

std::span<const PluginTypeRow> PluginTypeTable() {
  return kPluginTypes;
}

std::span<const StyleViewRow> ExpandedViewTable() {
  return kExpandedViews;
}

std::span<const StyleViewRow> CondensedViewTable() {
  return kCondensedViews;
}

std::span<const PageTypeRow> PageTypeTable() {
  return kPageTypes;
}

}  // namespace home
