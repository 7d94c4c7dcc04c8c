/*
 * These tests check how a control tree is written to and rebuilt in the registry below
 * kUialRootKey. Controls get keys made of their name and child index, nested like the tree, and
 * the helpers at the top read those keys back. The fixture clears the root key and then builds one
 * visible and one hidden branch, so each test starts from the same tree and an empty registry.
 * Both the window messages and the direct save call are covered.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/element/control.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "tests/framework/core/element/canvas_fixture.h"

namespace framework::testing {
namespace {

// Turns a path relative to the snapshot root into a full one: List_1 gains the root and a
// backslash in front, and an empty argument gives the root itself.
std::u16string Key(std::u16string_view below) {
  std::u16string path(kUialRootKey);
  if (!below.empty()) {
    path += u"\\";
    path += below;
  }
  return path;
}

// Any failure to open counts as absent. The scoped key closes the handle when the function
// returns.
bool KeyExists(std::u16string_view below) {
  ScopedRegistryKey key;
  return platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, Key(below), platform::KEY_READ, key.Put()) ==
         platform::ERROR_SUCCESS;
}

platform::DWORD ReadDword(std::u16string_view below, std::u16string_view name) {
  // The start value differs from what the tests expect, so a failed read also shows up in the
  // caller's comparison.
  platform::DWORD value = 0xDEADBEEF;
  EXPECT_EQ(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, Key(below), name, &value), platform::S_OK);
  return value;
}

std::u16string ReadString(std::u16string_view below, std::u16string_view name) {
  std::array<char16_t, kUialTextChars> text{};
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, Key(below), name, text))) {
    // The marker stands for any failed read. It lets a test tell a value that was not written from
    // an empty one.
    return u"<missing>";
  }
  return text.data();
}

class ControlSnapshotTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    // Keys left from an earlier test would make the checks for absent keys fail. The base SetUp
    // comes first because the controls below need its root_.
    ASSERT_EQ(RegDeleteTree(platform::HKEY_LOCAL_MACHINE, kUialRootKey), platform::S_OK);
    // Index 1 after the next attach: List, then a hidden Pane in front of it whose Item shows.
    list_ = AddControl(u"List", {-5, 20, 95, 70});
    pane_ = AddControl(u"Pane", {0, 0, 10, 10});
    item_ = AddControl(u"Item", {0, 0, 5, 5}, pane_.Get());
    EXPECT_EQ(list_->SetOpacity(0.5F), platform::S_OK);
    EXPECT_EQ(list_->SetVisibility(0.25F), platform::S_OK);
    EXPECT_EQ(list_->SetColor(0x00FF00), platform::S_OK);
    EXPECT_EQ(pane_->SetVisibility(0.0F), platform::S_OK);
  }

  platform::RefPtr<CControl> list_;
  platform::RefPtr<CControl> pane_;
  platform::RefPtr<CControl> item_;
};

TEST_F(ControlSnapshotTest, VisibleControlsWriteTheirValuesUnderIndexedKeys) {
  ASSERT_EQ(root_->OnMessage(WM_UIAL_SNAPSHOT, 0, 0), 0);
  EXPECT_EQ(ReadString(u"List_1", u"ID"), u"List");
  // The registry value is unsigned, so -5 is stored wrapped around, as 0xFFFFFFFB, and the
  // expected value gets the same cast.
  EXPECT_EQ(ReadDword(u"List_1", u"XPos"), static_cast<platform::DWORD>(-5));
  EXPECT_EQ(ReadDword(u"List_1", u"YPos"), 20U);
  EXPECT_EQ(ReadDword(u"List_1", u"SizeX"), 100U);
  EXPECT_EQ(ReadDword(u"List_1", u"SizeY"), 50U);
  // Visible is a flag, not the level: a visibility of 0.25 is written as 1. Opacity keeps its
  // fraction by being stored as text with six decimals.
  EXPECT_EQ(ReadDword(u"List_1", u"Visible"), 1U);
  EXPECT_EQ(ReadString(u"List_1", u"Opacity"), u"0.500000");
  EXPECT_EQ(ReadDword(u"List_1", u"Color"), 0x00FF00U);
  // A hidden control is skipped with everything below it, so Item has no key although its own
  // visibility was never lowered.
  EXPECT_FALSE(KeyExists(u"Pane_0"));
  EXPECT_FALSE(KeyExists(u"Pane_0\\Item_0"));
  EXPECT_EQ(std::u16string_view(list_->GetRegistryKeyPath().View()), Key(u"List_1"));
}

TEST_F(ControlSnapshotTest, ASecondSnapshotRecreatesEachKey) {
  // A foreign value and a foreign subkey are planted where the snapshot will write. Both must be
  // gone afterwards, which shows that the key is deleted with its subtree and not just
  // overwritten.
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, Key(u"List_1"), u"Stale", 1), platform::S_OK);
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, Key(u"List_1\\Old_0"), u"Stale", 1),
            platform::S_OK);
  ASSERT_EQ(root_->SaveChildrenToRegistry(), platform::S_OK);
  platform::DWORD stale = 0;
  EXPECT_NE(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, Key(u"List_1"), u"Stale", &stale), platform::S_OK);
  EXPECT_FALSE(KeyExists(u"List_1\\Old_0"));
  EXPECT_EQ(ReadString(u"List_1", u"ID"), u"List");
}

TEST_F(ControlSnapshotTest, RestoreCreatesMissingKeysAndKeepsValues) {
  ASSERT_EQ(root_->SaveChildrenToRegistry(), platform::S_OK);
  // Pane was hidden during the save and has no key yet. Showing it now makes the restore create
  // Pane_0 and Item_0, but only as bare keys, which is why its ID reads as missing below.
  ASSERT_EQ(pane_->SetVisibility(1.0F), platform::S_OK);
  ASSERT_EQ(root_->OnMessage(WM_UIAL_RESTORE, 0, 0), 0);
  EXPECT_EQ(ReadString(u"List_1", u"ID"), u"List");
  EXPECT_TRUE(KeyExists(u"Pane_0\\Item_0"));
  EXPECT_EQ(ReadString(u"Pane_0", u"ID"), u"<missing>");
}

TEST_F(ControlSnapshotTest, TooLongPathsAndNamesFail) {
  // A name of exactly kUialTextChars characters leaves no room for a terminator in a buffer of
  // that size.
  const std::u16string long_name(kUialTextChars, u'n');
  ASSERT_EQ(list_->SetName(long_name), platform::S_OK);
  EXPECT_TRUE(platform::Failed(root_->SaveChildrenToRegistry()));
  ScopedRegistryKey key;
  ASSERT_EQ(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, Key(u"Direct"), key.Put()), platform::S_OK);
  // Here the control is saved by itself under a key the test opened, so the failure does not
  // depend on the walk over the root's children.
  EXPECT_TRUE(platform::Failed(list_->SaveToRegistry(key.Get(), u"", false)));
}

}  // namespace
}  // namespace framework::testing
