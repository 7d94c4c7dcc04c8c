/*
 * Checks the calls that tell whether a file is protected, whether an owner window may show it, and
 * that open it and count its uses. The fixture gives every test a plain picture in the data folder
 * and a window to act as owner. A test marks the picture through the control calls and then
 * compares the answers. TearDown clears the marks, so none carries over into the next test.
 */
#include "platform/files/file_rights.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/files/file.h"
#include "platform/files/file_rights_control.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

constexpr char16_t kPicture[] = u"\\My Documents\\song.jpg";

class FileRightsTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    Put(data_, "My Documents/song.jpg", "protected bytes");
    WNDCLASS window_class;
    window_class.lpfnWndProc = &DefWindowProc;
    window_class.lpszClassName = u"RightsOwner";
    RegisterClass(window_class);
    owner_ = CreateWindowEx(0, u"RightsOwner", u"", 0, 0, 0, 1, 1, HWND{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(owner_);
  }
  void TearDown() override {
    DestroyWindow(owner_);
    ClearFileProtection();
    DeviceFixture::TearDown();
  }

  HWND owner_;
};

TEST_F(FileRightsTest, OrdinaryFilesAreUnprotectedAndShowable) {
  // Starts as the opposite of the expected answer, so the check passes only if the call writes it.
  bool is_protected = true;
  EXPECT_EQ(IsFileProtected(kPicture, &is_protected), S_OK);
  EXPECT_FALSE(is_protected);
  EXPECT_EQ(VerifyDisplayRight(owner_, kPicture), S_OK);
  EXPECT_EQ(IsFileProtected(kPicture, nullptr), E_POINTER);
}

TEST_F(FileRightsTest, MarkedFilesNeedTheirRight) {
  struct Case {
    bool may_display;
    HRESULT verified;
    HRESULT opened;
  };
  // The second pass marks the same file again, and the later mark replaces the earlier one.
  for (const Case& test : {Case{true, S_OK, S_OK}, Case{false, E_ACCESSDENIED, E_ACCESSDENIED}}) {
    // Marks are found whatever the case and separators of the path.
    ASSERT_TRUE(MarkFileProtected(u"\\my documents\\\\SONG.JPG", test.may_display));
    bool is_protected = false;
    EXPECT_EQ(IsFileProtected(kPicture, &is_protected), S_OK);
    EXPECT_TRUE(is_protected);
    EXPECT_EQ(VerifyDisplayRight(owner_, kPicture), test.verified);
    HANDLE file;
    EXPECT_EQ(OpenProtectedFile(kPicture, &file), test.opened);
    // Only a successful open leaves a handle to close.
    if (Succeeded(test.opened)) {
      EXPECT_TRUE(CloseHandle(file));
    }
  }
  // Without an owner the service asks no one; an owner that has gone cannot ask.
  EXPECT_EQ(VerifyDisplayRight(HWND{}, kPicture), E_ACCESSDENIED);
  // The file is still marked as refused from the loop's last pass, so the different error shows
  // that a dead owner is noticed before the right is looked at.
  const HWND gone = CreateWindowEx(0, u"RightsOwner", u"", 0, 0, 0, 1, 1, HWND{}, HINSTANCE{}, nullptr);
  ASSERT_TRUE(DestroyWindow(gone));
  EXPECT_EQ(VerifyDisplayRight(gone, kPicture), HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(FileRightsTest, ProtectedFileReadsPlainAndCountsCommittedUses) {
  ASSERT_TRUE(MarkFileProtected(kPicture, true));
  HANDLE file;
  ASSERT_EQ(OpenProtectedFile(kPicture, &file), S_OK);
  std::array<BYTE, 64> buffer{};
  DWORD read = 0;
  ASSERT_TRUE(ReadFile(file, buffer, &read));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), read), "protected bytes");
  // Opening and reading add nothing to the count; two commits on one handle make it 2.
  EXPECT_EQ(CommitDisplayUse(file), S_OK);
  EXPECT_EQ(CommitDisplayUse(file), S_OK);
  EXPECT_EQ(GetDisplayUseCount(kPicture), 2U);
  EXPECT_TRUE(CloseHandle(file));
  // A closed handle, or one the service did not open, commits nothing.
  EXPECT_EQ(CommitDisplayUse(file), HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE));
  // CreateFile opens the marked file too, but its handle has no use to commit, so the count stays
  // 2.
  const HANDLE plain = CreateFile(kPicture, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_EQ(CommitDisplayUse(plain), HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE));
  EXPECT_TRUE(CloseHandle(plain));
  EXPECT_EQ(GetDisplayUseCount(kPicture), 2U);
  EXPECT_EQ(OpenProtectedFile(u"\\My Documents\\missing.jpg", &file), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
}

}  // namespace
}  // namespace platform
