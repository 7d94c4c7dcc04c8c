// The tables of plug-in types, views and page types: the one file that knows the classes of the plug-in
// folders and the shared views, and so the only one here that includes them.

#include <span>

#include "home/plugins/clock/clock_plugin.h"
#include "home/plugins/clock/clock_views.h"
#include "home/plugins/plugin_list.h"
#include "home/plugins/registry_page_data.h"
#include "home/plugins/settings/pages_plugin.h"
#include "home/plugins/settings/settings_pages.h"
#include "home/plugins/view_factory.h"
#include "home/plugins/views/condensed_view.h"
#include "home/plugins/views/expanded_view.h"
#include "platform/base/ref_ptr.h"

namespace home {
namespace {

// Plug-in class ids as the view tables carry them.
constexpr char16_t kSettingsId[] = u"{1DE8DD6B-D74D-4d2e-A8C3-72439F2B8402}";
constexpr char16_t kOperatorServicesId[] = u"{C5A51777-B837-447d-8947-FAF3FF9D570B}";
constexpr char16_t kClockId[] = u"{892B90CB-9806-427e-8BED-F45C6A9E576B}";
constexpr char16_t kWelcomeCenterId[] = u"{97343B9B-5BB5-474d-98AA-E4CD2DD0A873}";

template <typename View>
platform::RefPtr<IPluginView> MakeView() {
  return View::Create();
}

// The Slate and Quartz styles share their expanded views.
constexpr ViewFactoryRow kSharedExpandedViews[] = {
    {kSettingsId, MakeView<CExpandedView>},
    {kOperatorServicesId, MakeView<CExpandedView>},
    {kClockId, MakeView<CClockExpandedView>},
    {kWelcomeCenterId, MakeView<CExpandedView>},
};
constexpr StyleViewRow kExpandedViews[] = {
    {u"Slate", kSharedExpandedViews},
    {u"Quartz", kSharedExpandedViews},
};

constexpr ViewFactoryRow kSlateCondensedViews[] = {
    {kSettingsId, MakeView<CCondensedView>},
    {kOperatorServicesId, MakeView<CCondensedView>},
    {kClockId, MakeView<CCondensedView>},
    {kWelcomeCenterId, MakeView<CCondensedView>},
};
constexpr ViewFactoryRow kQuartzCondensedViews[] = {
    {kSettingsId, MakeView<CCondensedView>},
    {kOperatorServicesId, MakeView<CCondensedView>},
    {kClockId, MakeView<CClockCondensedView>},
    {kWelcomeCenterId, MakeView<CCondensedView>},
};
constexpr StyleViewRow kCondensedViews[] = {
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
