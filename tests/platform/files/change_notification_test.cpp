/*
 * Checks folder watches and storage card notices. A test opens a watch, changes host files below
 * the data folder, lets the changes settle, then looks at the handle's signal and reads the
 * records through TakeChanges. Card tests insert and remove the card and read the notices from
 * message queues. Watches opened with the details flag lose their signal when the records are
 * read, the others when they are rearmed.
 */
#include "platform/files/change_notification.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/clock/control.h"
#include "platform/files/control.h"
#include "platform/files/device_notifications.h"
#include "platform/threads/message_queue.h"
#include "platform/threads/wait.h"
#include "tests/platform/files/change_reader.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

constexpr DWORD kNames = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME;
// Asks for records to be kept for reading. It selects no kind of change, so it has to be combined
// with a filter; alone it is refused.
constexpr DWORD kDetails = FILE_NOTIFY_CHANGE_CEGETINFO;

// Settles first, so that a false result means no change was recorded and not that one is still on
// its way. The wait has a zero timeout and does not clear the signal.
bool IsSignalled(HANDLE handle) {
  SettleFileChanges();
  return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
}

class ChangeNotificationTest : public DeviceFixture {
 protected:
  void SetUp() override {
    SelectManualClock();
    DeviceFixture::SetUp();
    std::filesystem::create_directories(data_ / "Pics/Sub");
    Put(data_, "Pics/old.jpg", "x");
  }
  // Some tests end with the card inserted, so it is taken out before the folders go. The result is
  // ignored because most tests never insert one.
  void TearDown() override {
    RemoveStorageCard();
    DeviceFixture::TearDown();
  }
};

// Each change is made by host calls, not through the device's own file functions. The stream
// temporaries close at the end of their statement, so a file is complete before the changes
// settle. Rows that filter by name expect no modified record for the content written to a new
// file.
TEST_F(ChangeNotificationTest, FiltersAndSubtreesDecideWhichHostChangesAreRecorded) {
  struct Case {
    const char* what;
    DWORD filter;
    bool subtree;
    std::function<void(const std::filesystem::path& pics)> change;
    ChangeList expected;
  };
  const Case cases[] = {
      {"file added",
       kNames,
       false,
       [](const auto& pics) { std::ofstream(pics / "new.jpg") << "y"; },
       {{FILE_ACTION_ADDED, u"new.jpg"}}},
      {"folder needs the folder filter",
       FILE_NOTIFY_CHANGE_FILE_NAME,
       false,
       [](const auto& pics) { std::filesystem::create_directory(pics / "New"); },
       {}},
      {"folder renamed",
       FILE_NOTIFY_CHANGE_DIR_NAME,
       false,
       [](const auto& pics) { std::filesystem::rename(pics / "Sub", pics / "DCIM"); },
       {{FILE_ACTION_RENAMED_OLD_NAME, u"Sub"}, {FILE_ACTION_RENAMED_NEW_NAME, u"DCIM"}}},
      {"file removed",
       kNames,
       false,
       [](const auto& pics) { std::filesystem::remove(pics / "old.jpg"); },
       {{FILE_ACTION_REMOVED, u"old.jpg"}}},
      {"written",
       FILE_NOTIFY_CHANGE_SIZE,
       false,
       [](const auto& pics) { std::ofstream(pics / "old.jpg", std::ios::app) << "z"; },
       {{FILE_ACTION_MODIFIED, u"old.jpg"}}},
      {"below, not watched", kNames, false, [](const auto& pics) { std::ofstream(pics / "Sub/s.jpg") << "y"; }, {}},
      {"below, watched",
       kNames,
       true,
       [](const auto& pics) { std::ofstream(pics / "Sub/s.jpg") << "y"; },
       {{FILE_ACTION_ADDED, u"Sub\\s.jpg"}}},
  };
  for (const Case& test : cases) {
    // The path is spelt in lower case while the host folder is "Pics", so opening the watch also
    // depends on matching without case.
    const HANDLE watch = FindFirstChangeNotification(u"\\pics", test.subtree, test.filter | kDetails);
    ASSERT_NE(watch, INVALID_HANDLE_VALUE) << test.what;
    test.change(data_ / "Pics");
    EXPECT_EQ(IsSignalled(watch), !test.expected.empty()) << test.what;
    EXPECT_EQ(TakeChanges(watch), test.expected) << test.what;
    EXPECT_FALSE(IsSignalled(watch)) << test.what << ": reading the details unsignals";
    // Closed before the folder is rebuilt, or the rebuilding would count as changes. Each row
    // needs the same start, since rows rename Sub or remove old.jpg.
    EXPECT_TRUE(FindCloseChangeNotification(watch));
    std::filesystem::remove_all(data_ / "Pics");
    std::filesystem::create_directories(data_ / "Pics/Sub");
    Put(data_, "Pics/old.jpg", "x");
  }
}

