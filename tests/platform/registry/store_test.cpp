// The registry's database: what reaches it, when, and what happens when it cannot be written or read.

#include <csignal>
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "child_process.h"
#include "platform/base/pump_turn.h"
#include "platform/registry/control.h"
#include "platform/registry/registry.h"
#include "registry_fixture.h"

namespace platform::testing {
namespace {

// Must match the name that OpenRegistryStore uses inside its folder, since the tests read,
// overwrite and remove this file directly.
constexpr char kDatabaseFile[] = "device.db";
// SQLite's page size: the damage below spares the first page, where the header lives.
constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kKibibyte = 1024;
// The user and group that own nothing.
constexpr uid_t kNobody = 65534;

// Gives each test a folder of its own for the database. TearDown closes the store before folder_
// is destroyed, so the folder is not removed under an open database.
class RegistryStoreTest : public RegistryTest {
 protected:
  std::filesystem::path Database() const { return folder_.Path() / kDatabaseFile; }

  // Rows in the database as another connection sees them, without the registry's help.
  int StoredValueCount() const {
    // Opened read-only, so that looking can neither create the database nor change its rows.
    // Writes not yet committed are not counted. If the query cannot be prepared, the statement
    // stays null, stepping it yields no row and the result is -1, which no real count equals.
    sqlite3* database = nullptr;
    sqlite3_open_v2(Database().c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT count(*) FROM registry_values", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return count;
  }

  ScratchFolder folder_;
};

// Returns the whole file byte for byte, for comparing before and after. A missing file makes
// file_size throw, which fails the test.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(std::filesystem::file_size(path), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

TEST_F(RegistryStoreTest, ReopenedRegistryHoldsWhatWasWrittenExceptVolatileKeys) {
  ASSERT_EQ(OpenRegistryStore(folder_.Path()), ERROR_SUCCESS);
  const HKEY plaza = CreateKey(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza");
  ASSERT_EQ(SetDword(plaza, u"Enabled", 1), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(plaza, u"DisplayStyle", REG_SZ, StringBytes(u"Quartz")), ERROR_SUCCESS);
  // A value without data is still a value: it must come back with size 0 rather than vanish.
  ASSERT_EQ(RegSetValueEx(plaza, u"MsgItems", REG_BINARY, {}), ERROR_SUCCESS);
  // Deleting Gone must also keep Below out of the database, or the reopened registry would bring
  // back part of the subtree.
  RegCloseKey(CreateKey(plaza, u"Gone\\Below"));
  ASSERT_EQ(RegDeleteKey(plaza, u"gone"), ERROR_SUCCESS);
  RegCloseKey(plaza);
  // Only MediaPlayer is volatile. System\State, created on the way to it, is an ordinary key and
  // is found again after reopening.
  const HKEY player = CreateKey(HKEY_CURRENT_USER, u"System\\State\\MediaPlayer", REG_OPTION_VOLATILE);
  ASSERT_EQ(SetDword(player, u"Elapsed", 1000), ERROR_SUCCESS);
  // Asks for the default, non-volatile option, but cannot outlast the volatile key above it.
  RegCloseKey(CreateKey(player, u"Inner"));
  RegCloseKey(player);
  ASSERT_EQ(CloseRegistryStore(), ERROR_SUCCESS);
  // Closing empties the registry in memory, so what is read after the next open can only have come
  // from the database.
  EXPECT_FALSE(GetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"Enabled"));

  ASSERT_EQ(OpenRegistryStore(folder_.Path()), ERROR_SUCCESS);
  EXPECT_EQ(GetDword(HKEY_LOCAL_MACHINE, u"software\\zerizozed\\plaza", u"enabled"), 1u);
  HKEY key;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", KEY_READ, &key), ERROR_SUCCESS);
  std::vector<BYTE> style(64);
  DWORD size = static_cast<DWORD>(style.size());
  DWORD type = 0;
  ASSERT_EQ(RegQueryValueEx(key, u"DisplayStyle", &type, style.data(), &size), ERROR_SUCCESS);
  style.resize(size);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(style, StringBytes(u"Quartz"));
  ASSERT_EQ(RegQueryValueEx(key, u"MsgItems", &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 0u);
  // Starts at 1 so that the expected 0 proves the call wrote it.
  DWORD sub_keys = 1;
  ASSERT_EQ(RegQueryInfoKey(key, &sub_keys, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(sub_keys, 0u);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"System\\State\\MediaPlayer", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"System\\State", KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);

  // Keys made after reopening get fresh ids and survive the next reopening too.
  RegCloseKey(CreateKey(HKEY_LOCAL_MACHINE, u"Software\\Later"));
  ASSERT_EQ(CloseRegistryStore(), ERROR_SUCCESS);
  ASSERT_EQ(OpenRegistryStore(folder_.Path()), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Later", KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(GetDword(HKEY_LOCAL_MACHINE, u"Software\\Zerizozed\\Plaza", u"Enabled"), 1u);
}

TEST_F(RegistryStoreTest, TheEndOfAPumpTurnCommits) {
  ASSERT_EQ(OpenRegistryStore(folder_.Path()), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(HKEY_LOCAL_MACHINE, u"One", 1), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(HKEY_LOCAL_MACHINE, u"Two", 2), ERROR_SUCCESS);
  // No explicit commit is made: ending the turn alone must make both values visible to a second
  // connection while the store is still open.
  EndPumpTurn();
  EXPECT_EQ(StoredValueCount(), 2);
  EXPECT_EQ(RegistryCommitError(), ERROR_SUCCESS);
}

TEST_F(RegistryStoreTest, AMissingOrUnwritableFolderOrDatabaseIsRefused) {
  using std::filesystem::perms;
  EXPECT_EQ(OpenRegistryStore(folder_.Path() / "missing"), ERROR_PATH_NOT_FOUND);
  // Run unprivileged: the superuser writes anywhere.
  const auto open_unprivileged = [this] {
    // Giving up root cannot be undone, so it happens in a child process. The group goes first,
    // because after setuid the process may no longer change it. The result 100 marks a failure to
    // switch user.
    return RunInChild([this] {
      if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        return 100;
      }
      return static_cast<int>(OpenRegistryStore(folder_.Path()));
    });
  };

  ASSERT_EQ(OpenRegistryStore(folder_.Path()), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(HKEY_LOCAL_MACHINE, u"Kept", 1), ERROR_SUCCESS);
  ASSERT_EQ(CloseRegistryStore(), ERROR_SUCCESS);
  const std::string stored = ReadFile(Database());
  // Readable both for the owner, when the tests run as an ordinary user, and for others, when the
  // child has become kNobody.
  std::filesystem::permissions(Database(), perms::owner_read | perms::others_read);
  // mkdtemp makes a folder that only its owner can enter. Opening it to all leaves the file's own
  // mode as the one obstacle.
  std::filesystem::permissions(folder_.Path(), perms::all);
  EXPECT_EQ(open_unprivileged(), static_cast<int>(ERROR_ACCESS_DENIED)) << "database read-only";
  EXPECT_EQ(ReadFile(Database()), stored);

  // With the database gone, opening would have to create it, which the folder's mode now forbids.
  std::filesystem::remove(Database());
  std::filesystem::permissions(folder_.Path(),
                               perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
  EXPECT_EQ(open_unprivileged(), static_cast<int>(ERROR_ACCESS_DENIED)) << "folder read-only";
  EXPECT_FALSE(std::filesystem::exists(Database()));
}

TEST_F(RegistryStoreTest, ACorruptDatabaseIsReportedAndLeftAsItWas) {
  ASSERT_EQ(OpenRegistryStore(folder_.Path()), ERROR_SUCCESS);
  const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, u"Bulk");
  // 200 values of 100 bytes make at least 20,000 bytes, more than the three pages (12,288 bytes)
  // that the damage needs. The two letters are the remainder and quotient by 26, so no name
  // repeats: index 0 is "ValueAA", index 27 "ValueBB".
  for (DWORD index = 0; index < 200; ++index) {
    ASSERT_EQ(RegSetValueEx(key,
                            u"Value" + std::u16string(1, static_cast<char16_t>(u'A' + index % 26)) +
                                std::u16string(1, static_cast<char16_t>(u'A' + index / 26)),
                            REG_BINARY, std::vector<BYTE>(100, static_cast<BYTE>(index))),
              ERROR_SUCCESS);
  }
  RegCloseKey(key);
  ASSERT_EQ(CloseRegistryStore(), ERROR_SUCCESS);
  const std::string sound = ReadFile(Database());
  ASSERT_GT(sound.size(), kPageBytes * 3);

  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string garbled_page = sound;
  // Changes every seventh byte from shortly after the start of the second page to the end of the
  // third. The header stays intact, so the open has to notice damage further in.
  for (std::size_t offset = kPageBytes + 16; offset < kPageBytes * 3; offset += 7) {
    garbled_page[offset] = static_cast<char>(garbled_page[offset] ^ 0x5A);
  }
  const Damage damages[] = {
      {"not a database", std::string(8192, 'x')},
      {"pages garbled", garbled_page},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // The temporary stream is closed at the end of this statement, so the damaged bytes are in the
    // file before the registry opens it.
    std::ofstream(Database(), std::ios::binary | std::ios::trunc) << damage.bytes;
    EXPECT_EQ(OpenRegistryStore(folder_.Path()), ERROR_BADDB);
    EXPECT_EQ(ReadFile(Database()), damage.bytes);
    // A refused database must not leave part of its contents readable in memory.
    EXPECT_FALSE(GetDword(HKEY_LOCAL_MACHINE, u"Bulk", u"ValueAA"));
  }
}

TEST_F(RegistryStoreTest, AFullDiskReachesTheWritersAndKeepsWhatWasCommitted) {
  ScratchFolder report;
  // The file size limit and the ignored signal affect a whole process, so they are confined to a
  // child. It reports through its exit code, a different one for each way to fail, and through a
  // file in a second folder.
  const int result = RunInChild([this, &report] {
    if (OpenRegistryStore(folder_.Path()) != ERROR_SUCCESS) {
      return 101;
    }
    LONG told = ERROR_SUCCESS;
    SetRegistryCommitFailureHandler([&told](LONG error) { told = error; });
    // Past this size every file write fails, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
    // One file has room for at most 32 blocks of 16 KiB, so commits must fail long before the 1000
    // rounds are over.
    constexpr rlim_t kRoom = 512 * kKibibyte;
    const rlimit limit{kRoom, kRoom};
    std::ofstream committed(report.Path() / "committed");
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      return 102;
    }
    const std::vector<BYTE> block(16 * kKibibyte, 0x42);
    for (DWORD index = 0; index < 1000; ++index) {
      // Each index gives a different character, so every round adds one row. The write itself must
      // still succeed here; the lack of room shows only at the commit.
      if (RegSetValueEx(HKEY_LOCAL_MACHINE, u"V" + std::u16string(1, static_cast<char16_t>(0x4E00 + index)), REG_BINARY,
                        block) != ERROR_SUCCESS) {
        return 103;
      }
      const LONG commit = CommitRegistry();
      if (commit != ERROR_SUCCESS) {
        // The failing index is also the number of rows committed: a failure at index 30 means that
        // 0 to 29 are stored, 30 rows.
        committed << index << std::flush;
        // The error must arrive by every route: the commit's result, the handler, the stored
        // commit error and the refusal of a later write.
        const bool reported = commit == ERROR_DISK_FULL && told == ERROR_DISK_FULL &&
                              RegistryCommitError() == ERROR_DISK_FULL &&
                              SetDword(HKEY_LOCAL_MACHINE, u"After", 1) == ERROR_DISK_FULL;
        DWORD size = 0;
        // The value whose commit failed stays readable in memory at its full size.
        const bool readable =
            RegQueryValueEx(HKEY_LOCAL_MACHINE, u"V" + std::u16string(1, static_cast<char16_t>(0x4E00 + index)),
                            nullptr, nullptr, &size) == ERROR_SUCCESS &&
            size == block.size();
        return reported && readable ? 0 : 104;
      }
    }
    // Reached only if the limit never made a commit fail, in which case the test has shown
    // nothing.
    return 105;
  });
  ASSERT_EQ(result, 0);
  const int committed = std::stoi(ReadFile(report.Path() / "committed"));
  ASSERT_GT(committed, 0);
  ASSERT_EQ(OpenRegistryStore(folder_.Path()), ERROR_SUCCESS);
  // An exact match means that neither the block of the failed commit nor "After" reached the
  // database, and that no earlier row was lost.
  EXPECT_EQ(StoredValueCount(), committed);
}

}  // namespace
}  // namespace platform::testing
