/*
 * Loads small XML layouts into a CForm under the fixture's canvas and checks what comes out:
 * registry keys, result codes, names, raised events and screen pixels. Commands and the snapshot
 * request are sent to the canvas window, and the fixture's hook passes them to the form that
 * LoadForm made current. The registry helpers read below one root key, so expectations name only
 * the path under it.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/text.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/messages.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {
namespace {

// B is hidden and declared last, so the snapshot test can tell a skipped layer from a written one.
constexpr char kSnapshotLayout[] =
    "<Form ID=\"F\">"
    "<Layer ID=\"A\" Left=\"10\" Top=\"20\" Width=\"100\" Height=\"50\">"
    "<Text ID=\"T\" Text=\"Hi\" FontFamily=\"Tahoma\" FontSize=\"9\" ForeColor=\"00FF00\" Width=\"90\" Height=\"20\"/>"
    "</Layer>"
    "<Layer ID=\"B\" Visibility=\"0\"/>"
    "</Form>";

// An empty path yields the root key itself with no trailing backslash; "A_1\T_0" yields the root,
// a backslash and then that path.
std::u16string Key(std::u16string_view below) {
  std::u16string key(kUialRootKey);
  if (!below.empty()) {
    key += u"\\";
    key += below;
  }
  return key;
}

// A failed read is reported here and not at the caller, so the value name goes into the message.
// The start value 0xDEAD matches none of the expected numbers.
platform::DWORD ReadDword(std::u16string_view below, std::u16string_view name) {
  platform::DWORD value = 0xDEAD;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, Key(below), name, &value), platform::S_OK)
      << std::string(name.begin(), name.end());
  return value;
}

// The buffer starts zeroed and the result ends at the first null character. An expected empty
// string still needs a successful read, because the result code is checked too.
std::u16string ReadString(std::u16string_view below, std::u16string_view name) {
  std::array<char16_t, kUialTextChars> text{};
  EXPECT_EQ(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, Key(below), name, text), platform::S_OK)
      << std::string(name.begin(), name.end());
  return std::u16string(text.data());
}

// Any failure to open counts as absent. The handle has a value only after a successful open, so
// only then is it closed.
bool KeyExists(std::u16string_view below) {
  platform::HKEY key;
  const bool exists = platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, Key(below), platform::KEY_READ, &key) == 0;
  if (exists) {
    platform::RegCloseKey(key);
  }
  return exists;
}

using FormTest = HostTest;

TEST_F(FormTest, SnapshotWritesTheVisibleTreeAndDropsStaleKeys) {
  ASSERT_GE(LoadForm("snapshot.cpr", kSnapshotLayout), 0);
  platform::HKEY stale;
  // No element of the layout would produce this key, so its absence at the end shows that the
  // snapshot clears what was there before.
  ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, Key(u"Stale_9"), 0, platform::KEY_ALL_ACCESS, &stale,
                                     nullptr),
            0);
  platform::RegCloseKey(stale);

  // SendMessage returns once the message has been handled, so the registry can be read right away.
  platform::SendMessage(canvas_->GetHostedWindow(), WM_UIAL_SNAPSHOT, 0, 0);

  EXPECT_EQ(ReadString(u"", u"ID"), u"F");
  // Fractional numbers are stored as text with six decimals, which is why FontSize "9" reads back
  // as "9.000000".
  EXPECT_EQ(ReadString(u"", u"Opacity"), u"0.000000");
  EXPECT_EQ(ReadDword(u"", u"IdSK1"), 1U);
  EXPECT_EQ(ReadDword(u"", u"IdSK2"), 2U);
  EXPECT_EQ(ReadDword(u"", u"IdSKDefault"), 2U);
  EXPECT_EQ(ReadDword(u"", u"SetForeground"), 1U);
  EXPECT_EQ(ReadString(u"", u"WindowName"), u"");
  // A is declared first yet has number 1, with the later, hidden B as its only sibling.
  EXPECT_EQ(ReadDword(u"A_1", u"XPos"), 10U);
  EXPECT_EQ(ReadDword(u"A_1", u"SizeX"), 100U);
  EXPECT_EQ(ReadString(u"A_1", u"Opacity"), u"0.000000");
  // An empty value name reads the key's default value, which repeats the element's text.
  EXPECT_EQ(ReadString(u"A_1\\T_0", u""), u"Hi");
  EXPECT_EQ(ReadString(u"A_1\\T_0", u"Text"), u"Hi");
  EXPECT_EQ(ReadString(u"A_1\\T_0", u"FontSize"), u"9.000000");
  EXPECT_EQ(ReadString(u"A_1\\T_0", u"Type"), u"CText");
  EXPECT_EQ(ReadDword(u"A_1\\T_0", u"Color"), 0x00FF00U);
  EXPECT_FALSE(KeyExists(u"B_0"));
  EXPECT_FALSE(KeyExists(u"Stale_9"));
}

TEST_F(FormTest, LoadFailuresAreReportedAndBuildNothing) {
  struct Case {
    const char* xml;
    platform::HRESULT result;
  };
  // The failures sit at different depths: an element inside two layers, an attribute of the root,
  // and the root itself. The first one fails after outer elements have been read, so the empty
  // canvas shows that no partial tree stays attached.
  const Case cases[] = {
      {"<Form><Layer><Layer><Blob/></Layer></Layer></Form>", platform::E_FAIL},
      {"<Form idSK1=\"-1\"/>", platform::E_FAIL},
      {"<Layer/>", platform::E_FAIL},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LoadForm("broken.cpr", test.xml), test.result) << test.xml;
    EXPECT_EQ(canvas_->GetChildCount(), 0U) << test.xml;
  }
  form_ = platform::MakeRef<CForm>();
  EXPECT_EQ(form_->Load(canvas_.Get(), u"\\windows\\missing.cpr", ReaderFlags::kNone),
            platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND));
  // The file is still missing, yet the answer is E_INVALIDARG, so the parent is checked before the
  // file is opened.
  EXPECT_EQ(form_->Load(nullptr, u"\\windows\\missing.cpr", ReaderFlags::kNone), platform::E_INVALIDARG);
  const platform::RefPtr<CControl> loose = platform::MakeRef<CControl>();
  Put(system_, "windows/plain.cpr", "<Form/>");
  // The file exists and holds a valid form, which leaves the parent, a control under no canvas, as
  // the cause of the failure.
  EXPECT_EQ(form_->Load(loose.Get(), u"\\windows\\plain.cpr", ReaderFlags::kNone), platform::E_OUTOFMEMORY);
}

TEST_F(FormTest, AFormWithoutIdIsNamedAfterItsFile) {
  ASSERT_GE(LoadForm("home_240x320.cpr", "<Form/>"), 0);
  // Folder and extension are both cut: \windows\home_240x320.cpr gives home_240x320.
  EXPECT_EQ(std::u16string_view(form_->GetName()), u"home_240x320");
  EXPECT_EQ(form_->GetParent(), canvas_.Get());
}

TEST_F(FormTest, SoftKeyAndMenuCommandsRaiseTheirEvents) {
  ASSERT_GE(LoadForm("keys.cpr", "<Form/>"), 0);
  struct Fired {
    int count = 0;
  } sk1, last_item;
  // The unary plus turns the lambda into a plain function pointer. It can capture nothing, so the
  // counter arrives as the first argument.
  const auto count = +[](Fired* fired, CControl* /*sender*/, CEventArgs* /*args*/) {
    ++fired->count;
    return platform::S_OK;
  };
  form_->OnSK1().Add(MakeDelegate(&sk1, count));
  form_->OnMenuItem(kSoftKeyMenuItems - 1).Add(MakeDelegate(&last_item, count));
  const platform::HWND window = canvas_->GetHostedWindow();
  EXPECT_EQ(platform::SendMessage(window, platform::WM_COMMAND, kSoftKey1Command, 0), 1);
  // 40116 is the command of the last menu item and 40117 the first one beyond the menu, which
  // answers 0 for not handled.
  EXPECT_EQ(platform::SendMessage(window, platform::WM_COMMAND, 40116, 0), 1);
  EXPECT_EQ(platform::SendMessage(window, platform::WM_COMMAND, 40117, 0), 0);
  EXPECT_EQ(sk1.count, 1);
  EXPECT_EQ(last_item.count, 1);
  // A hidden form leaves its commands unhandled: the answer drops to 0 and the count stays at 1.
  ASSERT_EQ(form_->SetVisibility(0.0F), platform::S_OK);
  EXPECT_EQ(platform::SendMessage(window, platform::WM_COMMAND, kSoftKey1Command, 0), 0);
  EXPECT_EQ(sk1.count, 1);
}