TEST_F(ChangeNotificationTest, SubtreeFollowsFoldersMadeAfterItBegan) {
  const HANDLE watch = FindFirstChangeNotification(u"\\Pics", true, kNames | kDetails);
  ASSERT_NE(watch, INVALID_HANDLE_VALUE);
  std::filesystem::create_directory(data_ / "Pics/New");
  // Lets the new folder be taken in before a file is made inside it, so the second record tests
  // the extended watch.
  SettleFileChanges();
  std::ofstream(data_ / "Pics/New/n.png") << "y";
  SettleFileChanges();
  EXPECT_EQ(TakeChanges(watch), (ChangeList{{FILE_ACTION_ADDED, u"New"}, {FILE_ACTION_ADDED, u"New\\n.png"}}));
  EXPECT_TRUE(FindCloseChangeNotification(watch));
}

TEST_F(ChangeNotificationTest, WithoutDetailsStaysSignalledUntilRearmed) {
  const HANDLE watch = FindFirstChangeNotification(u"\\Pics", false, kNames);
  ASSERT_NE(watch, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(IsSignalled(watch));
  std::ofstream(data_ / "Pics/a.jpg") << "y";
  // No settling: the platform's own thread must wake this wait.
  EXPECT_EQ(WaitForSingleObject(watch, INFINITE), WAIT_OBJECT_0);
  // Neither the wait above nor this one used up the signal; it takes FindNextChangeNotification to
  // clear it.
  EXPECT_TRUE(IsSignalled(watch));
  EXPECT_TRUE(FindNextChangeNotification(watch));
  EXPECT_FALSE(IsSignalled(watch));
  EXPECT_TRUE(FindCloseChangeNotification(watch));
  // The handle is gone after closing, so rearming it fails.
  EXPECT_FALSE(FindNextChangeNotification(watch));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(ChangeNotificationTest, DetailsAreReadInWholeRecords) {
  const HANDLE watch = FindFirstChangeNotification(u"\\Pics", false, kNames | kDetails);
  ASSERT_NE(watch, INVALID_HANDLE_VALUE);
  std::ofstream(data_ / "Pics/ab.jpg") << "y";
  std::ofstream(data_ / "Pics/cd.jpg") << "y";
  SettleFileChanges();
  // A record is three 4-byte fields and the name without a terminator: 12 + 6 * 2 = 24 bytes for
  // "ab.jpg", and 48 for both files.
  constexpr DWORD kRecordBytes = 12 + 6 * 2;
  DWORD available = 0;
  DWORD returned = 0;
  // An empty buffer asks for the size and succeeds without using up records, whereas a buffer that
  // is too small for the first record is an error.
  ASSERT_TRUE(CeGetFileNotificationInfo(watch, 0, {}, &returned, &available));
  EXPECT_EQ(available, 2 * kRecordBytes);
  std::vector<BYTE> small(kRecordBytes - 1);
  EXPECT_FALSE(CeGetFileNotificationInfo(watch, 0, small, &returned, &available));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // With 28 bytes the first record fits and 4 bytes stay unused. The second record is not cut; it
  // waits, and the handle stays signalled until it is read.
  std::vector<BYTE> one(kRecordBytes + 4);
  ASSERT_TRUE(CeGetFileNotificationInfo(watch, 0, one, &returned, &available));
  EXPECT_EQ(returned, kRecordBytes);
  EXPECT_TRUE(IsSignalled(watch));
  EXPECT_EQ(TakeChanges(watch), (ChangeList{{FILE_ACTION_ADDED, u"cd.jpg"}}));
  EXPECT_FALSE(IsSignalled(watch));
  EXPECT_FALSE(CeGetFileNotificationInfo(watch, 1, one, &returned, &available));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(FindCloseChangeNotification(watch));
}

TEST_F(ChangeNotificationTest, RefusesWhatCannotBeWatched) {
  // Lays the card's folder on the host without inserting the card, so its path must still count as
  // missing.
  Put(data_, "Storage Card/DCIM/p.jpg", "");
  struct Case {
    std::u16string_view path;
    DWORD filter;
    DWORD error;
  };
  // The second row names a file, and a watch needs a folder.
  const Case cases[] = {
      {u"\\Missing", kNames, ERROR_PATH_NOT_FOUND},
      {u"\\Pics\\old.jpg", kNames, ERROR_PATH_NOT_FOUND},
      {u"\\Storage Card\\DCIM", kNames, ERROR_PATH_NOT_FOUND},
      {u"\\Pics", kDetails, ERROR_INVALID_PARAMETER},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindFirstChangeNotification(test.path, true, test.filter), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), test.error) << std::string(test.path.begin(), test.path.end());
  }
}

