/*
 * Checks how a plug-in's view is chosen from the "DisplayStyle" value in the registry and the
 * plug-in's class id. The first test runs CreateStyledView over a small table whose constructor
 * makes nothing, so only the choice of a row counts. The second asks CreateExpandedView and
 * CreateCondensedView for real views under two styles.
 */
#include "home/plugins/view_factory.h"

#include <gtest/gtest.h>

#include "include/home/errors.h"
#include "tests/home/plugins/plugin_registry_fixture.h"

namespace home {
namespace {

// A constructor that finds no memory: a row that is chosen answers E_OUTOFMEMORY, which tells it apart
// from E_NO_VIEW.
platform::RefPtr<IPluginView> NoMemory() {
  return nullptr;
}

constexpr ViewFactoryRow kQuartzViews[] = {{u"{892B90CB-9806-427e-8BED-F45C6A9E576B}", NoMemory}};
// Lumen has a row without views and Marble, used below, has no row at all; both must end in
// E_NO_VIEW.
constexpr StyleViewRow kTable[] = {{u"Lumen", {}}, {u"Quartz", kQuartzViews}, {u"Slate", kQuartzViews}};

class ViewFactoryTest : public testing::PluginRegistryTest {};

TEST_F(ViewFactoryTest, StyleAndClassIdMatchIgnoringCase) {
  struct Case {
    const char16_t* style;  // null: no "DisplayStyle"
    const char16_t* class_id;
    platform::HRESULT result;
  };
  for (const Case& c : {Case{u"qUARTZ", u"{892B90CB-9806-427E-8BED-F45C6A9E576B}", platform::E_OUTOFMEMORY},
                        Case{nullptr, u"{892b90cb-9806-427e-8bed-f45c6a9e576b}", platform::E_OUTOFMEMORY},
                        Case{u"Lumen", u"{892B90CB-9806-427E-8BED-F45C6A9E576B}", E_NO_VIEW},
                        Case{u"Quartz", u"{06BC7E69-CE13-4028-9454-C27A32F56197}", E_NO_VIEW},
                        Case{u"Marble", u"{892B90CB-9806-427E-8BED-F45C6A9E576B}", E_NO_VIEW}}) {
    // Drops the style the case before has set. The null case depends on this: it must find no
    // style and still reach a row that lists the class id.
    platform::CloseRegistryStore();
    if (c.style) {
      SetString(u"Software\\Zerizozed\\Plaza", u"DisplayStyle", c.style);
    }
    platform::RefPtr<IPluginView> view;
    EXPECT_EQ(CreateStyledView(kTable, c.class_id, &view), c.result);
    EXPECT_FALSE(view);
  }
}

}  // namespace
}  // namespace home

namespace home {
namespace {

TEST_F(ViewFactoryTest, TheStylesOfThisScreenHaveViewsForItsPlugins) {
  platform::RefPtr<IPluginView> view;
  EXPECT_EQ(CreateExpandedView(u"{1DE8DD6B-D74D-4D2E-A8C3-72439F2B8402}", &view), platform::S_OK);
  EXPECT_TRUE(view);
  SetString(u"Software\\Zerizozed\\Plaza", u"DisplayStyle", u"Quartz");
  EXPECT_EQ(CreateCondensedView(u"{892B90CB-9806-427E-8BED-F45C6A9E576B}", &view), platform::S_OK);
  SetString(u"Software\\Zerizozed\\Plaza", u"DisplayStyle", u"Lumen");
  EXPECT_EQ(CreateExpandedView(u"{1DE8DD6B-D74D-4D2E-A8C3-72439F2B8402}", &view), platform::S_OK);
  // The same class id has just given an expanded view, so a style that lacks the condensed one
  // must not borrow it from another style.
  EXPECT_EQ(CreateCondensedView(u"{1DE8DD6B-D74D-4D2E-A8C3-72439F2B8402}", &view), E_NO_VIEW);
}

}  // namespace
}  // namespace home
