// The pictures plug-in on the real home screen: pictures copied into the device's folders by hand and
// on a storage card appear, newest first, after the quiet period, and its actions start the right
// programs.

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/control.h"
#include "platform/registry/registry_helpers.h"
#include "tests/home/plugins/photos/home_screen_fixture.h"

namespace home::testing {
namespace {

constexpr char16_t kPhotosXml[] =
    u"<StaticPlugin Name='CMyPhotos' GUID='{4F612B1A-E470-4b31-9386-AC396AEDAAF9}' LocName='Pictures' "
    u"IconPaths='2212;2213'/>";
constexpr char kMyPictures[] = "My Documents/My Pictures/";
// Not a picture a decoder could read; the plug-in lists it by its name alone.
constexpr char kPictureBytes[] = "not really a picture";

class PhotosHomeTest : public HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    SetDefault(u"\\CMyPhotos\\Images", u"pzMyPhotos_default", u"2440");
    SetDefault(u"\\CMyPhotos\\Images", u"pzMyPhotos_DRM", u"2453");
  }

  void Start() { StartHome(u"CMyPhotos", kPhotosXml); }

  // A picture file in My Pictures, last written `age` before now.
  void PutPicture(const std::string& relative, std::chrono::hours age = std::chrono::hours(0),
                  std::string_view content = kPictureBytes) {
    Put(data_, kMyPictures + relative, content);
    const std::filesystem::path file = data_ / (kMyPictures + relative);
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - age);
  }

  // The x of the first element named `id` in the snapshot of the focused plug-in's elements, depth first;
  // nothing when there is none.
  static std::optional<platform::DWORD> ElementX(std::u16string_view id) {
    return FindElementX(u"Software\\Zerizozed\\Plaza\\QA\\NavBar\\SelectionPanel\\Focus.0", id);
  }
  static std::optional<platform::DWORD> FindElementX(const std::u16string& key, std::u16string_view id) {
    std::array<char16_t, 260> text{};
    platform::DWORD x = 0;
    if (platform::Succeeded(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, key, u"ID", text)) &&
        id == text.data() &&
        platform::Succeeded(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, key, u"XPos", &x))) {
      return x;
    }
    platform::HKEY open;
    if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, key, platform::KEY_READ, &open) !=
        platform::ERROR_SUCCESS) {
      return std::nullopt;
    }
    std::optional<platform::DWORD> found;
    for (platform::DWORD index = 0; !found; ++index) {
      std::array<char16_t, 260> name{};
      platform::DWORD chars = static_cast<platform::DWORD>(name.size());
      if (platform::RegEnumKeyEx(open, index, name.data(), &chars) != platform::ERROR_SUCCESS) {
        break;
      }
      found = FindElementX(key + u"\\" + name.data(), id);
    }
    platform::RegCloseKey(open);
    return found;
  }

  platform::DWORD PageCount() {
    Snapshot();
    return QaDword(u"PageCount");
  }
};

TEST_F(PhotosHomeTest, ListsPicturesNewestFirstAndCountsThemInTheRow) {
  PutPicture("a.jpg", std::chrono::hours(1));
  PutPicture("sub/b.PNG");
  PutPicture(".c.jpg");
  PutPicture("d.gif");
  Start();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 2u);
  EXPECT_EQ(QaString(u"", u"Line1"), u"b");
  EXPECT_EQ(QaString(u"\\Condensed", u"Title"), u"2 pictures");
  EXPECT_EQ(Text(3004), u"%1 pictures");

  Key("enter");
  EXPECT_EQ(LastLaunch(), u"\\My Documents\\My Pictures\\sub\\b.PNG ");
  Key("soft2");
  EXPECT_EQ(LastLaunch(), u":MSPIMG -directory:\\My Documents\\My Pictures");
}

TEST_F(PhotosHomeTest, ThePictureSlidesWithItsBorder) {
  const std::string picture = Contents(std::filesystem::path(ATRIUM_TEST_DATA) / "small.png");
  PutPicture("a.png", std::chrono::hours(1), picture);
  PutPicture("b.png", std::chrono::hours(0), picture);
  Start();
  Snapshot();
  const std::optional<platform::DWORD> resting_x = ElementX(u"Image 1");
  ASSERT_TRUE(resting_x);
  EXPECT_EQ(ElementX(u"Border"), *resting_x - 1);
  // Midway through the slide to the second picture its frame still lies one pixel round it.
  Key("right");
  Wait(80);
  Snapshot();
  const std::optional<platform::DWORD> sliding_x = ElementX(u"Image 1");
  ASSERT_TRUE(sliding_x);
  EXPECT_NE(*sliding_x, *resting_x);
  EXPECT_EQ(ElementX(u"Border"), *sliding_x - 1);
}

