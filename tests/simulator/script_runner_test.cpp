#include "simulator/script_runner.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/clock/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_store.h"
#include "simulator/phone.h"
#include "tests/platform/registry/registry_fixture.h"

namespace simulator {
namespace {

// The voicemail count as another connection reads it from the registry's database: what a phone killed
// now would start with.
std::optional<int> StoredVoicemailCount(const std::filesystem::path& folder) {
  sqlite3* database = nullptr;
  sqlite3_open_v2((folder / platform::registry::kDatabaseFileName).c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  // The count lies in the key System\State\Messages\VMail\Total\Unread.
  sqlite3_prepare_v2(database,
                     "SELECT v.data FROM registry_values v JOIN registry_keys k ON k.id = v.key "
                     "JOIN registry_keys p ON p.id = k.parent "
                     "WHERE v.name = 'Count' AND k.name = 'Unread' AND p.name = 'Total'",
                     -1, &statement, nullptr);
  std::optional<int> count;
  if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_bytes(statement, 0) == sizeof(int)) {
    int value = 0;
    std::memcpy(&value, sqlite3_column_blob(statement, 0), sizeof value);
    count = value;
  }
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return count;
}

TEST(ScriptRunnerTest, WhatALineWroteIsStoredBeforeTheNextLineRuns) {
  platform::SelectManualClock();
  platform::CloseRegistryStore();
  const platform::testing::ScratchFolder folder;
  ASSERT_EQ(platform::OpenRegistryStore(folder.Path()), platform::ERROR_SUCCESS);
  {
    Phone phone{PhoneSetup{
        .style = Style::kSlate, .mode = ScreenMode{240, 320, kBaseDpi}, .manual_clock = true, .player = std::nullopt}};
    ASSERT_EQ(phone.Boot(), platform::S_OK);
    ScriptRunner runner(phone, "test", folder.Path());
    // The home screen is stopped: no window watches the count, so no message is pumped after the write.
    for (const int count : {3, 0}) {
      ASSERT_EQ(runner.RunScript("voicemail " + std::to_string(count)), ExitStatus::kSuccess);
      EXPECT_EQ(StoredVoicemailCount(folder.Path()), count);
    }
  }
  platform::CloseRegistryStore();
}

}  // namespace
}  // namespace simulator
