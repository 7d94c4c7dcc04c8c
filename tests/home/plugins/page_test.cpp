/*
 * Exercises a page's property store: text and flags written through SetPageProperty, SetPageString
 * or SetProperties are read back through the getters, the image lookup and the registry. The
 * fixture supplies a fresh, initialised page with no source plug-in, while the icon test builds
 * pages of its own that name one. ParseImageText is also checked directly, because the image
 * lookup depends on how it sorts a text into resource, file or nothing.
 */
#include "home/plugins/page.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/plugin_registry_fixture.h"

namespace home {
namespace {

using platform::RefPtr;

class PageTest : public testing::PluginRegistryTest {
 protected:
  void SetUp() override {
    PluginRegistryTest::SetUp();
    // Made without a source plug-in, so it needs no icon list in the registry to initialise.
    page_ = platform::MakeRef<CPage>();
    ASSERT_EQ(page_->Initialize(), platform::S_OK);
  }

  RefPtr<CPage> page_;
};

TEST_F(PageTest, DeletedPropertyDisappearsUntilSetAgain) {
  ASSERT_EQ(SetPageProperty(page_.Get(), PropertyId::kTitle, u"Inbox"), platform::S_OK);
  // The deleted flag outweighs the text in the same record: the text must not be stored.
  const PropertyRecord deleted{PropertyId::kTitle, kPropertyDeleted, u"ignored"};
  ASSERT_EQ(page_->SetProperties(std::span(&deleted, 1)), platform::S_OK);
  // The two ways of reading differ for a missing property: the lookup gives null, the text getter
  // an empty string.
  EXPECT_EQ(page_->FindProperty(PropertyId::kTitle), nullptr);
  EXPECT_EQ(page_->GetTitle(), u"");

  ASSERT_EQ(SetPageProperty(page_.Get(), PropertyId::kTitle, u"Outbox"), platform::S_OK);
  EXPECT_EQ(page_->GetTitle(), u"Outbox");
  // A null text deletes as well.
  ASSERT_EQ(SetPageProperty(page_.Get(), PropertyId::kTitle, nullptr), platform::S_OK);
  EXPECT_EQ(page_->GetString(PropertyId::kTitle), u"");
}

TEST_F(PageTest, DisplayTextsAreCleanedAndCut) {
  struct Case {
    std::u16string_view text;
    std::size_t capacity;
    std::u16string_view stored;
  };
  // Control characters become spaces one for one, so a carriage return and line feed give two. The
  // capacity includes the terminator: with 4, "a b c" is cut to the three characters "a b", and
  // with 1 nothing fits.
  for (const Case& c : {Case{u"a\tb\nc", 4, u"a b"}, Case{u"one\r\ntwo", 80, u"one  two"}, Case{u"", 4, u""},
                        Case{u"abcdef", 1, u""}}) {
    // The cases share one property, so the empty results also show that the text of the case
    // before was replaced.
    ASSERT_EQ(SetPageString(page_.Get(), c.text, PropertyId::kText1, c.capacity), platform::S_OK);
    EXPECT_EQ(page_->GetText1(), c.stored) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(PageTest, ImageTextsNameResourcesFilesOrNothing) {
  struct Case {
    const char16_t* text;
    ImageKind kind;
    platform::WORD id;
  };
  // A number names a resource, with or without a module after the @. Zero is not accepted as an id
  // and falls through to a file name, while empty and null texts name nothing.
  for (const Case& c :
       {Case{u"2100", ImageKind::kModuleResource, 2100}, Case{u"2100@tapres.dll", ImageKind::kModuleResource, 2100},
        Case{u"\\Windows\\clock.png", ImageKind::kFile, 0}, Case{u"0", ImageKind::kFile, 0},
        Case{u"", ImageKind::kNone, 0}, Case{nullptr, ImageKind::kNone, 0}}) {
    ImageRef image;
    ASSERT_EQ(ParseImageText(c.text, &image), platform::S_OK);
    EXPECT_EQ(image.kind, c.kind);
    EXPECT_EQ(image.resource_id, c.id);
    // Both sides are pointers, so this demands the very text that was passed in, not a copy; the
    // caller has to keep that text alive as long as the reference is used.
    EXPECT_EQ(image.path, c.kind == ImageKind::kFile ? c.text : nullptr);
  }
}

TEST_F(PageTest, ImagePropertiesPointIntoThePage) {
  ASSERT_EQ(SetPageProperty(page_.Get(), PropertyId::kPicture, u"\\Windows\\a.png"), platform::S_OK);
  ImageRef image;
  ASSERT_EQ(page_->GetImage(PropertyId::kPicture, &image), platform::S_OK);
  ASSERT_EQ(image.kind, ImageKind::kFile);
  // Compares addresses: the image borrows the text stored in the page, so it should not be used
  // after that property changes.
  EXPECT_EQ(image.path, page_->FindProperty(PropertyId::kPicture)->text.c_str());

  // A property marked as carrying no image, and an id that is no image property, give none.
  const PropertyRecord no_image{PropertyId::kSmallIcon, kPropertyNoImage, u"\\Windows\\b.png"};
  ASSERT_EQ(page_->SetProperties(std::span(&no_image, 1)), platform::S_OK);
  ASSERT_EQ(page_->GetImage(PropertyId::kSmallIcon, &image), platform::S_OK);
  EXPECT_EQ(image.kind, ImageKind::kNone);
  // The text would parse as a file, so getting no image shows that the property id decides before
  // the text is looked at.
  ASSERT_EQ(SetPageProperty(page_.Get(), PropertyId::kText1, u"\\Windows\\a.png"), platform::S_OK);
  ASSERT_EQ(page_->GetImage(PropertyId::kText1, &image), platform::S_OK);
  EXPECT_EQ(image.kind, ImageKind::kNone);
  // Custom image properties do count as images, and the text 7 is read as a resource id.
  ASSERT_EQ(SetPageProperty(page_.Get(), CustomImage(19), u"7"), platform::S_OK);
  ASSERT_EQ(page_->GetImage(CustomImage(19), &image), platform::S_OK);
  EXPECT_EQ(image.kind, ImageKind::kModuleResource);
}

TEST_F(PageTest, ElementsBindByViewPanelNumberAndKind) {
  struct Case {
    ViewKind view;
    bool panel;
    int number;
    ElementKind element;
    PropertyId id;
  };
  constexpr auto kText = ElementKind::kText;
  constexpr auto kImage = ElementKind::kImage;
  // Outside the panel only element 1 is bound, and the condensed view has no image at all. In the
  // expanded panel, texts 1 to 6 map to kText1 to kText6, with 0 and 7 checked as the first
  // numbers beyond either end.
  for (const Case& c : {Case{ViewKind::kCondensed, false, 1, kText, PropertyId::kTitle},
                        Case{ViewKind::kCondensed, false, 2, kText, PropertyId::kNone},
                        Case{ViewKind::kCondensed, false, 1, kImage, PropertyId::kNone},
                        Case{ViewKind::kExpanded, false, 1, kText, PropertyId::kTitle},
                        Case{ViewKind::kExpanded, false, 1, kImage, PropertyId::kPicture},
                        Case{ViewKind::kExpanded, false, 2, kText, PropertyId::kNone},
                        Case{ViewKind::kExpanded, true, 1, kText, PropertyId::kText1},
                        Case{ViewKind::kExpanded, true, 3, kText, PropertyId::kText3},
                        Case{ViewKind::kExpanded, true, 6, kText, PropertyId::kText6},
                        Case{ViewKind::kExpanded, true, 7, kText, PropertyId::kNone},
                        Case{ViewKind::kExpanded, true, 0, kText, PropertyId::kNone},
                        Case{ViewKind::kExpanded, true, 1, kImage, PropertyId::kSmallIcon}}) {
    EXPECT_EQ(page_->GetPropertyId(c.view, c.panel, c.number, c.element), c.id)
        << static_cast<int>(c.view) << " " << c.panel << " " << c.number;
  }
}

TEST_F(PageTest, SavesEveryStateValueEmptyWhenAbsent) {
  // The only one of the checked values that is set; it is saved under kActionUrlValue.
  ASSERT_EQ(SetPageProperty(page_.Get(), PropertyId::kActionCommand, u"a.exe;-1"), platform::S_OK);
  constexpr char16_t kKey[] = u"Software\\Test\\Page";
  platform::HKEY key;
  ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kKey, 0, platform::KEY_ALL_ACCESS, &key, nullptr),
            platform::ERROR_SUCCESS);
  EXPECT_EQ(page_->SaveToRegistry(key), platform::S_OK);
  platform::RegCloseKey(key);
  for (const char16_t* name :
       {kPictureNameValue, kIconNameValue, kSoftKey2UrlValue, kTalkUrlValue, kLine2IconNameValue, kActionUrlValue}) {
    std::array<char16_t, 40> value{};
    // The read has to succeed for each name, so a property that is absent must be written as an
    // empty value rather than left out.
    ASSERT_EQ(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kKey, name, value), platform::S_OK);
    EXPECT_EQ(std::u16string_view(value.data()), name == kActionUrlValue ? u"a.exe;-1" : u"");
  }
}

TEST_F(PageTest, IconComesFromTheSourcePluginsList) {
  // The list is split at the semicolon and its first entry becomes the page's icon name: 11, not
  // 12.
  SetString(u"Software\\Zerizozed\\Plaza\\CClock", u"ICONPATHS", u"11;12");
  RefPtr<CPage> page = platform::MakeRef<CPage>(u"CClock");
  ASSERT_EQ(page->Initialize(), platform::S_OK);
  EXPECT_EQ(page->GetString(PropertyId::kIconName), u"11");

  // A source without a valid first icon keeps the page from initialising.
  SetString(u"Software\\Zerizozed\\Plaza\\CClock", u"ICONPATHS", u"\\Windows\\missing.png;12");
  RefPtr<CPage> broken = platform::MakeRef<CPage>(u"CClock");
  // The second entry, 12, does not make up for a first one that names a missing file.
  EXPECT_TRUE(platform::Failed(broken->Initialize()));
}

}  // namespace
}  // namespace home