TEST_F(PhotosHomeTest, WithoutPicturesShowsTheDefaultPage) {
  Start();
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 1u);
  EXPECT_EQ(QaString(u"", u"Line1"), Text(3002));
  EXPECT_EQ(QaString(u"\\Condensed", u"Title"), Text(3002));
}

TEST_F(PhotosHomeTest, ABurstOfNewFilesIsOneRescanTwoSecondsAfterTheLast) {
  PutPicture("first.jpg");
  Start();
  ASSERT_EQ(PageCount(), 1u);
  PutPicture("one.jpg");
  Wait(1500);
  PutPicture("two.jpg");
  Wait(1500);
  PutPicture("three.jpg");
  Wait(1990);
  EXPECT_EQ(PageCount(), 1u);
  Wait(10);
  EXPECT_EQ(PageCount(), 4u);
}

TEST_F(PhotosHomeTest, AStorageCardsPicturesComeAndGoWithTheCard) {
  PutPicture("first.jpg");
  Put(data_, "Storage Card/DCIM/e.jpg", kPictureBytes);
  Start();
  ASSERT_EQ(PageCount(), 1u);
  ASSERT_TRUE(platform::InsertStorageCard());
  Wait(1990);
  EXPECT_EQ(PageCount(), 1u);
  Wait(10);
  EXPECT_EQ(PageCount(), 2u);

  ASSERT_TRUE(platform::RemoveStorageCard());
  Wait(2000);
  EXPECT_EQ(PageCount(), 1u);
}

TEST_F(PhotosHomeTest, ScansWaitForTheEndOfAnActiveSyncSynchronisation) {
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"System\\State\\ActiveSync", u"Synchronizing", 1),
            platform::S_OK);
  PutPicture("first.jpg");
  Start();
  EXPECT_EQ(PageCount(), 1u);
  EXPECT_EQ(QaString(u"", u"Line1"), Text(3002));
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, u"System\\State\\ActiveSync", u"Synchronizing", 0),
            platform::S_OK);
  Wait(1990);
  EXPECT_EQ(QaString(u"", u"Line1"), Text(3002));
  Wait(10);
  Snapshot();
  EXPECT_EQ(QaString(u"", u"Line1"), u"first");
}

TEST_F(PhotosHomeTest, BadAndHugePicturesAndAThousandFilesCrashNothing) {
  const std::string large_bytes = Contents(std::filesystem::path(ATRIUM_TEST_DATA) / "twelve_megapixels.png");
  ASSERT_FALSE(large_bytes.empty());
  PutPicture("large.png", std::chrono::hours(0), large_bytes);
  PutPicture("empty.png", std::chrono::hours(1), "");
  PutPicture("corrupt.jpg", std::chrono::hours(2), "\xFF\xD8\xFF\xE0 cut short");
  for (int index = 0; index < 1000; ++index) {
    PutPicture("many/" + std::to_string(index) + ".jpg", std::chrono::hours(3));
  }
  Start();
  EXPECT_EQ(PageCount(), 1003u);
  // Each of the bad pictures is shown in turn; the keys are answered.
  for (platform::DWORD page = 1; page <= 3; ++page) {
    Key("right");
    Snapshot();
    EXPECT_EQ(QaDword(u"PageCurrent"), page);
  }
  // A rescan of the thousand runs on the worker while the keys are answered.
  PutPicture("many/new.jpg");
  Wait(2000);
  Key("left");
  Snapshot();
  EXPECT_EQ(QaDword(u"PageCount"), 1004u);
}

TEST_F(PhotosHomeTest, StoppingTheHomeScreenDuringAScanEndsTheWorker) {
  for (int index = 0; index < 1000; ++index) {
    PutPicture("many/" + std::to_string(index) + ".jpg");
  }
  // Stopped at once: the worker is still in its first scan.
  StartHome(u"CMyPhotos", kPhotosXml, false);
  StopHome();
}

}  // namespace
}  // namespace home::testing
