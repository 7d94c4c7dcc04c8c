/*
 * Checks opening, reading, writing, seeking and sharing files by device path, then the stream
 * built on a handle and the special folders. Device paths are looked up over two host folders:
 * files may come from system_, while whatever is written lands in data_. Tests lay out files with
 * Put, act through the device calls, and then compare the return value, the last error and the
 * bytes on the host. Since the last error persists between calls, tables reset it before each
 * open.
 */
#include "platform/files/file.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/file_stream.h"
#include "platform/files/special_folder.h"
#include "tests/platform/files/device_fixture.h"

namespace platform {
namespace {

// Shares everything, so a refusal of an open that passes it comes from the handles already open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;

// The span points into the text and copies nothing, so the characters must outlive it; string
// literals do.
std::span<const BYTE> Bytes(std::string_view text) {
  return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

// Reads the rest of the file through a handle.
std::string ReadAll(HANDLE file) {
  std::string text;
  // Three bytes at a time forces several reads, so the file position has to advance between them:
  // 13 bytes come as four full chunks, one single byte, then a count of 0 that ends the loop. A
  // failed read ends it too.
  std::array<BYTE, 3> chunk{};
  DWORD count = 0;
  while (ReadFile(file, chunk, &count) && count > 0) {
    text.append(reinterpret_cast<const char*>(chunk.data()), count);
  }
  return text;
}

using FileTest = DeviceFixture;

TEST_F(FileTest, WrittenFileReadsBack) {
  // This makes \Windows exist on the system side; the new log still lands under data_.
  Put(system_, "Windows/.keep", "");
  const HANDLE out = CreateFile(u"\\windows\\log.txt", GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(out, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(out, Bytes("hello, device"), &written));
  EXPECT_EQ(written, 13u);
  EXPECT_TRUE(CloseHandle(out));
  EXPECT_EQ(Contents(data_ / "Windows" / "log.txt"), "hello, device");

  // A bare name in another case finds the file in \Windows.
  const HANDLE in = CreateFile(u"LOG.TXT", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(in, INVALID_HANDLE_VALUE);
  // Starts nonzero to prove that the call writes the high half of the size.
  DWORD high = 1;
  EXPECT_EQ(GetFileSize(in, &high), 13u);
  EXPECT_EQ(high, 0u);
  EXPECT_EQ(ReadAll(in), "hello, device");
  std::array<BYTE, 4> more{};
  DWORD count = 1;
  EXPECT_TRUE(ReadFile(in, more, &count)) << "reading at the end succeeds";
  EXPECT_EQ(count, 0u);
  EXPECT_FALSE(WriteFile(in, Bytes("x"), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(CloseHandle(in));
  EXPECT_FALSE(CloseHandle(in));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(ReadFile(in, more, &count));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

struct DispositionCase {
  DWORD disposition;
  bool exists;
  DWORD error;         // ERROR_SUCCESS: opens, with no change to the last error
  std::string result;  // the file's content afterwards, after writing "new"
};

TEST_F(FileTest, Dispositions) {
  // Writing "new" at position 0 tells a kept file from an emptied one: over "old content" it gives
  // "new content", while an emptied or fresh file holds just "new". Where nothing was opened or
  // created, Contents gives an empty string.
  const DispositionCase cases[] = {
      {CREATE_NEW, false, ERROR_SUCCESS, "new"},
      {CREATE_NEW, true, ERROR_FILE_EXISTS, "old content"},
      {CREATE_ALWAYS, false, ERROR_SUCCESS, "new"},
      {CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, "new"},
      {OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, ""},
      {OPEN_EXISTING, true, ERROR_SUCCESS, "new content"},
      {OPEN_ALWAYS, false, ERROR_SUCCESS, "new"},
      {OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, "new content"},
      {TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, ""},
      {TRUNCATE_EXISTING, true, ERROR_SUCCESS, "new"},
  };
  for (const auto& c : cases) {
    // Gives each row its own number: CREATE_ALWAYS is 2, so with an existing file the trace shows
    // 5.
    SCOPED_TRACE(c.disposition * 2 + (c.exists ? 1 : 0));
    std::filesystem::remove(data_ / "f.txt");
    if (c.exists) {
      Put(data_, "f.txt", "old content");
    }
    // A plain success leaves the last error alone, so a value from the previous row would
    // otherwise show up here.
    SetLastError(ERROR_SUCCESS);
    const HANDLE file = CreateFile(u"\\f.txt", GENERIC_READ | GENERIC_WRITE, 0, c.disposition);
    EXPECT_EQ(GetLastError(), c.error);
    // The handle decides, not the error: ERROR_ALREADY_EXISTS comes with an open file.
    if (file != INVALID_HANDLE_VALUE) {
      EXPECT_TRUE(WriteFile(file, Bytes("new"), nullptr));
      EXPECT_TRUE(CloseHandle(file));
    }
    EXPECT_EQ(Contents(data_ / "f.txt"), c.result);
  }
}

TEST_F(FileTest, ChangingSystemFileWritesACopy) {
  Put(system_, "Windows/settings.txt", "system copy");
  const HANDLE file = CreateFile(u"\\Windows\\settings.txt", GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(WriteFile(file, Bytes("SYSTEM"), nullptr));
  // Reading goes on where the write stopped, at byte 6, and sees the rest of the system file's
  // content through the same handle.
  EXPECT_EQ(ReadAll(file), " copy");
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(Contents(data_ / "Windows" / "settings.txt"), "SYSTEM copy");
  EXPECT_EQ(Contents(system_ / "Windows" / "settings.txt"), "system copy");
}

TEST_F(FileTest, RefusedOpens) {
  Put(system_, "Windows/home.cpr", "layout");
  struct Refused {
    std::u16string_view path;
    DWORD access;
    DWORD disposition;
    DWORD error;
  };
  // A missing folder and a missing file in an existing folder give different errors. Opening needs
  // some access, truncating needs write access, and a path may not climb above the root.
  const Refused cases[] = {
      {u"\\Windows", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {u"\\Missing\\new.txt", GENERIC_WRITE, CREATE_ALWAYS, ERROR_PATH_NOT_FOUND},
      {u"\\Missing\\old.txt", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
      {u"\\Windows\\gone.txt", GENERIC_READ, OPEN_EXISTING, ERROR_FILE_NOT_FOUND},
      {u"\\Windows\\home.cpr", 0, OPEN_EXISTING, ERROR_INVALID_PARAMETER},
      {u"\\Windows\\home.cpr", GENERIC_READ, TRUNCATE_EXISTING, ERROR_INVALID_PARAMETER},
      {u"\\Windows\\home.cpr", GENERIC_READ, 9, ERROR_INVALID_PARAMETER},
      {u"\\..\\home.cpr", GENERIC_READ, OPEN_EXISTING, ERROR_BAD_PATHNAME},
  };
  for (const auto& refused : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(CreateFile(refused.path, refused.access, 0, refused.disposition), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), refused.error);
  }
}

TEST_F(FileTest, NothingIsCreatedThroughALinkThatLeadsOut) {
  // The link's target does not exist yet, so a host open that followed the link would create it
  // outside.
  std::filesystem::create_symlink(outside_ / "planted.txt", data_ / "planted.txt");
  EXPECT_EQ(CreateFile(u"\\planted.txt", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(std::filesystem::exists(outside_ / "planted.txt"));
}

TEST_F(FileTest, ShareModesGuardOpenFiles) {
  Put(data_, "shared.txt", "keep me");
  const HANDLE reader = CreateFile(u"\\shared.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  // The other spelling names the same file, and two readers that both share reading get along.
  const HANDLE second = CreateFile(u"\\SHARED.TXT", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_NE(second, INVALID_HANDLE_VALUE);
  // This open shares everything itself; it fails because the readers do not share writing.
  // CREATE_ALWAYS would empty the file, so sharing has to be checked before truncating.
  EXPECT_EQ(CreateFile(u"\\shared.txt", GENERIC_WRITE, kShareAll, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(Contents(data_ / "shared.txt"), "keep me") << "a refused open must not empty the file";
  EXPECT_EQ(CreateFile(u"\\shared.txt", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE)
      << "open readers refuse a handle that shares nothing";
  EXPECT_TRUE(CloseHandle(reader));
  EXPECT_TRUE(CloseHandle(second));
  // The guard ends with the handles: once both readers are closed, a writer gets in.
  const HANDLE writer = CreateFile(u"\\shared.txt", GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(writer));
}

TEST_F(FileTest, FilePointer) {
  Put(data_, "seek.bin", "0123456789");
  const HANDLE file = CreateFile(u"\\seek.bin", GENERIC_READ, 0, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(SetFilePointer(file, 4, nullptr, FILE_BEGIN), 4u);
  // Moves from the current position, 4 + 2 = 6. ReadAll then runs to the end at 10, and the next
  // move counts back from there to 7.
  EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_CURRENT), 6u);
  EXPECT_EQ(ReadAll(file), "6789");
  EXPECT_EQ(SetFilePointer(file, -3, nullptr, FILE_END), 7u);
  LONG high = 0;
  EXPECT_EQ(SetFilePointer(file, 1, &high, FILE_BEGIN), 1u);
  EXPECT_EQ(high, 0);
  // The file has 10 bytes, so 11 back from the end would be position -1.
  EXPECT_EQ(SetFilePointer(file, -11, nullptr, FILE_END), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // The last good move went to 1, so the reading starts at the second digit.
  EXPECT_EQ(ReadAll(file), "123456789") << "a failed move keeps the position";
  EXPECT_TRUE(CloseHandle(file));
}

TEST_F(FileTest, StreamReadsTheFileAndOwnsTheHandle) {
  std::string content;
  for (int i = 0; i < 100; ++i) {
    content.push_back(static_cast<char>('a' + i % 26));
  }
  Put(system_, "Windows/form.cpr", content);
  const HANDLE file = CreateFile(u"form.cpr", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  RefPtr<IStream> stream;
  // On success the stream takes over the handle, and the test must not close it itself.
  ASSERT_EQ(CreateFileStream(file, 7, &stream), S_OK);

  std::string read;
  std::array<BYTE, 30> chunk{};
  std::size_t count = 0;
  HRESULT hr = S_OK;
  while (hr == S_OK) {
    hr = stream->Read(chunk, &count);
    // 100 bytes are no multiple of the 30-byte chunk, so the last data comes as a short read.
    // Bytes are added before the loop tests hr, which keeps those that arrive along with S_FALSE.
    read.append(reinterpret_cast<const char*>(chunk.data()), count);
  }
  EXPECT_EQ(hr, S_FALSE);
  EXPECT_EQ(read, content);
  EXPECT_EQ(stream->Read(chunk, &count), S_FALSE);
  EXPECT_EQ(count, 0u);
  stream.Reset();
  EXPECT_FALSE(CloseHandle(file)) << "releasing the stream closed its handle";
}

TEST_F(FileTest, StreamRefusesWhatItCannotRead) {
  Put(data_, "out.txt", "");
  const HANDLE writer = CreateFile(u"\\out.txt", GENERIC_WRITE, 0, OPEN_EXISTING);
  RefPtr<IStream> stream;
  EXPECT_EQ(CreateFileStream(writer, 7, &stream), E_ACCESSDENIED);
  // The same write-only handle now gives another error, so the zero is refused before the handle's
  // access is looked at.
  EXPECT_EQ(CreateFileStream(writer, 0, &stream), E_INVALIDARG);
  EXPECT_TRUE(CloseHandle(writer)) << "a failed wrap leaves the handle with the caller";
  EXPECT_EQ(CreateFileStream(writer, 7, &stream), E_HANDLE);
  EXPECT_FALSE(stream);
}

TEST_F(FileTest, SpecialFolders) {
  Put(system_, "Windows/home.cpr", "");
  EXPECT_EQ(SHGetSpecialFolderPath(CSIDL_WINDOWS, false), u"\\Windows");
  // Without the create flag a missing folder is an error; with it the folder is made, and in data_
  // even when its parent comes from system_, as Favorites shows.
  EXPECT_FALSE(SHGetSpecialFolderPath(CSIDL_MYPICTURES, false).has_value());
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(SHGetSpecialFolderPath(CSIDL_MYPICTURES, true), u"\\My Documents\\My Pictures");
  EXPECT_TRUE(std::filesystem::is_directory(data_ / "My Documents" / "My Pictures"));
  EXPECT_EQ(SHGetSpecialFolderPath(CSIDL_FAVORITES, true), u"\\Windows\\Favorites");
  EXPECT_TRUE(std::filesystem::is_directory(data_ / "Windows" / "Favorites"));
  // An unknown folder number fails even with the create flag set.
  EXPECT_FALSE(SHGetSpecialFolderPath(0x7777, true).has_value());
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace platform
