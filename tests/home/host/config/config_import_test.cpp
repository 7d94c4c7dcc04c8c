/*
 * Imports small plug-in documents from a registry value and checks which settings they write or
 * which error they return. A test first puts its defaults in place, then calls Import, and then
 * reads the result with Setting or SettingNumber. Together the cases fix how defaults and document
 * combine, how attributes and parameters become strings or numbers, and which failure belongs to
 * which mistake.
 */
#include "home/host/config/config_import.h"

#include <string>

#include <gtest/gtest.h>

#include "include/home/errors.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/host/config/import_fixture.h"

namespace home::testing {
namespace {

using platform::S_OK;

// Must match the text that ImportTest::Setting returns for a value it can't read.
constexpr std::u16string_view kMissing = u"<missing>";

TEST_F(ImportTest, RootValuesAndDefaults) {
  // Defaults have to be written before the import, which carries them into the settings, including
  // those in sub-keys.
  SetDefault({}, u"DefaultXML", u"<Plugins/>");
  SetDefault(u"CClock\\Images", u"pzClock_alarm", u"5");
  ASSERT_EQ(Import(u"<Plugins Order=\"\" CPRFileName=\"slate\" SMSMMSOverride=\"7\"/>"), S_OK);
  EXPECT_EQ(Setting({}, u"DisplayStyle"), u"Slate");
  EXPECT_EQ(Setting({}, u"Plugins"), u"");
  EXPECT_EQ(Setting({}, u"CPRFile"), u"slate");
  // The override is stored as a flag: the document's 7 becomes 1.
  EXPECT_EQ(SettingNumber({}, u"SMSMMSOverride"), 1u);
  // The attribute is absent, yet a 0 was written. SettingNumber would return 0xDEADBEEF if there
  // were no value.
  EXPECT_EQ(SettingNumber({}, u"EmailOverride"), 0u);
  EXPECT_EQ(Setting({}, u"DefaultXML"), u"<Plugins/>");
  EXPECT_EQ(Setting(u"CClock\\Images", u"pzClock_alarm"), u"5");

  // A style in the defaults overrides the document's.
  SetDefault({}, u"DisplayStyle", u"Quartz");
  ASSERT_EQ(Import(u"<Plugins DisplayStyle=\"Lumen\" Order=\"\" CPRFileName=\"x\"/>"), S_OK);
  EXPECT_EQ(Setting({}, u"DisplayStyle"), u"Quartz");
}

TEST_F(ImportTest, DocumentsThatFailWriteNothing) {
  // One text that is no XML, one with the wrong root element and one that is cut off. All three
  // return the same E_FAIL.
  for (std::u16string_view xml : {u"not xml", u"<Other Order=\"\" CPRFileName=\"x\"/>", u"<Plugins"}) {
    EXPECT_EQ(Import(xml), platform::E_FAIL) << std::string(xml.begin(), xml.end());
    // A successful import writes DisplayStyle even when the document has none, so its absence
    // shows that nothing was written.
    EXPECT_EQ(Setting({}, u"DisplayStyle"), kMissing);
  }
  ASSERT_EQ(platform::RegistrySetString(settings_.Get(), {}, u"Empty", u""), S_OK);
  // A value that exists but holds no bytes gives E_UNEXPECTED, while one that does not exist keeps
  // the registry's own error.
  ASSERT_EQ(platform::RegSetValueEx(settings_.Get(), u"Nothing", platform::REG_SZ, {}), platform::ERROR_SUCCESS);
  EXPECT_EQ(InitializeFromRegKey(settings_.Get(), u"Nothing", defaults_.Get(), settings_.Get()),
            platform::E_UNEXPECTED);
  EXPECT_EQ(InitializeFromRegKey(settings_.Get(), u"Absent", defaults_.Get(), settings_.Get()),
            platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
}

// The value's bytes need not end in a terminator.
TEST_F(ImportTest, ReadsAnUnterminatedValue) {
  const std::u16string xml = u"<Plugins Order=\"\" CPRFileName=\"bare\"/>";
  // The extra byte is the first half of the string's terminator. The stored size is therefore odd
  // and the terminator incomplete, and the reader has to find the end of the text from the size.
  ASSERT_EQ(platform::RegSetValueEx(settings_.Get(), u"Bare", platform::REG_SZ,
                                    {reinterpret_cast<const platform::BYTE*>(xml.data()), xml.size() * 2 + 1}),
            platform::ERROR_SUCCESS);
  ASSERT_EQ(InitializeFromRegKey(settings_.Get(), u"Bare", defaults_.Get(), settings_.Get()), S_OK);
  EXPECT_EQ(Setting({}, u"CPRFile"), u"bare");
}

TEST_F(ImportTest, StaticPlugins) {
  // Both the icon list and the Image element name this file, and a path to a missing file is
  // refused. The three letters are not a picture, so the import does not depend on decoding it.
  Put(system_, "Windows/icon.png", "png");
  // An Image ID is accepted only if the plug-in has a default with that name under its Images key.
  SetDefault(u"Clock\\Images", u"pzClock_alarm", u"1");
  SetDefault(u"Kept", u"GUID", u"{11111111-2222-3333-4444-555555555555}");
  // "Nowhere" is in the order but has no element, and the import still succeeds. "Clock" has both
  // a static and a custom element, to show which one is used.
  ASSERT_EQ(Import(u"<Plugins Order='Clock;Kept;Nowhere' CPRFileName='c'>"
                   u"<StaticPlugin Name='Clock' LocName='Clock' GUID='{A}' IconPaths='2@slateres.dll;icon.png'>"
                   u"<Image ID='pzClock_alarm'>\\Windows\\icon.png</Image>"
                   u"<Parameter Name='Zero'>0</Parameter><Parameter Name='Twelve'>12abc</Parameter>"
                   u"<Parameter Name='Word'>abc</Parameter><Parameter Name='Minus'>-3</Parameter>"
                   u"</StaticPlugin>"
                   u"<StaticPlugin Name='Kept' LocName='Kept'/>"
                   u"<CustomPlugin Name='Clock' LocName='Other'/>"
                   u"</Plugins>"),
            S_OK);
  EXPECT_EQ(Setting(u"Clock", u"GUID"), u"{A}");
  // The static element wins; the custom one would have left "Other".
  EXPECT_EQ(Setting(u"Clock", u"LocName"), u"Clock");
  EXPECT_EQ(Setting(u"Clock", u"ICONPATHS"), u"2@slateres.dll;icon.png");
  EXPECT_EQ(Setting(u"Clock\\Images", u"pzClock_alarm"), u"\\Windows\\icon.png");
  EXPECT_EQ(SettingNumber(u"Clock", u"Zero"), 0u);
  // A parameter that starts with a number is stored as a number and the rest is dropped, so
  // "12abc" becomes 12. "abc" has no number and stays a string.
  EXPECT_EQ(SettingNumber(u"Clock", u"Twelve"), 12u);
  EXPECT_EQ(Setting(u"Clock", u"Word"), u"abc");
  // Negative numbers wrap into the unsigned DWORD: -3 is 2^32 - 3, or 0xFFFFFFFD.
  EXPECT_EQ(SettingNumber(u"Clock", u"Minus"), 0xFFFFFFFDu);
  // The element gives no GUID, so the one from the defaults remains.
  EXPECT_EQ(Setting(u"Kept", u"GUID"), u"{11111111-2222-3333-4444-555555555555}");
  EXPECT_EQ(Setting(u"Nowhere", u"GUID"), kMissing);
}

TEST_F(ImportTest, CustomPlugins) {
  // Titles can give their text as a LocText attribute, as CondensedTitle does, or as a LocText
  // child element, as TitleText does. Page elements may stand in a different sequence from the
  // Order list.
  ASSERT_EQ(Import(u"<Plugins Order='Feed;Pages' CPRFileName='c'>"
                   u"<CustomPlugin Name='Feed' LocName='Feed' DataSource='Home' Layout='feed'>"
                   u"<Pages Order='Page1'><Page Name='Page1'/></Pages></CustomPlugin>"
                   u"<CustomPlugin Name='Pages' LocName='Pages'>"
                   u"<CondensedTitle LocText='Offers'/>"
                   u"<Pages Order='Page2;Page1;Page3'>"
                   u"<Page Name='Page1' ActionURL='a.exe;-1'><TitleText><LocText>First</LocText></TitleText></Page>"
                   u"<Page Name='Page2' ActionURL='b.exe;-2' SK2URL='c.exe;-3' SmallIcon='4'>"
                   u"<SK2Text LocText='Go'/></Page>"
                   u"</Pages></CustomPlugin></Plugins>"),
            S_OK);
  EXPECT_EQ(Setting(u"Feed", u"DataSource"), u"Home");
  EXPECT_EQ(Setting(u"Feed", u"Layout"), u"feed");
  // Feed has a data source and a layout, and its Pages element leaves no page list behind.
  EXPECT_EQ(Setting(u"Feed", u"Pages"), kMissing);
  // Neither the document nor the defaults name a GUID here, so this one is supplied by the import.
  // Pages get a different one, checked below.
  EXPECT_EQ(Setting(u"Feed", u"GUID"), u"{C5A51777-B837-447d-8947-FAF3FF9D570B}");
  EXPECT_EQ(Setting(u"Pages", u"CONDENSEDTITLE"), u"Offers");
  // The list is stored as the Order attribute gives it, not in the sequence of the elements.
  EXPECT_EQ(Setting(u"Pages", u"Pages"), u"Page2;Page1;Page3");
  EXPECT_EQ(Setting(u"Pages\\Page1", u"ACTIONURL"), u"a.exe;-1");
  EXPECT_EQ(Setting(u"Pages\\Page1", u"TITLETEXT"), u"First");
  EXPECT_EQ(Setting(u"Pages\\Page1", u"GUID"), u"{2F710F22-9F19-43fa-8F35-9927D246B078}");
  EXPECT_EQ(Setting(u"Pages\\Page2", u"SK2URL"), u"c.exe;-3");
  EXPECT_EQ(Setting(u"Pages\\Page2", u"SK2TEXT"), u"Go");
  EXPECT_EQ(Setting(u"Pages\\Page2", u"SMALLICON"), u"4");
  // A page that is listed but has no element is skipped without failing the import.
  EXPECT_EQ(Setting(u"Pages\\Page3", u"GUID"), kMissing);
}

TEST_F(ImportTest, FailuresOfPluginElements) {
  // One default with a value and one that is empty. They separate two failures below: an ID
  // without a default is a bad ID, while an ID whose default is empty is a bad value.
  SetDefault(u"P\\Images", u"pzClock_alarm", u"1");
  SetDefault(u"P\\Images", u"pzMusic_noalbumart", u"");
  struct Case {
    std::u16string_view plugin;
    platform::HRESULT result;
  };
  // The codes depend on the place of the mistake. An empty IconPaths or an empty entry in it gives
  // E_FAIL, but an entry naming a missing file gives E_IMPORT_BAD_VALUE. A Pages element without
  // Order reports a missing attribute, unlike the root element at the end of this test.
  const Case cases[] = {
      {u"<StaticPlugin Name='P'/>", E_IMPORT_MISSING_ATTRIBUTE},
      {u"<StaticPlugin Name='P' LocName='P' IconPaths=''/>", platform::E_FAIL},
      {u"<StaticPlugin Name='P' LocName='P' IconPaths='1;;2'/>", platform::E_FAIL},
      {u"<StaticPlugin Name='P' LocName='P' IconPaths='1;missing.png'/>", E_IMPORT_BAD_VALUE},
      {u"<StaticPlugin Name='P' LocName='P'><Image ID='pzUnknown'>1</Image></StaticPlugin>", E_IMPORT_BAD_IMAGE_ID},
      {u"<StaticPlugin Name='P' LocName='P'><Image ID='pzMyPhotos_DRM'>1</Image></StaticPlugin>",
       E_IMPORT_BAD_IMAGE_ID},
      {u"<StaticPlugin Name='P' LocName='P'><Image ID='pzMusic_noalbumart'>1</Image></StaticPlugin>",
       E_IMPORT_BAD_VALUE},
      {u"<StaticPlugin Name='P' LocName='P'><Image ID=''>1</Image></StaticPlugin>", platform::E_FAIL},
      {u"<StaticPlugin Name='P' LocName='P'><Image ID='pzClock_alarm'></Image></StaticPlugin>", E_IMPORT_BAD_VALUE},
      {u"<StaticPlugin Name='P' LocName='P'><Image ID='pzClock_alarm'>0</Image></StaticPlugin>", E_IMPORT_BAD_VALUE},
      {u"<StaticPlugin Name='P' LocName='P'><Parameter Name='X'></Parameter></StaticPlugin>", E_IMPORT_EMPTY_PARAMETER},
      {u"<CustomPlugin Name='P' LocName='P'><Pages/></CustomPlugin>", E_IMPORT_MISSING_ATTRIBUTE},
      {u"<CustomPlugin Name='P' LocName='P'><Pages Order='Page1;Page99'/></CustomPlugin>", E_IMPORT_BAD_PAGE_NAME},
      {u"<CustomPlugin Name='P' LocName='P'><Pages Order='Page1'><Page Name='Page1' Picture=''/></Pages>"
       u"</CustomPlugin>",
       platform::E_FAIL},
      {u"<CustomPlugin Name='P' LocName='P'><Pages Order='Page1'><Page Name='Page1' SmallIcon='x'/></Pages>"
       u"</CustomPlugin>",
       E_IMPORT_BAD_VALUE},
      // A plug-in element without a name fails every search that walks past it.
      {u"<StaticPlugin LocName='Q'/><StaticPlugin Name='P' LocName='P'/>",
       platform::HRESULT_FROM_WIN32(platform::ERROR_NOT_FOUND)},
  };
  for (const Case& c : cases) {
    // Copying each UTF-16 unit into a char works because these documents are plain ASCII.
    SCOPED_TRACE(std::string(c.plugin.begin(), c.plugin.end()));
    // The wrapper is valid and lists only P, so the result comes from the plug-in elements.
    // Settings are not cleared between cases, which is why only the result is compared.
    const std::u16string xml = u"<Plugins Order='P' CPRFileName='c'>" + std::u16string(c.plugin) + u"</Plugins>";
    EXPECT_EQ(Import(xml), c.result);
  }
  // A name of 59 characters in the order list is already too long, even with no element for it.
  const std::u16string long_name(59, u'n');
  EXPECT_EQ(Import(u"<Plugins Order='" + long_name + u"' CPRFileName='c'/>"), E_TOKEN_TOO_LONG);
  // A root without Order gives the same error as a plug-in element without a name, not
  // E_IMPORT_MISSING_ATTRIBUTE.
  EXPECT_EQ(Import(u"<Plugins CPRFileName='c'/>"), platform::HRESULT_FROM_WIN32(platform::ERROR_NOT_FOUND));
}

}  // namespace
}  // namespace home::testing