TEST_F(FormTest, LaterLayersLieOnTopAndVisibilityFadesTheSubtree) {
  ASSERT_GE(LoadForm("paint.cpr",
                     "<Form Width=\"240\" Height=\"320\"><Layer ID=\"P\" Width=\"240\" Height=\"320\">"
                     "<Layer Left=\"0\" Top=\"0\" Width=\"60\" Height=\"60\" Color=\"FF0000\" Opacity=\"1\"/>"
                     "<Layer Left=\"40\" Top=\"40\" Width=\"60\" Height=\"60\" Color=\"0000FF\" Opacity=\"1\"/>"
                     "</Layer></Form>"),
            0);
  // The squares span 0 to 59 and 40 to 99, so (50, 50) lies in both and must show the later, blue
  // one.
  EXPECT_EQ(PixelAt(10, 10), 0xFF0000U);
  EXPECT_EQ(PixelAt(50, 50), 0x0000FFU);
  EXPECT_EQ(PixelAt(90, 90), 0x0000FFU);
  // P has no colour of its own, so the change at (10, 10) comes from its child: red 255 at half
  // visibility is about 128, with 2 allowed for rounding.
  ASSERT_EQ(form_->FindDescendant(u"P")->SetVisibility(0.5F), platform::S_OK);
  const std::uint32_t faded = PixelAt(10, 10);
  EXPECT_NEAR(static_cast<int>(faded >> 16), 128, 2);
  EXPECT_EQ(faded & 0xFFFFU, 0U);
}

TEST_F(FormTest, ChildrenPastTheEdgeAreCutUnlessClipIsOff) {
  // The second form lies over the first.
  for (const bool clip : {true, false}) {
    // The parent ends at x 50 and the child covers x 40 to 79. So x 45 is inside both, while x 70
    // is drawn only when the parent does not clip.
    const std::string layout =
        std::string(
            "<Form Width=\"240\" Height=\"320\"><Layer Left=\"0\" Top=\"0\" Width=\"50\" Height=\"50\" Clip=\"") +
        (clip ? "True" : "False") +
        "\"><Layer Left=\"40\" Top=\"0\" Width=\"40\" Height=\"20\" Color=\"00FF00\" Opacity=\"1\"/>"
        "</Layer></Form>";
    ASSERT_GE(LoadForm("clip.cpr", layout), 0);
    EXPECT_EQ(PixelAt(45, 10), 0x00FF00U);
    EXPECT_EQ(PixelAt(70, 10), clip ? 0U : 0x00FF00U) << clip;
  }
}

}  // namespace
}  // namespace framework::testing