// The record a card queue was sent, or nothing.
std::optional<DEVDETAIL> ReadDevice(HANDLE queue) {
  std::array<BYTE, sizeof(DEVDETAIL)> bytes{};
  DWORD read = 0;
  // The zero timeout makes an empty queue return at once. A message of another size counts as no
  // record.
  if (!ReadMsgQueue(queue, bytes, &read, 0, nullptr) || read != sizeof(DEVDETAIL)) {
    return std::nullopt;
  }
  DEVDETAIL detail;
  std::memcpy(&detail, bytes.data(), sizeof detail);
  return detail;
}

TEST_F(ChangeNotificationTest, StorageCardComingAndGoingReachesOnlyItsListeners) {
  // Describes the reading end of a queue with messages of up to 4096 bytes, enough for a
  // DEVDETAIL.
  const MSGQUEUEOPTIONS options{sizeof(MSGQUEUEOPTIONS), 0, 0, 4096, 1};
  const HANDLE early = CreateMsgQueue(&options);
  const HANDLE registration = RequestDeviceNotifications(&STORE_MOUNT_GUID, early, false);
  ASSERT_TRUE(registration);
  ASSERT_TRUE(InsertStorageCard());
  const auto arrived = ReadDevice(early);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->guidDevClass, STORE_MOUNT_GUID);
  EXPECT_EQ(arrived->fAttached, 1u);
  // cbName counts bytes without a terminator: 24 for "Storage Card", halved to 12 characters.
  EXPECT_EQ(std::u16string(arrived->szName.data(), static_cast<std::size_t>(arrived->cbName) / 2), u"Storage Card");
  EXPECT_FALSE(ReadDevice(early));

  // A card that is in already is not replayed to a new listener.
  const HANDLE late = CreateMsgQueue(&options);
  const HANDLE late_registration = RequestDeviceNotifications(&STORE_MOUNT_GUID, late, false);
  EXPECT_EQ(WaitForSingleObject(late, 0), WAIT_TIMEOUT);

  ASSERT_TRUE(RemoveStorageCard());
  const auto gone = ReadDevice(early);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->fAttached, 0u);
  // The late listener missed the insertion but still hears of the removal.
  ASSERT_TRUE(ReadDevice(late));

  EXPECT_TRUE(StopDeviceNotifications(registration));
  ASSERT_TRUE(InsertStorageCard());
  EXPECT_FALSE(ReadDevice(early));
  EXPECT_TRUE(ReadDevice(late));
  // A registration can be stopped once; the second attempt reports failure.
  EXPECT_FALSE(StopDeviceNotifications(registration));

  const GUID other{1, 2, 3, {}};
  // An unknown device class is refused, and so is asking for devices that are already present,
  // even with the known class.
  EXPECT_FALSE(RequestDeviceNotifications(&other, early, false));
  EXPECT_FALSE(RequestDeviceNotifications(&STORE_MOUNT_GUID, early, true));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // Ends the registration before its queue is closed, so no notice is sent to a closed queue.
  EXPECT_TRUE(StopDeviceNotifications(late_registration));
  CloseMsgQueue(early);
  CloseMsgQueue(late);
}

TEST_F(ChangeNotificationTest, RootWatchSeesTheCardFolderAppear) {
  // Does not watch the subtree: the card's folder is a direct child of the root, so its appearance
  // is a change of the root itself.
  const HANDLE root = FindFirstChangeNotification(u"\\", false, FILE_NOTIFY_CHANGE_DIR_NAME | kDetails);
  ASSERT_NE(root, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(InsertStorageCard());
  SettleFileChanges();
  EXPECT_EQ(TakeChanges(root), (ChangeList{{FILE_ACTION_ADDED, u"Storage Card"}}));
  EXPECT_TRUE(FindCloseChangeNotification(root));
}

}  // namespace
}  // namespace platform
